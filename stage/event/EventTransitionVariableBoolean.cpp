/*
 * Branches an event on a bool variable, looked up anew each time, so its value at that moment
 * picks the list.
 */
#include "stage/event/EventTransitionVariableBoolean.h"

#include "stage/IVariable.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventTransitionVariableBoolean::OnReceive() {
  auto* variable = gimmick::FindVariable<bool>(_Variable.Get());
  // A missing variable is not taken as false: neither list is sent.
  if (!variable) return;
  SceneObjectExtension::SendEvent(variable->Get() ? _True : _False);
}

void EventTransitionVariableBoolean::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Variable", _Variable);
  visitor.Field("_True", _True);
  visitor.Field("_False", _False);
}

TESSEL_REGISTER(EventTransitionVariableBoolean)

}  // namespace tessel::app::action::event
