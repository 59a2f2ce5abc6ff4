#pragma once
// ChangerHome: the publisher's part of the scene-change button: the home scene is the one the logic manager
// names, and each change to it logs the roulette button's impression and the home click. Registered with
// the button's home hooks at startup.

#include <string>

namespace tessel::publisher {

class ChangerHome {
 public:
  static std::string SceneName();
  static void OnChangeHome();
};

}  // namespace tessel::publisher
