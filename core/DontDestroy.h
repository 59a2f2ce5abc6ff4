#pragma once
// DontDestroy: keeps its object alive across scene loads from the moment it is created. Placed on the
// managers that have no keep-alive step of their own.

#include "engine/MonoBehaviour.h"

namespace tessel::utility {

class DontDestroy : public engine::MonoBehaviour {
  TESSEL_COMPONENT(DontDestroy, engine::MonoBehaviour)

 public:
  void Awake() override;
};

}  // namespace tessel::utility
