#pragma once
// adstir::AdVideo: the rewarded-video adapter of the second ad network. Registered under the name AdstirAdVideo.

#include "publisher/ad/AdVideo.h"

namespace tessel::ad::adstir {

class AdVideo : public ::tessel::ad::AdVideo {
  TESSEL_COMPONENT(AdVideo, ::tessel::ad::AdVideo)

 public:
  static constexpr int Spot = 1;
  // Registers itself as the scene's adapter.
  void Start() override;
  void ShowAd() override {}
};

}  // namespace tessel::ad::adstir
