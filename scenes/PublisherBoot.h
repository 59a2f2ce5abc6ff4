#pragma once
// PublisherBoot: the boot scene's start of the publisher services, once per launch on its first frame:
// analytics, the banner switch off, GameAnalytics, then the mark that the game was entered.

#include "engine/Engine.h"

namespace tessel::scenes {

class PublisherBoot : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PublisherBoot, engine::MonoBehaviour)

 public:
  void Start() override;
};

}  // namespace tessel::scenes
