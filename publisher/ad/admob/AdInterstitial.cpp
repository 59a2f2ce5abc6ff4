#include "publisher/ad/admob/AdInterstitial.h"

namespace tessel::ad::admob {

void AdInterstitial::Start() { ::tessel::ad::AdInterstitial::SetInstance(this); }

// Each network's adapters share their short names with the facades, so they register under longer ones.
using AdmobAdInterstitial = AdInterstitial;
TESSEL_REGISTER(AdmobAdInterstitial)

}  // namespace tessel::ad::admob
