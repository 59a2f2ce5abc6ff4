#pragma once
// EventCollisionExit: sends its targets when a solid contact with an object of its tag ends (the other side's body
// object, else its collider's); once unless told otherwise.

#include "engine/Engine.h"
#include "stage/event/SensorLatch.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventCollisionExit : public engine::MonoBehaviour {
  TESSEL_COMPONENT(EventCollisionExit, engine::MonoBehaviour)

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
