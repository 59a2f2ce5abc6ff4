#pragma once
// TutorialPanelView: the first-play tutorial panel, made from "Pelago/TutorialPanelView" when shown and
// destroyed when closed; only while the tutorial switch (ABTestManager::isShowTutorial) is on. The first
// tutorial walks through steps 0 to 3, the second shows step 4 alone; each step lights its dot, shows its
// tip and fires its animator trigger. The panel takes no pause, so closing it gives none back. A Show while
// one is open does nothing.

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

class TutorialPanelView : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TutorialPanelView, engine::MonoBehaviour)

 public:
  enum class TutorialType { Scene01Type = 1, Scene02Type = 2 };

  // Makes the panel for that tutorial when the tutorial switch is on; nothing otherwise.
  static void Show(TutorialType type);
  // Closes the open panel; nothing without one.
  static void Hide();
  static bool IsOpen();

  // The next button: the next step of the first tutorial, or the close after the last step.
  void NextTutorialBtnClick();
  // The close button: the "guide" event of the tutorial, then Hide.
  void CloseTutorialBtnClick();
  // The panel's full-screen catcher: swallows taps.
  void FullBtnClick() {}

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Animator> tutorialAni;
  // The step dots of steps 0 to 3.
  std::vector<engine::Ref<engine::Image>> greenDotsArr;
  // One tip per step, 0 to 4.
  std::vector<engine::Ref<engine::GameObject>> bellowTipsArr;
  // The row holding the dots.
  engine::Ref<engine::GameObject> dotsObj;
  std::string tutorialStepAniKey = "tutorialStep";
  // The step the next button goes to; 4 or 5 closes.
  int tutorialStepIndex = 0;

 private:
  void GoToStep(int i);
};
