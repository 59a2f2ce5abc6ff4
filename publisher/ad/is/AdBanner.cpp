#include "publisher/ad/is/AdBanner.h"

namespace tessel::ad::is {

// Each network's adapters share their short names with the facades, so they register under longer ones.
using ISAdBanner = AdBanner;
TESSEL_REGISTER(ISAdBanner)

}  // namespace tessel::ad::is
