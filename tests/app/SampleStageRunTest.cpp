// The first sample stage played through the runner from a first launch: the boot scene routes to Stage101,
// and an input script holds the HUD's buttons to reach the goal or to walk into the pit; the result popups
// open one second later.

#include "app/Runner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class SampleStageRun : public ::testing::Test {
 protected:
  SampleStageRun() : dir_(fs::temp_directory_path() / ("tessel-sample-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~SampleStageRun() override { fs::remove_all(dir_); }

  // Runs a first launch (a fresh data folder) for `seconds` with `script`; returns the trace.
  std::string Play(const std::string& script, double seconds) {
    fs::remove_all(dir_ / "data");
    std::ofstream(dir_ / "script.txt") << script;
    app::RunOptions options;
    options.scene = "Init";
    options.dataDir = (dir_ / "data").string();
    options.scriptPath = (dir_ / "script.txt").string();
    options.tracePath = (dir_ / "trace").string();
    options.seconds = seconds;
    options.seed = 1;
    EXPECT_EQ(app::RunPlay(options), 0);
    std::ifstream in(options.tracePath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The game time of the first trace line holding `fragment`, or -1.
  static double TimeOf(const std::string& trace, const std::string& fragment) {
    size_t at = trace.find(fragment);
    if (at == std::string::npos) return -1;
    size_t start = trace.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    std::istringstream line(trace.substr(start, at - start));
    long frame = 0;
    double time = -1;
    line >> frame >> time;
    return time;
  }

 private:
  fs::path dir_;
};

// The walk starts once the stage has faded in and takes the HUD's input; from the start at x 2 the gap's
// edge is reached after about 2.2 s of walking at 4.5 a second, the goal after about 6 s.
constexpr const char* kPrologue =
    "wait 1.5s                          # the boot routes the first launch to Stage101, which fades in\n";

TEST_F(SampleStageRun, HoldingRightAndJumpingAtTheGapReachesTheGoal) {
  const std::string trace = Play(std::string(kPrologue) +
                                     "hold Canvas/Hud/ButtonRight 7s\n"
                                     "wait 2.15s\n"
                                     "hold Canvas/Hud/ButtonJump 0.2s\n",
                                 10);
  const double loaded = TimeOf(trace, "Stage101");
  const double jump = TimeOf(trace, "clip=Se/Jump");
  const double clear = TimeOf(trace, "clip=Se/VcClear1");
  ASSERT_GE(loaded, 0) << trace;
  EXPECT_GT(jump, loaded) << trace;
  EXPECT_GT(clear, jump + 3) << trace;
  EXPECT_NEAR(TimeOf(trace, "popup open GameClear"), clear + 1, 0.02) << trace;
  EXPECT_EQ(TimeOf(trace, "clip=Se/Die"), -1) << "no death on the way";
}

TEST_F(SampleStageRun, HoldingRightWithoutAJumpEndsInThePit) {
  const std::string trace = Play(std::string(kPrologue) + "hold Canvas/Hud/ButtonRight 4s\n", 7);
  const double die = TimeOf(trace, "clip=Se/Die");
  EXPECT_GT(die, 1.5 + 2) << trace;
  // The game-over relay opens and hands over to the hint popup one second after the death.
  EXPECT_NEAR(TimeOf(trace, "popup open GameOver"), die + 1, 0.02) << trace;
  EXPECT_NEAR(TimeOf(trace, "popup open Hint"), die + 1, 0.02) << trace;
  EXPECT_EQ(TimeOf(trace, "clip=Se/VcClear1"), -1);
  EXPECT_EQ(TimeOf(trace, "clip=Se/Jump"), -1);
}

TEST_F(SampleStageRun, TheSameScriptGivesTheSameTrace) {
  const std::string script = std::string(kPrologue) + "hold Canvas/Hud/ButtonRight 3s\n";
  EXPECT_EQ(Play(script, 5), Play(script, 5));
}

}  // namespace
