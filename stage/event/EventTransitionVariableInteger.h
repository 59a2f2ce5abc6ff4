#pragma once
// EventTransitionVariableInteger: compares the int variable on `_Variable` with `_Value` and sends `_True` or
// `_False`; nothing without a variable.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <vector>

namespace tessel::app::action::event {

class EventTransitionVariableInteger : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventTransitionVariableInteger, engine::MonoBehaviour)

 public:
  // v compared with value by the comparison code.
  static bool Compare(int type, int v, int value);
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::GameObject> _Variable;  // carries the variable
  int _Type = 0;  // 0 ==, 1 >=, 2 >, 3 <=, 4 <; any other value is never true
  int _Value = 0;
  std::vector<engine::Ref<engine::GameObject>> _True;
  std::vector<engine::Ref<engine::GameObject>> _False;
};

}  // namespace tessel::app::action::event
