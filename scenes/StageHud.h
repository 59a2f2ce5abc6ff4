#pragma once
// StageHud: the HUD of a stage scene, added by the stage's builder. Under the stage root it finds the
// canvas tagged "Canvas/Root", or makes one there (an overlay canvas "Canvas" with a canvas group), and
// an event system when the root has none. On that canvas go the HUD "Hud" (tagged "Canvas/Hud", with Hub
// and the stage music) and the Review popup. The HUD's buttons, by object path:
//
//   Canvas/Hud/ButtonLeft, ButtonRight   walk while held (the player's OnTapLeft / OnTapRight each frame)
//   Canvas/Hud/ButtonJump                press: OnTapJump, release: OnTapJumpOff
//   Canvas/Hud/ButtonHome                back to the home scene, alone (a Changer to "Top")
//   Canvas/Hud/ButtonRetry               restarts the stage (SceneReload)
//
// The three control buttons follow the stage's control lock. They reach the player tagged "Player" when
// first used, so the player may be built before or after the HUD. Positions are canvas units of the
// 1080 x 1920 portrait screen: the controls sit at the bottom corners, home and retry at the top left.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "stage/presenter/Hub.h"
#include "stage/presenter/Review.h"

namespace tessel::scenes {

class StageHud {
 public:
  // What Add made or found.
  struct Parts {
    engine::Canvas* canvas = nullptr;  // tagged "Canvas/Root"
    app::action::presenter::Hub* hub = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::Button* jump = nullptr;
    engine::Button* home = nullptr;
    engine::Button* retry = nullptr;
    app::action::presenter::Review* review = nullptr;
  };

  // The home button's target: the home scene of the player's group.
  static constexpr const char* kHomeScene = "Top";

  // Centres and sizes of the buttons, in canvas units from their anchor corner.
  static constexpr engine::Vector2 kControlSize{260, 260};
  static constexpr engine::Vector2 kLeftCentre{170, 220};     // from the bottom left
  static constexpr engine::Vector2 kRightCentre{470, 220};    // from the bottom left
  static constexpr engine::Vector2 kJumpCentre{-190, 220};    // from the bottom right
  static constexpr engine::Vector2 kMenuSize{160, 160};
  static constexpr engine::Vector2 kHomeCentre{110, -110};    // from the top left
  static constexpr engine::Vector2 kRetryCentre{290, -110};   // from the top left

  // Adds the HUD below `stageRoot` (the object tagged "Stage") of the scene being built.
  static Parts Add(engine::Transform& stageRoot);
};

}  // namespace tessel::scenes
