/*
 * Registers the component; its empty hooks are defined in the header.
 */
#include "publisher/ad/is/AdIronSource.h"

namespace tessel::ad::is {

TESSEL_REGISTER(AdIronSource)

}  // namespace tessel::ad::is
