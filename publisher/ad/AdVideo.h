#pragma once
// AdVideo: rewarded videos. Show pauses the game, plays the video through the ad manager and answers the
// complete callback (watched to the end) or the failed one (failed, cancelled or not ready), with a notice
// in the message popup. Each show releases its pause exactly once. One video at a time: a request while one
// is open answers its failed callback at once and takes no pause. Nothing happens without a live
// registered adapter.

#include "engine/Engine.h"
#include "rx/ReactiveProperty.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tessel::ad {

class AdVideo : public engine::MonoBehaviour {
  TESSEL_COMPONENT(AdVideo, engine::MonoBehaviour)

 public:
  using Action = std::function<void()>;

  static constexpr std::string_view videoNotReadyTips = "videoNotReadyTips";
  static constexpr std::string_view videoNotCompleteTips = "videoNotCompleteTips";
  static constexpr std::string_view videoStrengthNotReadyTips = "videoStrengthNotReadyTips";

  // The registered adapter; null when none is alive.
  static AdVideo* _Instance();
  static void SetInstance(AdVideo* instance);

  // `failedCb` runs when the video failed, was cancelled or was not ready; `_notReadyAction` when the player
  // confirms the not-ready notice of the hearts placements "physical1" and "physical2".
  static void Show(std::string_view placeName, Action completeCb, bool closeAct = false, Action failedCb = {},
                   Action _notReadyAction = {});
  // A show is open: from Show until its pause is released.
  static bool IsShowing();

  Action _CompleteCallback;
  Action _FailedCallback;
  Action _NotReadyCallback;
  // Created here and never changed.
  std::unique_ptr<rx::ReactiveProperty<bool>> _StreamLoad = std::make_unique<rx::ReactiveProperty<bool>>(false);
  bool _IsCloseAct = false;
  bool _IsComplete = false;

  virtual void ShowAd() = 0;
};

}  // namespace tessel::ad
