/*
 * Checks the input script from its text to a whole run. Durations become frame counts at a given
 * frame time, so the same text can parse at one frame time and be refused at another. Parsing
 * gives either a complete script or null with an error that names the line. A parsed script is
 * then driven by calling BeforeFrame ahead of each world step until it is done. The runner tests
 * do the same through files in a temporary folder and judge a run by its exit code, its trace and
 * the settings it leaves.
 */
#include "app/Runner.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(Script, ReadsDurationsInSecondsAndFrames) {
  struct Case {
    const char* text;
    bool ok;
    int frames;
  };
  // A unit is required, and frames must be whole: "10" and "1.5f" are refused, while "0.5s" at
  // 1/60 s gives 30. 40000000 s would be 2.4 billion frames, past the 2147483647 an int holds.
  const Case cases[] = {{"30f", true, 30}, {"0.5s", true, 30}, {"1s", true, 60}, {"0f", true, 0},
                        {"1.5f", false, 0}, {"-1s", false, 0},  {"s", false, 0}, {"10", false, 0},
                        {"2m", false, 0},  {"abcs", false, 0},
                        // The largest count an int holds, and past it: no silent wrap or skip.
                        {"2147483647f", true, 2147483647}, {"2147483648f", false, 0}, {"3000000000f", false, 0},
                        {"40000000s", false, 0}, {"1e300s", false, 0}};
  for (const Case& c : cases) {
    int frames = -1;
    EXPECT_EQ(app::ParseDuration(c.text, 1.0 / 60.0, frames), c.ok) << c.text;
    // On a refusal only the return value is checked, so nothing here fixes what `frames` holds
    // then.
    if (c.ok) {
      EXPECT_EQ(frames, c.frames) << c.text;
    }
  }
}

TEST(Script, ABadLineIsAnErrorWithItsNumberAndNothingIsKept) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  const Case cases[] = {
      {"wait 1s\n# fine\njump 3\n", "play.txt:3: unknown command 'jump'"},
      {"wait\n", "play.txt:1: expected"},
      {"\n\nwait 1s 2s\n", "play.txt:3:"},
      {"wait 1x # comment\n", "play.txt:1:"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(app::Script::Parse(c.text, "play.txt", error), nullptr) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
}

TEST(Script, ADurationPastAnIntOfFramesIsAnErrorOfItsLineAtTheRunsFrameTime) {
  struct Case {
    const char* text;
    double frameTime;
    const char* fragment;  // null: the script parses
  };
  // 3000000000f is too long at whatever frame time, while the durations in seconds depend on it:
  // 40,000,000 s at 1/60 s are 2.4 billion frames.
  const Case cases[] = {
      {"wait 1s\nwait 3000000000f\n", 1.0 / 60, "play.txt:2: expected"},
      {"wait 40000000s\n", 1.0 / 60, "play.txt:1: expected"},
      {"# keys\nhold Space 40000000s\n", 1.0 / 60, "play.txt:2: expected"},
      // 4,000,000 s are 240 million frames at 1/60 s, but 2.4 billion at 1/600 s.
      {"wait 4000000s\nhold Space 4000000s\n", 1.0 / 60, nullptr},
      {"wait 4000000s\n", 1.0 / 600, "play.txt:1: expected"},
      {"wait 1s\nhold Space 4000000s\n", 1.0 / 600, "play.txt:2: expected"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto script = app::Script::Parse(c.text, "play.txt", error, c.frameTime);
    if (!c.fragment) {
      EXPECT_NE(script, nullptr) << c.text << error;
      continue;
    }
    EXPECT_EQ(script, nullptr) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    EXPECT_NE(error.find("2147483647 frames"), std::string::npos) << error;
  }
  // The frame time of one parse does not leak into the next.
  std::string error;
  // The frame time is left out here. The same text was refused at 1/600 s above, so it parses only
  // if the default applies and not the last value passed.
  EXPECT_NE(app::Script::Parse("wait 4000000s\n", "play.txt", error), nullptr) << error;
}

// The waits add up: 3 frames, then 0.05 s at 1/60 s, which is 3 more, so 6 steps in all.
TEST(Script, WaitsHoldTheFollowingCommandsForTheirFrames) {
  std::string error;
  auto script = app::Script::Parse("wait 3f\n  # a comment\nwait 0.05s\n", "s", error);
  ASSERT_NE(script, nullptr) << error;
  engine::World world;
  int frames = 0;
  while (!script->Done()) {
    script->BeforeFrame(world);
    // BeforeFrame can itself finish the script, so Done is asked again before the step; without
    // this a seventh frame would be counted.
    if (script->Done()) break;
    world.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 6);
}

// A missing file reads as empty, so two missing traces would compare equal; the searches for known
// lines in the first trace rule that out.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Runner, SameSceneSeedAndScriptGiveTheSameTrace) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side apart. The folder is cleared first
  // because a failed ASSERT leaves the test before its own clean-up.
  fs::path dir = fs::temp_directory_path() / ("tessel-runner-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << "wait 10f\nwait 0.1s\n";
  std::string traces[2];
  for (int run = 0; run < 2; ++run) {
    app::RunOptions options;
    // Each run gets its own data folder, so the second also starts without saves. Sharing one
    // would let the first run's saves change the second trace.
    options.dataDir = (dir / ("data" + std::to_string(run))).string();
    options.scriptPath = (dir / "script.txt").string();
    options.seed = 7;
    options.tracePath = (dir / ("trace" + std::to_string(run))).string();
    ASSERT_EQ(app::RunPlay(options), 0);
    traces[run] = ReadFile(options.tracePath);
  }
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_NE(traces[0].find("scene load Init"), std::string::npos);
  // The script's waits take 10 + 6 = 16 frames. Neither `frames` nor `seconds` is set, so the rest
  // comes from the runner's default length.
  EXPECT_NE(traces[0].find("run end frames=77"), std::string::npos) << traces[0];
  fs::remove_all(dir);
}

TEST(Runner, RefusesAnUnknownSceneAndABadScriptBeforeRunning) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tessel-runner-bad-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "bad.txt") << "wait 1s\nfly away\n";
  app::RunOptions options;
  options.dataDir = dir.string();
  options.tracePath = (dir / "trace").string();
  options.scene = "NoSuchScene";
  EXPECT_EQ(app::RunPlay(options), 2);
  // A valid scene again, so the second refusal can come only from the script, whose second line is
  // no command.
  options.scene = "Init";
  options.scriptPath = (dir / "bad.txt").string();
  EXPECT_EQ(app::RunPlay(options), 2);
  EXPECT_FALSE(fs::exists(dir / "trace"));
  fs::remove_all(dir);
}

// Sets a stored setting as it wakes and never saves it.
class UnsavedSetting : public engine::MonoBehaviour {
  TESSEL_COMPONENT(UnsavedSetting, engine::MonoBehaviour)

 public:
  void Awake() override { platform::SettingsStore::Instance().SetInt("Probe", 7); }
};
TESSEL_REGISTER(UnsavedSetting)

const engine::SceneRegistration kUnsavedSettingScene("UnsavedSetting", -1, [](engine::Scene&) {
  engine::GameObject::Create("Probe")->AddComponent<UnsavedSetting>();
});

TEST(Runner, TheEndOfARunWritesTheStoredSettings) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tessel-runner-quit-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  app::RunOptions options;
  options.dataDir = dir.string();
  options.tracePath = (dir / "trace").string();
  options.scene = "UnsavedSetting";
  // One frame is enough, as the value is set when the component wakes.
  options.frames = 1;
  ASSERT_EQ(app::RunPlay(options), 0);

  // The setting is read after RunPlay has returned, with a world of the test's own, so the value
  // has to outlast the run that set it.
  engine::World world;
  EXPECT_EQ(platform::SettingsStore::Instance().GetInt("Probe"), 7);
  fs::remove_all(dir);
}

}  // namespace
