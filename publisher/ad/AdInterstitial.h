#pragma once
// AdInterstitial: full-screen ads after a stage or screen. Every request answers FAIL before Show returns,
// and the clear and game-over flows go on on that answer.

#include "engine/Engine.h"
#include "publisher/IPelagoAdInterface.h"

#include <functional>
#include <string>
#include <string_view>

namespace tessel::ad {

class AdInterstitial : public engine::MonoBehaviour {
  TESSEL_COMPONENT(AdInterstitial, engine::MonoBehaviour)

 public:
  // The registered adapter; null when none is alive.
  static AdInterstitial* _Instance();
  static void SetInstance(AdInterstitial* instance);

  // `_type`: the difficulty level (1 easy); `_stageNum`: the number within it; `act` is not used.
  static void Show(int _type, int _stageNum, std::string_view _extraStr,
                   const std::function<void(PelagoIntersitialStatus)>& callback,
                   const std::function<void()>& act = {});
  // The unit a request would use: "BrinmoorIV2" for the early easy stages under test, else "BrinmoorIV".
  static std::string Placement(int _type, int _stageNum);

  virtual void ShowAd(std::function<void()> act) = 0;
};

}  // namespace tessel::ad
