#include "core/touch/DoubleClick.h"

namespace tessel::touch {

void DoubleClick::FirstFrame() {
  presses_.Begin(TouchInput::RealNow());
  releases_.Begin(TouchInput::RealNow());
}

void DoubleClick::Sample(const PointerSample& pointer) {
  if (pointer.down && presses_.Add(TouchInput::RealNow())) _StreamDoubleClickDown.OnNext(pointer.position);
  if (pointer.up && releases_.Add(TouchInput::RealNow())) _StreamDoubleClickUp.OnNext(pointer.position);
}

TESSEL_REGISTER(DoubleClick, "tessel::touch")

}  // namespace tessel::touch
