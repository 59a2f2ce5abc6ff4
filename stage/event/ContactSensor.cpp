/*
 * Passes contacts from the derived sensors through one latch, which is given the tag and Once and
 * runs the send to the targets.
 */
#include "stage/event/ContactSensor.h"

#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void ContactSensor::Sense(const engine::GameObject* other) {
  _Latch.Fire(other, _Tag, Once, [this] { SceneObjectExtension::SendEvent(_Target); });
}

void ContactSensor::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Tag", _Tag);
  visitor.Field("_Target", _Target);
  visitor.Field("Once", Once);
}

TESSEL_REGISTER(ContactSensor)

}  // namespace tessel::app::action::event
