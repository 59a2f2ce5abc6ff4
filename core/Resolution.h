#pragma once
// Resolution: fixes the frame rate and remembers the screen size at start.

#include "engine/MonoBehaviour.h"

namespace tessel::utility {

class Resolution : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Resolution, engine::MonoBehaviour)

 public:
  static constexpr int FrateRate = 30;        // target frames per second
  static constexpr float ScreenW = 1080.0f;   // the reference canvas, pixels
  static constexpr float ScreenH = 1920.0f;

  // The screen size in pixels, taken at the class's first use and again when a Resolution wakes.
  static int DefaultWidth();
  static void SetDefaultWidth(int width);
  static int DefaultHeight();
  static void SetDefaultHeight(int height);

  void Awake() override;
};

}  // namespace tessel::utility
