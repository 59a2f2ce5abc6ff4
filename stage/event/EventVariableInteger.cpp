/*
 * Writes a fixed int into a variable at each event. The variable is looked up anew every time, so
 * _Variable may change between events.
 */
#include "stage/event/EventVariableInteger.h"

#include "stage/IVariable.h"

namespace tessel::app::action::event {

void EventVariableInteger::OnReceive() {
  if (auto* variable = gimmick::FindVariable<int>(_Variable.Get())) variable->Set(_Value);
}

void EventVariableInteger::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Variable", _Variable);
  visitor.Field("_Value", _Value);
}

TESSEL_REGISTER(EventVariableInteger)

}  // namespace tessel::app::action::event
