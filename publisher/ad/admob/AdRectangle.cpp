#include "publisher/ad/admob/AdRectangle.h"

namespace tessel::ad::admob {

// Each network's adapters share their short names with the facades, so they register under longer ones.
using AdmobAdRectangle = AdRectangle;
TESSEL_REGISTER(AdmobAdRectangle)

}  // namespace tessel::ad::admob
