#include "core/ChangerHooks.h"

#include "engine/Log.h"

#include <exception>

namespace tessel::app::scene {

engine::Registry<ChangerHooks::Home>& ChangerHooks::Homes() {
  static engine::Registry<Home> homes("changer home hook");
  return homes;
}

std::string ChangerHooks::HomeSceneName() {
  std::string name;
  Homes().ForEach([&](const std::string&, const Home& home) {
    if (name.empty() && home.SceneName) name = home.SceneName();
  });
  return name.empty() ? std::string("Top") : name;
}

void ChangerHooks::RunChangeHome() {
  Homes().ForEach([](const std::string& hookName, const Home& home) {
    if (!home.OnChangeHome) return;
    try {
      home.OnChangeHome();
    } catch (const std::exception& e) {
      engine::Log::Errorf("Changer: home hook {} failed: {}", hookName, e.what());
    } catch (...) {
      engine::Log::Errorf("Changer: home hook {} failed", hookName);
    }
  });
}

}  // namespace tessel::app::scene
