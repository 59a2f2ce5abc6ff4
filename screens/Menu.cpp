/*
 * Registers Menu as a component; its behaviour is inherited from Base.
 */
#include "screens/Menu.h"

namespace tessel::app::scene {

TESSEL_REGISTER(Menu)

}  // namespace tessel::app::scene
