#pragma once
// HandScaleTween: the pointing hand's pulse: scales to 0.8 and back over 0.3 s each way, endlessly, in game time.

#include "engine/Engine.h"

class HandScaleTween : public engine::MonoBehaviour {
  TESSEL_COMPONENT(HandScaleTween, engine::MonoBehaviour)

 public:
  void Start() override;
};
