// The script commands of the application's life on the phone:
//
//   pause     the application goes to the background (focus lost, then OnApplicationPause(true))
//   resume    it comes back (OnApplicationPause(false), then focus regained)

#include "app/Script.h"
#include "engine/Engine.h"

#include <memory>

namespace app {
namespace {

class ApplicationStep final : public ScriptStep {
 public:
  explicit ApplicationStep(bool pause) : pause_(pause) {}
  bool Tick(engine::World& world) override {
    engine::Trace::Emit("app", pause_ ? "pause" : "resume");
    if (pause_) {
      world.SendApplicationFocus(false);
      world.SendApplicationPause(true);
    } else {
      world.SendApplicationPause(false);
      world.SendApplicationFocus(true);
    }
    return true;
  }

 private:
  bool pause_;
};

ScriptParser NoArguments(bool pause) {
  return [pause](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<ScriptStep> {
    if (!args.empty()) {
      error = "no arguments";
      return nullptr;
    }
    return std::make_unique<ApplicationStep>(pause);
  };
}

const ScriptCommandRegistration kPause("pause", "pause", NoArguments(true));
const ScriptCommandRegistration kResume("resume", "resume", NoArguments(false));

}  // namespace
}  // namespace app
