#pragma once
// ScaleTween: a pulse: scales to 1.3 and back over 0.5 s each way, endlessly, in game time.

#include "engine/Engine.h"

class ScaleTween : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ScaleTween, engine::MonoBehaviour)

 public:
  void Start() override;
};
