#pragma once
// is::AdBanner: the banner adapter of the mediation network. Registered under the name ISAdBanner.

#include "publisher/ad/AdBanner.h"

namespace tessel::ad::is {

class AdBanner : public ::tessel::ad::AdBanner {
  TESSEL_COMPONENT(AdBanner, ::tessel::ad::AdBanner)

 public:
  void ShowAd() override {}
  void HideAd() override {}
  void LoadAd(bool) override {}
  void ChangeInstance() override {}
};

}  // namespace tessel::ad::is
