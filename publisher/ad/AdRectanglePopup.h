#pragma once
// AdRectanglePopup: the rectangle ad of a popup; only a demo scene uses it. The statics act on the
// registered instance, except on a 4-inch screen.

#include "publisher/ad/AdBase.h"

namespace tessel::ad {

class AdRectanglePopup : public AdBase {
  TESSEL_COMPONENT(AdRectanglePopup, AdBase)

 public:
  // Canvas units above the bottom.
  static constexpr int Offset = 450;

  static AdBase* _Instance();
  static void Show();
  static void Hide();
  static void Load();

  void SetInstance(AdBase* instance) override;
  void CreateTexture() override {}
};

}  // namespace tessel::ad
