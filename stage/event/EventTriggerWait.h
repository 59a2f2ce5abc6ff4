#pragma once
// EventTriggerWait: sends its targets once an object of its tag has stayed in its object's trigger for
// `_Sec` seconds of game time, counted in physics steps from its latest entry. While it watches, the body
// it watches never sleeps, so the stay contacts keep coming; leaving lets it sleep again and, unless
// `Once`, re-arms the sensor.

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace tessel::app::action::event {

class EventTriggerWait : public engine::MonoBehaviour {
  TESSEL_COMPONENT(EventTriggerWait, engine::MonoBehaviour)

 public:
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // Seconds of stay counted so far (physics steps times the step).
  float StayTime() const { return _StayTime; }
  bool IsCompleted() const { return _IsCompleted; }

  std::string _Tag = "Player";
  std::vector<engine::Ref<engine::GameObject>> _Target;
  float _Sec = 0;  // seconds of stay
  bool Once = true;

 private:
  void OnEnter(engine::Collider2D& other);
  void OnStay(engine::Collider2D& other);
  void OnExit(engine::Collider2D& other);

  engine::Ref<engine::Rigidbody2D> _Body;  // the watched body
  int _StaySteps = 0;
  float _StayTime = 0;
  bool _IsCompleted = false;
};

}  // namespace tessel::app::action::event
