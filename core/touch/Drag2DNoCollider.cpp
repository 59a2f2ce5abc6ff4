/*
 * Supplies one camera-depth-0 conversion that DragCycle uses both as its start test and as its
 * published position.
 */
#include "core/touch/Drag2DNoCollider.h"

namespace tessel::touch {

std::optional<engine::Vector3> Drag2DNoCollider::Position(const PointerSample& pointer) {
  return TouchInput::WorldPoint({pointer.position.x, pointer.position.y, 0});
}

TESSEL_REGISTER(Drag2DNoCollider, "tessel::touch")

}  // namespace tessel::touch
