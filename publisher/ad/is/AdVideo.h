#pragma once
// is::AdVideo: the rewarded-video adapter of the mediation network. Registered under the name ISAdVideo.

#include "publisher/ad/AdVideo.h"

namespace tessel::ad::is {

class AdVideo : public ::tessel::ad::AdVideo {
  TESSEL_COMPONENT(AdVideo, ::tessel::ad::AdVideo)

 public:
  // Registers itself as the scene's adapter.
  void Start() override;
  void ShowAd() override {}
};

}  // namespace tessel::ad::is
