#include "publisher/ad/engineads/AdInterstitial.h"

namespace tessel::ad::engineads {

void AdInterstitial::Start() { ::tessel::ad::AdInterstitial::SetInstance(this); }

// Each network's adapters share their short names with the facades, so they register under longer ones.
using EngineAdsAdInterstitial = AdInterstitial;
TESSEL_REGISTER(EngineAdsAdInterstitial)

}  // namespace tessel::ad::engineads
