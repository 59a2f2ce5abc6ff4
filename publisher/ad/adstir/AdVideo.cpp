#include "publisher/ad/adstir/AdVideo.h"

namespace tessel::ad::adstir {

void AdVideo::Start() { ::tessel::ad::AdVideo::SetInstance(this); }

// Each network's adapters share their short names with the facades, so they register under longer ones.
using AdstirAdVideo = AdVideo;
TESSEL_REGISTER(AdstirAdVideo)

}  // namespace tessel::ad::adstir
