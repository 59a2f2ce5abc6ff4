#pragma once
// FixedPosition: keeps its object's world position on the chosen axes where it was on its first frame;
// whatever moved it during a frame (an animation, a parent) is undone on those axes after every update.

#include "engine/Engine.h"

namespace tessel::app::timeline {

class FixedPosition : public engine::MonoBehaviour {
  TESSEL_COMPONENT(FixedPosition, engine::MonoBehaviour)

 public:
  void Start() override;
  void LateUpdate() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  bool _X = false;
  bool _Y = false;
  bool _Z = false;

 private:
  engine::Vector3 _Position;
};

}  // namespace tessel::app::timeline
