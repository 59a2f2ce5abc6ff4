/*
 * Pairs a press on the object with the next release, running the same ray test for both.
 */
#include "core/touch/Touch2D.h"

namespace tessel::touch {

void Touch2D::Sample(const PointerSample& pointer) {
  if (pointer.down) {
    if (auto hit = TouchInput::HitPoint(*gameObject(), pointer.position, TouchInput::RaycastLayers())) {
      isTouch = true;
      _StreamTouchDown.OnNext(*hit);
    }
  }
  // Not an else branch: a sample with both down and up set publishes the touch down and then its
  // release.
  if (pointer.up && isTouch) {
    isTouch = false;
    if (auto hit = TouchInput::HitPoint(*gameObject(), pointer.position, TouchInput::RaycastLayers())) {
      _StreamTouchUp.OnNext(*hit);
    }
  }
}

TESSEL_REGISTER(Touch2D, "tessel::touch")

}  // namespace tessel::touch
