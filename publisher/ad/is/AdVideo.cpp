#include "publisher/ad/is/AdVideo.h"

namespace tessel::ad::is {

void AdVideo::Start() { ::tessel::ad::AdVideo::SetInstance(this); }

// Each network's adapters share their short names with the facades, so they register under longer ones.
using ISAdVideo = AdVideo;
TESSEL_REGISTER(ISAdVideo)

}  // namespace tessel::ad::is
