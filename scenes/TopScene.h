#pragma once
// TopScene: the home scene "Top_D" as the editor would hold it: the controller on the root object, with a
// canvas (coin counter, the classic, free-prize, challenge, shop, settings and debug buttons, the settings
// panel with the review button, the challenge invitation) and the scroll view whose content receives the
// stage cells, the four group titles, the four cross-promotion blocks and the coming-soon picture; the
// inactive cell template; the input event system, the camera and the scene's pause keeper.

#include "engine/Math.h"

namespace tessel::scenes {

struct TopScene {
  // The scene's name, its controller's class name.
  static constexpr const char* kName = "Top_D";
  // The cell template's size (canvas pixels on the 1080 x 1920 reference screen).
  static constexpr engine::Vector2 kCellSize{240, 240};
  // The coming-soon picture's height (canvas pixels).
  static constexpr float kComingHeight = 300;
};

}  // namespace tessel::scenes
