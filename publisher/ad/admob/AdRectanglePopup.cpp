#include "publisher/ad/admob/AdRectanglePopup.h"

namespace tessel::ad::admob {

// Each network's adapters share their short names with the facades, so they register under longer ones.
using AdmobAdRectanglePopup = AdRectanglePopup;
TESSEL_REGISTER(AdmobAdRectanglePopup)

}  // namespace tessel::ad::admob
