#pragma once
// GameOverPopups: builds a stage scene's game-over relay and hint popup under its canvas tagged
// "Canvas/Root", the way the stage scenes hold them: each popup on an inactive-rooted object named after
// its class, its "Root" (with a canvas group for the fades) holding a "Window" with the buttons; the hint's
// page picture, lock marker, tabs, page buttons, offers, retry and resume buttons and native frames; and
// the two HUD hint buttons (the video bulb and the coin button); and the scene's pause keeper, under the
// stage root, when the stage has none yet.
//
// Sprites, by name: "HintLock" (the lock picture), "HintTabSelected", "HintTabNormal", "HintReleaseCoin",
// "HintReleaseVideo", "HintRouletteFree". Positions are canvas units of a 1080 x 1920 reference screen.

#include "engine/Engine.h"

namespace tessel::app::action::presenter {
class GameOver;
class Hint;
}  // namespace tessel::app::action::presenter

namespace tessel::scenes {

class GameOverPopups {
 public:
  struct Built {
    app::action::presenter::GameOver* gameOver = nullptr;  // on the object "GameOver", tagged "GameOver/Root"
    app::action::presenter::Hint* hint = nullptr;          // on the object "Hint"
  };

  // Adds both popups under `canvasRoot` and the HUD hint buttons "ButtonHint" and "ButtonHintCoin" under
  // `hud` (under `canvasRoot` when null). `isReviveBtn` offers the relay's revive button.
  static Built Add(engine::Transform* canvasRoot, engine::Transform* hud = nullptr, bool isReviveBtn = false);
};

}  // namespace tessel::scenes
