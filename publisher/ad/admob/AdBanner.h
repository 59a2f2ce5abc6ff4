#pragma once
// admob::AdBanner: the banner adapter of the first ad network; hiding runs its hide step again. Registered under the name AdmobAdBanner.

#include "publisher/ad/AdBanner.h"

namespace tessel::ad::admob {

class AdBanner : public ::tessel::ad::AdBanner {
  TESSEL_COMPONENT(AdBanner, ::tessel::ad::AdBanner)

 public:
  void ShowAd() override {}
  void HideAd() override {}
  void LoadAd(bool) override {}
  void PostHideAd() override { HideAd(); }
};

}  // namespace tessel::ad::admob
