#pragma once
// ChangerHooks: what the layers above the core framework give the scene-change button: the name of the
// home scene that the target "Top" stands for, and the step that follows a change to the home scene (the
// publisher's analytics). One hook is expected; with none registered "Top" stays as it is and a change to
// the home scene runs nothing more. Several hooks run in the order of their names, and the first one's
// name counts.

#include "engine/Registry.h"
#include "engine/SourceLocation.h"

#include <functional>
#include <string>

namespace tessel::app::scene {

class ChangerHooks {
 public:
  struct Home {
    // The home scene's name.
    std::function<std::string()> SceneName;
    // Runs after each change to the home scene.
    std::function<void()> OnChangeHome;
  };

  // The table of hooks; a name registered twice throws engine::RegistryError.
  static engine::Registry<Home>& Homes();
  // The first hook's home scene name; "Top" when no hook is registered.
  static std::string HomeSceneName();
  // Runs every hook's step after a change to the home scene; a step that throws is logged.
  static void RunChangeHome();
};

// Registers a home hook from a static initialiser; a duplicated name stops the program at startup.
struct ChangerHomeRegistration {
  ChangerHomeRegistration(std::string name, ChangerHooks::Home home,
                          engine::SourceLocation where = engine::SourceLocation::Current()) {
    engine::RegisterAtStartup([&] { ChangerHooks::Homes().Add(std::move(name), std::move(home), where); });
  }
};

}  // namespace tessel::app::scene
