/*
 * Stores the world position once in Start and writes the chosen axes back in LateUpdate, after the
 * frame's updates have moved the object.
 */
#include "stage/timeline/FixedPosition.h"

#include "core/TransformExtension.h"

namespace tessel::app::timeline {

void FixedPosition::Start() { _Position = transform()->Position(); }

void FixedPosition::LateUpdate() {
  // Axes are restored one by one: with only `_Y` set, a move from (0, 1, 0) to (5, 3, 0) ends at
  // (5, 1, 0).
  if (_X) core::TransformExtension::SetPositionX(transform(), _Position.x);
  if (_Y) core::TransformExtension::SetPositionY(transform(), _Position.y);
  if (_Z) core::TransformExtension::SetPositionZ(transform(), _Position.z);
}

void FixedPosition::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_X", _X);
  visitor.Field("_Y", _Y);
  visitor.Field("_Z", _Z);
}

TESSEL_REGISTER(FixedPosition)

}  // namespace tessel::app::timeline
