#pragma once
// Menu: the controller of the hub scene "Menu", where the connection flow sends the player when a server
// sequence is left. This controller holds only its place on the scene stack; its back button is a Changer
// to the home scene, added on top, in the scene's data.

#include "core/Base.h"

namespace tessel::app::scene {

class Menu : public Base {
  TESSEL_COMPONENT(Menu, Base)
};

}  // namespace tessel::app::scene
