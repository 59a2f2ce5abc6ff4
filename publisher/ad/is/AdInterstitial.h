#pragma once
// is::AdInterstitial: the interstitial adapter of the mediation network; it counts the shows asked of it. Registered under the name ISAdInterstitial.

#include "publisher/ad/AdInterstitial.h"

#include <functional>

namespace tessel::ad::is {

class AdInterstitial : public ::tessel::ad::AdInterstitial {
  TESSEL_COMPONENT(AdInterstitial, ::tessel::ad::AdInterstitial)

 public:
  static inline engine::PerWorld<int> _ShowCount;
  static inline engine::PerWorld<std::function<void()>> ClosedAct;
  static bool _IsLoad() { return false; }
  // Registers itself as the scene's adapter.
  void Start() override;
  // Counts the show and keeps `act`.
  void ShowAd(std::function<void()> act) override;
};

}  // namespace tessel::ad::is
