// The script command that moves the device clock.

#include "app/Script.h"
#include "app/ShiftedClock.h"
#include "engine/Engine.h"
#include "platform/FixedClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ClockCommand, MovesAFixedClockForwardAndBackAndTracesEachMove) {
  std::string error;
  // The wait splits the script in two: the first two moves run in one BeforeFrame call, the other
  // three only after a frame has passed.
  auto script = app::Script::Parse("clock +6h\nclock +1d\nwait 1f\nclock -2h\nclock +90m\nclock -30s\n", "s", error);
  ASSERT_NE(script, nullptr) << error;
  engine::World world;
  const platform::DateTime start = *platform::DateTime::FromParts(2020, 1, 1);
  platform::Clock::SetInstance(std::make_unique<platform::FixedClock>(start));
  std::vector<std::string> moves;
  engine::Trace::SetSink([&](const engine::TraceEvent& e) {
    if (e.kind == "clock") moves.push_back(std::to_string(e.frame) + " " + std::string(e.fields));
  });
  script->BeforeFrame(world);
  // Both moves add up within one frame: 6 h + 24 h = 30 h.
  EXPECT_EQ(platform::Clock::Instance().UtcNow(), start.AddSeconds(30 * 3600));
  world.Step();
  script->BeforeFrame(world);
  // The sink holds `moves` by reference, so it is taken off before that vector goes out of scope.
  engine::Trace::SetSink(nullptr);
  EXPECT_EQ(platform::Clock::Instance().UtcNow(), start.AddSeconds(28 * 3600 + 90 * 60 - 30));
  // Each line carries the frame, the move as written and the running total, not the size of the
  // move: 108000 - 7200 = 100800, then + 5400 = 106200, then - 30 = 106170.
  const std::vector<std::string> expected = {"0 move +6h offset=+21600s", "0 move +1d offset=+108000s",
                                             "1 move -2h offset=+100800s", "1 move +90m offset=+106200s",
                                             "1 move -30s offset=+106170s"};
  EXPECT_EQ(moves, expected);
}

TEST(ClockCommand, TheSystemClockGetsAnOffset) {
  std::string error;
  auto script = app::Script::Parse("clock -2h\nclock +1d\n", "s", error);
  ASSERT_NE(script, nullptr) << error;
  engine::World world;
  script->BeforeFrame(world);
  // The pointer form of the cast gives null for another clock type, which the assertion reports.
  // The offset is the sum of both moves: -2 h + 24 h = 22 h.
  auto* shifted = dynamic_cast<app::ShiftedClock*>(&platform::Clock::Instance());
  ASSERT_NE(shifted, nullptr);
  EXPECT_EQ(shifted->Offset(), 22 * 3600);
}

TEST(ClockCommand, ABadMoveIsAnErrorOfItsLine) {
  // In turn: no argument, no sign, no unit, no number, an unknown unit, a second sign, a number
  // that is not finite, a move that is too large, and one argument too many.
  for (const char* line : {"clock", "clock 6h", "clock +6", "clock +h", "clock +6y", "clock +-6h", "clock +nanh",
                           "clock +40000d", "clock +1h +2h"}) {
    std::string error;
    EXPECT_EQ(app::Script::Parse(std::string("wait 1f\n") + line + "\n", "s", error), nullptr) << line;
    EXPECT_NE(error.find("s:2: expected"), std::string::npos) << line << ": " << error;
  }
}

}  // namespace
