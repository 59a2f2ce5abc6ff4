#pragma once
// EventTriggerEnter: sends its targets when an object with its tag enters its own trigger (its object needs a 2D
// collider); once unless told otherwise.

#include "engine/Engine.h"
#include "stage/event/SensorLatch.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventTriggerEnter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(EventTriggerEnter, engine::MonoBehaviour)

 public:
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::string _Tag = "Player";
  std::vector<engine::Ref<engine::GameObject>> _Target;
  bool Once = true;

 private:
  SensorLatch _Latch;
};

}  // namespace tessel::app::action::event
