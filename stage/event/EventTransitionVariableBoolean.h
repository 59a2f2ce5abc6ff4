#pragma once
// EventTransitionVariableBoolean: sends `_True` or `_False` by the bool variable on `_Variable`; nothing without
// one.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <vector>

namespace tessel::app::action::event {

class EventTransitionVariableBoolean : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventTransitionVariableBoolean, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::GameObject> _Variable;  // carries the variable
  std::vector<engine::Ref<engine::GameObject>> _True;
  std::vector<engine::Ref<engine::GameObject>> _False;
};

}  // namespace tessel::app::action::event
