#pragma once
// PublisherBoot: the boot scene's start of the publisher services, once per launch on its first frame:
// analytics, the banner switch off, the ads, GameAnalytics, the hearts and the pass-level gift, then the mark
// that the game was entered and the master data's init().

#include "engine/Engine.h"

namespace tessel::scenes {

class PublisherBoot : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PublisherBoot, engine::MonoBehaviour)

 public:
  void Start() override;
};

}  // namespace tessel::scenes
