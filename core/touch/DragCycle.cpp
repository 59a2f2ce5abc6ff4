/*
 * Runs a two-state drag over the frame samples and reports it through the DragRecognizer publish
 * calls.
 */
#include "core/touch/DragCycle.h"

namespace tessel::touch {

void DragCycle::Sample(const PointerSample& pointer) {
  if (!on) {
    if (!pointer.down) return;
    if (auto start = StartPosition(pointer)) {
      on = true;
      PublishStart(*start);
    }
    return;
  }
  if (pointer.up) {
    on = false;
    // Without a camera the position is empty and PublishEnd repeats the last one, so the drag
    // still ends.
    PublishEnd(Position(pointer));
  } else if (pointer.held) {
    if (auto position = Position(pointer)) PublishDrag(*position);
  }
}

TESSEL_REGISTER(DragCycle, "tessel::touch")

}  // namespace tessel::touch
