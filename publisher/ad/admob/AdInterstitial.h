#pragma once
// admob::AdInterstitial: the interstitial adapter of the first ad network. Registered under the name AdmobAdInterstitial.

#include "publisher/ad/AdInterstitial.h"

#include <functional>

namespace tessel::ad::admob {

class AdInterstitial : public ::tessel::ad::AdInterstitial {
  TESSEL_COMPONENT(AdInterstitial, ::tessel::ad::AdInterstitial)

 public:
  // Registers itself as the scene's adapter.
  void Start() override;
  static void Load() {}
  void ShowAd(std::function<void()>) override {}
};

}  // namespace tessel::ad::admob
