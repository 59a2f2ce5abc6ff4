#include "publisher/ad/admob/AdBanner.h"

namespace tessel::ad::admob {

// Each network's adapters share their short names with the facades, so they register under longer ones.
using AdmobAdBanner = AdBanner;
TESSEL_REGISTER(AdmobAdBanner)

}  // namespace tessel::ad::admob
