#pragma once
// EventTriggerExit: sends its targets when an object with its tag leaves its object's trigger; once unless told
// otherwise.

#include "engine/Engine.h"
#include "stage/event/SensorLatch.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventTriggerExit : public engine::MonoBehaviour {
  TESSEL_COMPONENT(EventTriggerExit, engine::MonoBehaviour)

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
