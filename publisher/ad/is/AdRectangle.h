#pragma once
// is::AdRectangle: the rectangle adapter of the mediation network. Registered under the name ISAdRectangle.

#include "publisher/ad/AdRectangle.h"

namespace tessel::ad::is {

class AdRectangle : public ::tessel::ad::AdRectangle {
  TESSEL_COMPONENT(AdRectangle, ::tessel::ad::AdRectangle)

 public:
  static inline engine::PerWorld<bool> _IsLoaded;
  static inline engine::PerWorld<bool> _IsShowAd;
  static inline engine::PerWorld<bool> _IsHideAd{[] { return true; }};
  static inline engine::PerWorld<int> _ShowCount;
  static constexpr float Offset = -52.0f;
  static constexpr int MaxError = 10;
  static constexpr int RefreshCount = 5;
  void ShowAd() override { _IsHideAd = false; }
  void HideAd() override {}
  void LoadAd(bool) override {}
};

}  // namespace tessel::ad::is
