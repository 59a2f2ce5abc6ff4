#pragma once
// SceneStackHooks: work of the layers above the core framework that the scene stack runs as each change
// starts, before it loads or goes back (the publisher layer's first-stage analytics, banner and hearts
// steps). Hooks register by name from static initialisers or for a scope (tests) and run in the order of
// their names; without any, a change only moves scenes. A hook that throws is logged and the change goes on.

#include "engine/Registry.h"
#include "engine/SourceLocation.h"

#include <functional>
#include <string>
#include <string_view>

namespace tessel::app::manager {

class SceneStackHooks {
 public:
  // Called with the name of the change's target.
  using ChangeHook = std::function<void(const std::string& name)>;

  // The table of change hooks; a name registered twice throws engine::RegistryError.
  static engine::Registry<ChangeHook>& ChangeHooks();
  // Runs every change hook with `name`.
  static void RunChangeHooks(const std::string& name);
};

// Registers a change hook from a static initialiser; a duplicated name stops the program at startup.
struct SceneChangeHookRegistration {
  SceneChangeHookRegistration(std::string name, SceneStackHooks::ChangeHook hook,
                              engine::SourceLocation where = engine::SourceLocation::Current()) {
    engine::RegisterAtStartup([&] { SceneStackHooks::ChangeHooks().Add(std::move(name), std::move(hook), where); });
  }
};

}  // namespace tessel::app::manager
