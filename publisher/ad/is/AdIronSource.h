#pragma once
// is::AdIronSource: the mediation network's start-up component; its creation and pause hooks do nothing.

#include "engine/Engine.h"

namespace tessel::ad::is {

class AdIronSource : public engine::MonoBehaviour {
  TESSEL_COMPONENT(AdIronSource, engine::MonoBehaviour)

 public:
  void Awake() override {}
  void OnApplicationPause(bool) override {}
};

}  // namespace tessel::ad::is
