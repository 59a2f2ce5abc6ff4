#pragma once
// engineads::AdInterstitial: the interstitial adapter of the engine's own ad service. Registered under the name EngineAdsAdInterstitial.

#include "publisher/ad/AdInterstitial.h"

#include <functional>
#include <string_view>

namespace tessel::ad::engineads {

class AdInterstitial : public ::tessel::ad::AdInterstitial {
  TESSEL_COMPONENT(AdInterstitial, ::tessel::ad::AdInterstitial)

 public:
  static constexpr std::string_view PlacementId = "video";
  // Registers itself as the scene's adapter.
  void Start() override;
  void ShowAd(std::function<void()>) override {}
};

}  // namespace tessel::ad::engineads
