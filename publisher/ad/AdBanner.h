#pragma once
// AdBanner: the banner ad component of a scene; the statics act on the registered instance. Only a demo
// scene calls them: the game's banner goes through MarlowUtilsTools' banner switches.

#include "publisher/ad/AdBase.h"

namespace tessel::ad {

class AdBanner : public AdBase {
  TESSEL_COMPONENT(AdBanner, AdBase)

 public:
  // The registered banner; null when none is alive.
  static AdBase* _Instance();
  static void Show();
  static void Hide();
  static void Load();

  void SetInstance(AdBase* instance) override;
  // The banner is drawn by the SDK, so there is no texture to make.
  void CreateTexture() override {}
};

}  // namespace tessel::ad
