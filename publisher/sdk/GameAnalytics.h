#pragma once
// GameAnalytics: the GameAnalytics SDK's component, which the analytics manager places under its object;
// the SDK itself is GameAnalyticsSdk.

#include "engine/Engine.h"

namespace gameanalyticssdk {

class GameAnalytics : public engine::MonoBehaviour {
  TESSEL_COMPONENT(GameAnalytics, engine::MonoBehaviour)
};

}  // namespace gameanalyticssdk
