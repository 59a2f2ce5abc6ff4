#include "core/touch/DoubleTouch2D.h"

namespace tessel::touch {

void DoubleTouch2D::FirstFrame() {
  presses_.Begin(TouchInput::RealNow());
  releases_.Begin(TouchInput::RealNow());
}

void DoubleTouch2D::Sample(const PointerSample& pointer) {
  if (!pointer.down && !pointer.up) return;
  auto hit = TouchInput::HitPoint(*gameObject(), pointer.position, TouchInput::RaycastLayers());
  if (!hit) return;
  if (pointer.down && presses_.Add(TouchInput::RealNow())) {
    isTouch = true;
    _StreamDoubleTouchDown.OnNext(*hit);
  }
  if (pointer.up && releases_.Add(TouchInput::RealNow()) && isTouch) {
    isTouch = false;
    _StreamDoubleTouchUp.OnNext(*hit);
  }
}

TESSEL_REGISTER(DoubleTouch2D, "tessel::touch")

}  // namespace tessel::touch
