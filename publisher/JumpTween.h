#pragma once
// JumpTween: a hop: rises 2 world units over 0.5 s, then starts again from where it began, endlessly, in game time.

#include "engine/Engine.h"

class JumpTween : public engine::MonoBehaviour {
  TESSEL_COMPONENT(JumpTween, engine::MonoBehaviour)

 public:
  void Start() override;
};
