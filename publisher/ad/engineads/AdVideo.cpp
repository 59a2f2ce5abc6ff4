#include "publisher/ad/engineads/AdVideo.h"

namespace tessel::ad::engineads {

void AdVideo::Start() { ::tessel::ad::AdVideo::SetInstance(this); }

// Each network's adapters share their short names with the facades, so they register under longer ones.
using EngineAdsAdVideo = AdVideo;
TESSEL_REGISTER(EngineAdsAdVideo)

}  // namespace tessel::ad::engineads
