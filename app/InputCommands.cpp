// The input commands of the runner's script: touches at screen pixels, clicks on objects by path, holds
// of keys and objects.
//
//   tap 540 1600              a touch down this frame and up the next (finger 0)
//   press 100 200 [finger]    a finger goes down (finger 0..9, 0 by default)
//   move 300 200 [finger]     it moves
//   release [finger]          it lifts
//   click Canvas/Hud/Retry    a tap on the centre of the active object at that path
//   hold ButtonRight 2s       a touch held on the object for 2 s, or a key ("Space", "LeftArrow") held
//
// Holds run alongside the following commands (hold right and tap jump); each takes a finger of its own
// from 1 up. A click or hold whose object is not there when its turn comes is logged as an error and
// the script goes on.

#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransformUtility.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace app {
namespace {

using engine::Vector2;

bool ParseFloat(const std::string& text, float& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseFinger(const std::string& text, int& finger) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), finger);
  return ec == std::errc() && end == text.data() + text.size() && finger >= 0 &&
         finger < engine::InputSystem::kMaxTouches;
}

// A step that acts once, at its turn.
class Once final : public ScriptStep {
 public:
  explicit Once(std::function<void(engine::World&)> action) : action_(std::move(action)) {}
  bool Tick(engine::World& world) override {
    action_(world);
    return true;
  }

 private:
  std::function<void(engine::World&)> action_;
};

// Holds in progress: each ends after its frames, at the end of a frame, so the release lands in the
// next one.
class Holds final : public engine::WorldService {
 public:
  Holds() : world_(engine::World::Current()) {
    ticker_ = world_.AddTicker(engine::FramePhase::EndOfFrame, [this] { Tick(); });
  }
  ~Holds() override { world_.RemoveTicker(ticker_); }
  static Holds& Get() { return engine::World::Current().Service<Holds>(); }

  // The lowest finger from 1 that no hold uses.
  int FreeFinger() const {
    for (int f = 1; f < engine::InputSystem::kMaxTouches; ++f) {
      bool used = false;
      for (const Hold& h : holds_) used = used || h.finger == f;
      if (!used) return f;
    }
    return -1;
  }
  void Add(int frames, int finger, std::function<void()> release) {
    holds_.push_back({frames, finger, std::move(release)});
  }

 private:
  struct Hold {
    int framesLeft;
    int finger;  // -1 for a key
    std::function<void()> release;
  };
  void Tick() {
    for (size_t i = 0; i < holds_.size();) {
      if (--holds_[i].framesLeft <= 0) {
        auto release = std::move(holds_[i].release);
        holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(i));
        release();
      } else {
        ++i;
      }
    }
  }

  engine::World& world_;
  int ticker_ = 0;
  std::vector<Hold> holds_;
};

// The screen point of the active object at `path`; false (logged) when there is none to press.
bool ScreenPointOfPath(const std::string& command, const std::string& path, Vector2& screen) {
  engine::GameObject* go = engine::GameObject::Find(path);
  if (!go) {
    engine::Log::Errorf("script: {}: no active object at '{}'", command, path);
    return false;
  }
  if (!engine::RectTransformUtility::ScreenPointOf(*go, screen)) {
    engine::Log::Errorf("script: {}: '{}' is not on screen (no camera sees it)", command, path);
    return false;
  }
  return true;
}

std::unique_ptr<ScriptStep> ParseTouch(const std::vector<std::string>& args, std::string& error, bool tap) {
  float x = 0, y = 0;
  int finger = 0;
  bool ok = (args.size() == 2 || (!tap && args.size() == 3)) && ParseFloat(args[0], x) && ParseFloat(args[1], y) &&
            (args.size() < 3 || ParseFinger(args[2], finger));
  if (!ok) {
    error = tap ? "x and y in screen pixels" : "x and y in screen pixels, then an optional finger 0-9";
    return nullptr;
  }
  return std::make_unique<Once>([=](engine::World&) {
    auto& input = engine::InputSystem::Get();
    if (tap) {
      input.Tap({x, y}, finger);
    } else {
      input.Press({x, y}, finger);
    }
  });
}

const ScriptCommandRegistration kTap("tap", "tap <x> <y>",
                                     [](const std::vector<std::string>& args, std::string& error) {
                                       return ParseTouch(args, error, true);
                                     });

const ScriptCommandRegistration kPress("press", "press <x> <y> [finger]",
                                       [](const std::vector<std::string>& args, std::string& error) {
                                         return ParseTouch(args, error, false);
                                       });

const ScriptCommandRegistration kMove(
    "move", "move <x> <y> [finger]",
    [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<ScriptStep> {
      float x = 0, y = 0;
      int finger = 0;
      if ((args.size() != 2 && args.size() != 3) || !ParseFloat(args[0], x) || !ParseFloat(args[1], y) ||
          (args.size() == 3 && !ParseFinger(args[2], finger))) {
        error = "x and y in screen pixels, then an optional finger 0-9";
        return nullptr;
      }
      return std::make_unique<Once>([=](engine::World&) { engine::InputSystem::Get().Move({x, y}, finger); });
    });

const ScriptCommandRegistration kRelease(
    "release", "release [finger]",
    [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<ScriptStep> {
      int finger = 0;
      if (args.size() > 1 || (args.size() == 1 && !ParseFinger(args[0], finger))) {
        error = "an optional finger 0-9";
        return nullptr;
      }
      return std::make_unique<Once>([=](engine::World&) { engine::InputSystem::Get().Release(finger); });
    });

const ScriptCommandRegistration kClick(
    "click", "click <object path>",
    [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<ScriptStep> {
      if (args.size() != 1) {
        error = "one object path such as Canvas/Hud/ButtonRetry";
        return nullptr;
      }
      std::string path = args[0];
      return std::make_unique<Once>([path](engine::World&) {
        Vector2 screen;
        if (ScreenPointOfPath("click", path, screen)) engine::InputSystem::Get().Tap(screen);
      });
    });

const ScriptCommandRegistration kHold(
    "hold", "hold <key name | object path> <seconds>s|<frames>f",
    [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<ScriptStep> {
      int frames = 0;
      if (args.size() != 2 || !ParseDuration(args[1], ScriptCommands::FrameTime(), frames)) {
        error = "a key name or an object path, then a duration such as 2s or 30f, of at most " +
                std::to_string(std::numeric_limits<int>::max()) + " frames";
        return nullptr;
      }
      std::string target = args[0];
      std::string duration = args[1];
      engine::KeyCode key = engine::KeyCodeFromName(target);
      return std::make_unique<Once>([=](engine::World& world) {
        int holdFrames = 0;
        if (!ParseDuration(duration, world.FrameTime(), holdFrames)) {
          // Only a frame time changed after the parse gets here.
          engine::Log::Errorf("script: hold {}: more frames than a hold can keep at {} s a frame", duration,
                              world.FrameTime());
        }
        auto& input = engine::InputSystem::Get();
        Holds& holds = Holds::Get();
        if (key != engine::KeyCode::None) {
          input.KeyDown(key);
          holds.Add(holdFrames, -1, [key] { engine::InputSystem::Get().KeyUp(key); });
          return;
        }
        Vector2 screen;
        if (!ScreenPointOfPath("hold", target, screen)) return;
        int finger = holds.FreeFinger();
        if (finger < 0) {
          engine::Log::Errorf("script: hold: every finger is already holding something");
          return;
        }
        input.Press(screen, finger);
        holds.Add(holdFrames, finger, [finger] { engine::InputSystem::Get().Release(finger); });
      });
    });

}  // namespace
}  // namespace app
