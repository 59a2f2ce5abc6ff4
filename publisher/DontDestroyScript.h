#pragma once
// DontDestroyScript: keeps its object across scene loads from its first frame on.

#include "engine/Engine.h"

class DontDestroyScript : public engine::MonoBehaviour {
  TESSEL_COMPONENT(DontDestroyScript, engine::MonoBehaviour)

 public:
  void Start() override;
};
