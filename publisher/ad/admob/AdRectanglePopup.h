#pragma once
// admob::AdRectanglePopup: the popup rectangle adapter of the first ad network; hiding runs its hide step again. Registered under the name AdmobAdRectanglePopup.

#include "publisher/ad/AdRectanglePopup.h"

namespace tessel::ad::admob {

class AdRectanglePopup : public ::tessel::ad::AdRectanglePopup {
  TESSEL_COMPONENT(AdRectanglePopup, ::tessel::ad::AdRectanglePopup)

 public:
  void ShowAd() override {}
  void HideAd() override {}
  void LoadAd(bool) override {}
  void PostHideAd() override { HideAd(); }
};

}  // namespace tessel::ad::admob
