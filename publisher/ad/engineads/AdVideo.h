#pragma once
// engineads::AdVideo: the rewarded-video adapter of the engine's own ad service. Registered under the name EngineAdsAdVideo.

#include "publisher/ad/AdVideo.h"
#include <string_view>

namespace tessel::ad::engineads {

class AdVideo : public ::tessel::ad::AdVideo {
  TESSEL_COMPONENT(AdVideo, ::tessel::ad::AdVideo)

 public:
  static constexpr std::string_view PlacementId = "rewardedVideo";
  // Registers itself as the scene's adapter.
  void Start() override;
  void ShowAd() override {}
};

}  // namespace tessel::ad::engineads
