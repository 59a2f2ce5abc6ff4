#pragma once
// SimpleRotation: turns its object about its own z axis by a fixed angle each frame while enabled. The
// angle is per frame, not per second, so the speed follows the frame rate.

#include "engine/MonoBehaviour.h"

namespace tessel::app::presenter {

class SimpleRotation : public engine::MonoBehaviour {
  TESSEL_COMPONENT(SimpleRotation, engine::MonoBehaviour)

 public:
  // Degrees per frame (editor field "_Speed"); 0 by default.
  float Speed() const { return speed_; }
  void SetSpeed(float degreesPerFrame) { speed_ = degreesPerFrame; }

  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  float speed_ = 0;
};

}  // namespace tessel::app::presenter
