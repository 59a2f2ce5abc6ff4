#pragma once
// UIManager: the game's popup manager, the one subclass of PopupSystem. Besides Show it opens the
// stage's delayed popups with their sounds: game over and game clear one second of game time after the
// event, the review prompt on a later frame. Each delayed opening is tied to the caller's component and
// is cancelled when that component's object is destroyed first. A later duplicate destroys its object;
// the manager survives scene loads only through a DontDestroy on its object.

#include "core/PopupSystem.h"

#include <string>

namespace tessel::app::manager {

class UIManager : public core::PopupSystem {
  TESSEL_COMPONENT(UIManager, core::PopupSystem)

 public:
  // Seconds between the death or the goal and its popup.
  static constexpr double kResultDelay = 1.0;

  // The live popup manager, or null.
  static UIManager* Instance();

  // Show(nameUI) with no param; for buttons wired in the editor.
  void ShowFromInspector(std::string nameUI);
  // The death sounds now, "GameOver" one second later.
  void ShowGameOver(engine::Component* parent);
  // The clear music and voice now, "GameClear" one second later.
  void ShowGameClear(engine::Component* parent);
  // "Review" on a later frame; no sound.
  void ShowReview(engine::Component* parent);

  void Awake() override;

 private:
  void ShowLater(double seconds, std::string name, engine::Component* parent);
};

}  // namespace tessel::app::manager
