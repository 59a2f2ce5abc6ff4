#pragma once
// CanvasAspectSetter: on a tall screen, makes the canvas scaler on its object match the width; then
// removes itself.

#include "engine/MonoBehaviour.h"

namespace tessel::utility::adjuster {

class CanvasAspectSetter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(CanvasAspectSetter, engine::MonoBehaviour)

 public:
  void Awake() override;
};

}  // namespace tessel::utility::adjuster
