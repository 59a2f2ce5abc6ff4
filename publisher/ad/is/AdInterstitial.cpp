#include "publisher/ad/is/AdInterstitial.h"

namespace tessel::ad::is {

void AdInterstitial::Start() { ::tessel::ad::AdInterstitial::SetInstance(this); }

void AdInterstitial::ShowAd(std::function<void()> act) {
  ++*_ShowCount;
  *ClosedAct = std::move(act);
}

// Each network's adapters share their short names with the facades, so they register under longer ones.
using ISAdInterstitial = AdInterstitial;
TESSEL_REGISTER(ISAdInterstitial)

}  // namespace tessel::ad::is
