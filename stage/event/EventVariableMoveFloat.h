#pragma once
// EventVariableMoveFloat: moves the float variable on `_Variable` linearly from its value to `_Target` over
// `_Time` seconds of game time, setting it at every step, then sends `_SceneObject`. Disabling the component
// cancels the latest such move where it stands.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <vector>

namespace tessel::app::action::event {

class EventVariableMoveFloat : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventVariableMoveFloat, engine::MonoBehaviour)

 public:
  void OnDisable() override;
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::GameObject> _SceneObject;  // sent when the move completes
  engine::Ref<engine::GameObject> _Variable;     // carries the variable
  float _Target = 0;  // end value
  float _Time = 0;    // seconds of game time
  int _Id = -1;       // the latest move's tween id
};

}  // namespace tessel::app::action::event
