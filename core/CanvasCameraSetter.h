#pragma once
// CanvasCameraSetter: keeps the canvas on its object bound to the scene's current main camera.

#include "engine/MonoBehaviour.h"

namespace tessel::utility {

class CanvasCameraSetter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(CanvasCameraSetter, engine::MonoBehaviour)

 public:
  void Update() override;
};

}  // namespace tessel::utility
