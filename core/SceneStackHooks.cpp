#include "core/SceneStackHooks.h"

#include "engine/Log.h"

#include <exception>

namespace tessel::app::manager {

engine::Registry<SceneStackHooks::ChangeHook>& SceneStackHooks::ChangeHooks() {
  static engine::Registry<ChangeHook> hooks("scene change hook");
  return hooks;
}

void SceneStackHooks::RunChangeHooks(const std::string& name) {
  ChangeHooks().ForEach([&](const std::string& hookName, const ChangeHook& hook) {
    try {
      hook(name);
    } catch (const std::exception& e) {
      engine::Log::Errorf("SceneManager: change hook {} failed for {}: {}", hookName, name, e.what());
    } catch (...) {
      engine::Log::Errorf("SceneManager: change hook {} failed for {}", hookName, name);
    }
  });
}

}  // namespace tessel::app::manager
