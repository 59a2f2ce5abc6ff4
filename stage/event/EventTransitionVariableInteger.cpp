/*
 * Branches an event on how an int variable compares with a fixed value, read at the moment of the
 * event.
 */
#include "stage/event/EventTransitionVariableInteger.h"

#include "stage/IVariable.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

// The variable's value stands on the left: type 1 with v = 5 and value = 3 tests 5 >= 3 and is
// true.
bool EventTransitionVariableInteger::Compare(int type, int v, int value) {
  switch (type) {
    case 0: return v == value;
    case 1: return v >= value;
    case 2: return v > value;
    case 3: return v <= value;
    case 4: return v < value;
    // An unknown code counts as false, so OnReceive then sends _False.
    default: return false;
  }
}

void EventTransitionVariableInteger::OnReceive() {
  auto* variable = gimmick::FindVariable<int>(_Variable.Get());
  if (!variable) return;
  SceneObjectExtension::SendEvent(Compare(_Type, variable->Get(), _Value) ? _True : _False);
}

void EventTransitionVariableInteger::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Variable", _Variable);
  visitor.Field("_Type", _Type);
  visitor.Field("_Value", _Value);
  visitor.Field("_True", _True);
  visitor.Field("_False", _False);
}

TESSEL_REGISTER(EventTransitionVariableInteger)

}  // namespace tessel::app::action::event
