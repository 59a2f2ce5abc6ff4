#pragma once
// EventTriggerHidden: deactivates the object of its tag that enters (or, with Type Exit, leaves) its own
// trigger; its object needs a 2D collider. Sends nothing; once unless told otherwise.

#include "engine/Engine.h"
#include "stage/event/SensorLatch.h"

#include <string>

namespace tessel::app::action::event {

class EventTriggerHidden : public engine::MonoBehaviour {
  TESSEL_COMPONENT(EventTriggerHidden, engine::MonoBehaviour)

 public:
  enum class Type { Enter = 0, Exit = 1 };

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::string _Tag = "Player";
  bool Once = true;
  Type _Type = Type::Enter;

 private:
  SensorLatch _Latch;
};

}  // namespace tessel::app::action::event
