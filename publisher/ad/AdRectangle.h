#pragma once
// AdRectangle: the native rectangle ad of the clear and hint popups. The SDK never serves one: every show
// answers false.

#include "publisher/ad/AdBase.h"

#include <functional>

namespace tessel::ad {

class AdRectangle : public AdBase {
  TESSEL_COMPONENT(AdRectangle, AdBase)

 public:
  static AdBase* _Instance();
  // Nothing on a 4-inch screen; else `nativeBoundsShow(false)` when given.
  static void Show(const std::function<void(bool)>& nativeBoundsShow);
  // The first call of the run records the size (pixels) in MarlowLogicManager; then answers false.
  static void Show(const std::function<void(bool)>& nativeBoundsShow, float x, float y, float width, float height);
  static void Hide();
  static void Load() {}

  void SetInstance(AdBase* instance) override;
  void CreateTexture() override {}
};

}  // namespace tessel::ad
