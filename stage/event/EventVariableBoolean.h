#pragma once
// EventVariableBoolean: sets the bool variable on `_Variable` to `_Value`; nothing without one.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <vector>

namespace tessel::app::action::event {

class EventVariableBoolean : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventVariableBoolean, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::GameObject> _Variable;  // carries the variable
  bool _Value = false;
};

}  // namespace tessel::app::action::event
