/*
 * Registers the component; its behaviour is all inline in the header.
 */
#include "stage/player/Provider.h"

namespace tessel::app::action::player {

TESSEL_REGISTER(Provider)

}  // namespace tessel::app::action::player
