/*
 * Projects the pointer at a configurable depth for the drag that DragCycle runs.
 */
#include "core/touch/DragPerspective.h"

namespace tessel::touch {

std::optional<engine::Vector3> DragPerspective::Position(const PointerSample& pointer) {
  // The third value is a depth from the camera, not a world z: a camera at z -10 facing +z with
  // distance 10 drags on z 0.
  return TouchInput::WorldPoint({pointer.position.x, pointer.position.y, _CameraDistance});
}

void DragPerspective::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_CameraDistance", _CameraDistance);
}

TESSEL_REGISTER(DragPerspective, "tessel::touch")

}  // namespace tessel::touch
