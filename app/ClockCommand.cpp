// The script command that moves the device clock, as a player does in the phone's settings, so flows across
// calendar days and a clock set back run in a script:
//
//   clock +6h     six hours on (units s, m, h, d; a sign is required)
//   clock -2h     two hours back
//
// A run whose clock is fixed (tests) moves that clock; otherwise the system clock gets an offset. The trace
// shows each move and the offset so far.

#include "app/Script.h"
#include "app/ShiftedClock.h"
#include "engine/Engine.h"
#include "platform/FixedClock.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace app {
namespace {

// About a hundred years either way: far past any flow the game has, well inside the calendar.
constexpr double kMaxMoveSeconds = 100.0 * 366 * 86400;

bool ParseClockMove(const std::string& text, double& seconds) {
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return false;
  double unit = 0;
  switch (text.back()) {
    case 's': unit = 1; break;
    case 'm': unit = 60; break;
    case 'h': unit = 3600; break;
    case 'd': unit = 86400; break;
    default: return false;
  }
  const char* begin = text.data() + 1;
  const char* end = text.data() + text.size() - 1;
  double value = 0;
  auto [stop, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || stop != end || !(value >= 0) || value * unit > kMaxMoveSeconds) return false;
  seconds = (text[0] == '-' ? -value : value) * unit;
  return true;
}

class MoveClock final : public ScriptStep {
 public:
  MoveClock(std::string text, double seconds) : text_(std::move(text)), seconds_(seconds) {}
  bool Tick(engine::World&) override {
    platform::Clock& clock = platform::Clock::Instance();
    if (auto* fixed = dynamic_cast<platform::FixedClock*>(&clock)) {
      fixed->Advance(seconds_);
    } else if (auto* shifted = dynamic_cast<ShiftedClock*>(&clock)) {
      shifted->Move(seconds_);
    } else {
      platform::Clock::SetInstance(std::make_unique<ShiftedClock>(seconds_));
    }
    Total() += seconds_;
    engine::Trace::Emit("clock", fmt::format("move {} offset={:+}s", text_, Total()));
    return true;
  }

 private:
  // The moves of this run so far; a new World starts the clock, and so the count, afresh.
  static double& Total() {
    struct Moves : engine::WorldService {
      double seconds = 0;
    };
    return engine::World::Current().Service<Moves>().seconds;
  }

  std::string text_;
  double seconds_;
};

const ScriptCommandRegistration kClock(
    "clock", "clock +<n>s|m|h|d | clock -<n>s|m|h|d",
    [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<ScriptStep> {
      double seconds = 0;
      if (args.size() != 1 || !ParseClockMove(args[0], seconds)) {
        error = "a signed move of the device clock such as +6h, +1d or -2h (at most 100 years)";
        return nullptr;
      }
      return std::make_unique<MoveClock>(args[0], seconds);
    });

}  // namespace
}  // namespace app
