#pragma once
// Challenge: the controller of the challenge mode's scene "Challenge", always loaded alone. This controller
// holds only the way in and out: on its first frame it takes the view to show from
// ChallengeDataManager::challengeViewFlg, and its back button ends the challenge run and loads the home
// scene alone (Back2TopScene).

#include "core/Base.h"
#include "publisher/ChallengeDataManager.h"

namespace engine {
class Button;
}  // namespace engine

namespace tessel::app::scene {

class Challenge : public Base {
  TESSEL_COMPONENT(Challenge, Base)

 public:
  // The back button.
  engine::Ref<engine::Button> _BtnBack;

  // The view taken on the first frame.
  ChallengeDataManager::ChallengeViewFlag ShownView() const { return shownView_; }
  // Clears the challenge run, loads "Top_D" alone and plays the decide sound.
  void Back2TopScene();

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  ChallengeDataManager::ChallengeViewFlag shownView_ = ChallengeDataManager::ChallengeViewFlag::MainView;
};

}  // namespace tessel::app::scene
