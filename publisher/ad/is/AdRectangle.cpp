#include "publisher/ad/is/AdRectangle.h"

namespace tessel::ad::is {

// Each network's adapters share their short names with the facades, so they register under longer ones.
using ISAdRectangle = AdRectangle;
TESSEL_REGISTER(ISAdRectangle)

}  // namespace tessel::ad::is
