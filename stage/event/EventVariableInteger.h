#pragma once
// EventVariableInteger: sets the int variable on `_Variable` to `_Value`; nothing without one.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <vector>

namespace tessel::app::action::event {

class EventVariableInteger : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventVariableInteger, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::GameObject> _Variable;  // carries the variable
  int _Value = 0;
};

}  // namespace tessel::app::action::event
