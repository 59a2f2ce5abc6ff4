#pragma once
// admob::AdRectangle: the rectangle adapter of the first ad network, built on the banner; hiding runs its hide step again. Registered under the name AdmobAdRectangle.

#include "publisher/ad/AdBanner.h"

namespace tessel::ad::admob {

class AdRectangle : public ::tessel::ad::AdBanner {
  TESSEL_COMPONENT(AdRectangle, ::tessel::ad::AdBanner)

 public:
  void ShowAd() override {}
  void HideAd() override {}
  void LoadAd(bool) override {}
  void PostHideAd() override { HideAd(); }
};

}  // namespace tessel::ad::admob
