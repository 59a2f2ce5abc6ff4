#pragma once
// RetryCountView: the retry offer of the hint popup: watch a rewarded video instead of retrying. It is
// made from "Pelago/RetryCountView" when shown, pauses the game while open, and closes itself after
// MarlowLogicManager::AutoCloseRetryTime seconds of real time (so also while paused), its ring emptying as
// the time runs. Each view gives back the pause it took exactly once: when closed, or when a scene load
// destroys it. A Show while one is open does nothing.

#include "engine/Engine.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RetryCountView : public engine::MonoBehaviour {
  TESSEL_COMPONENT(RetryCountView, engine::MonoBehaviour)

 public:
  // Pauses, makes the view and keeps `rewardAction` for a watched video.
  static void Show(std::function<void()> rewardAction);
  // Closes the open view, giving back its pause; nothing without one.
  static void Hide();
  static bool IsOpening();

  // The reward button: the video "RewardRetryCount", whose completion runs the stored action. The view stays
  // open meanwhile.
  void OnRewardClick();
  void OnCloseClick() { Hide(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Button> rewardBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> tipsText;
  // The ring: full at the start, empty at the close.
  engine::Ref<engine::Image> progressImg;
  // Real seconds since start-up when the view's first frame ran.
  float realPassedTime2Startup = 0;

 private:
  void GiveBackPause();
  // The pause this view took and has not given back.
  bool holdsPause_ = false;
  // The keeper that took it: a pause that went with its keeper is not given back to another.
  engine::Ref<engine::Component> keeper_;
};
