/*
 * Writes a fixed bool into a variable at each event. The variable is looked up anew every time, so
 * _Variable may change between events.
 */
#include "stage/event/EventVariableBoolean.h"

#include "stage/IVariable.h"

namespace tessel::app::action::event {

void EventVariableBoolean::OnReceive() {
  if (auto* variable = gimmick::FindVariable<bool>(_Variable.Get())) variable->Set(_Value);
}

void EventVariableBoolean::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Variable", _Variable);
  visitor.Field("_Value", _Value);
}

TESSEL_REGISTER(EventVariableBoolean)

}  // namespace tessel::app::action::event
