#pragma once
// GameClearPopup: builds the clear popup of a stage scene under the stage canvas's root ("Canvas/Root"): the
// object "GameClear" tagged "GameClear/Root" with its hidden "Root" (a canvas group for the fades) and
// "Window", the Next button tagged "GameClear/Next", the roulette, shop and share buttons, the gift
// progress bar with its markers, the gift panel with its claim button and pictures, and the frame of the
// native ad. The HUD's home button, which the popup takes over as its way back, is tagged "GameClear/Back".

#include <string>

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace tessel::app::action::presenter {
class GameClear;
}  // namespace tessel::app::action::presenter

namespace tessel::scenes {

class GameClearPopup {
 public:
  // Canvas units of the window (a 1080 x 1920 reference canvas).
  static constexpr float kWindowWidth = 900;
  static constexpr float kWindowHeight = 1100;

  // Builds the popup under `canvasRoot` and wakes it; `hudHome` (may be null) is the HUD's home button.
  static app::action::presenter::GameClear* Build(engine::Transform* canvasRoot, engine::Button* hudHome = nullptr);
};

}  // namespace tessel::scenes
