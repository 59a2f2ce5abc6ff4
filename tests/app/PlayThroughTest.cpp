// The main road played through the runner, as `make play` plays it: a first launch from the boot scene into
// the first stage, its clear and Next into the second stage, then home; a death, a retry and the clear; a
// later launch from the home screen into a stage by its cell. Each run has a fixed seed and pins the hash of
// its whole trace, so any change of behaviour shows; the key lines are checked in order first, so that a
// failure says what changed. A kill during the clear's save loses at most that save.

#include "app/Runner.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "platform/FailingFileOps.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TraceText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessel::app::manager::SaveManager;

fs::path PlayScript(const char* name) { return fs::path(TESSEL_SOURCE_DIR) / "app" / "play" / name; }

// What a test puts under the files service of the next run's World; empty for the real files.
std::function<std::unique_ptr<platform::FileOps>()>& NextRunFileOps() {
  static std::function<std::unique_ptr<platform::FileOps>()> make;
  return make;
}
const engine::WorldStartHook kInjectFileOps([] {
  if (engine::World::CurrentOrNull() && NextRunFileOps()) {
    platform::Files::SetInstance(std::make_unique<platform::Files>(NextRunFileOps()()));
  }
});

// Hands every operation to FailingFileOps, and arms it with `FailAt(n, Kill)` at the first operation made
// in frame `frame`: the process dies at the n-th file operation of that frame.
class KillInFrame final : public platform::FileOps {
 public:
  KillInFrame(int frame, int n) : frame_(frame), n_(n) {}
  // Operations made in `frame_` so far (with n 0, nothing fails and this counts them).
  int InFrame() const { return inFrame_; }

  std::error_code OpenWrite(const fs::path& p, Handle& out) override { return Step().OpenWrite(p, out); }
  std::error_code OpenRead(const fs::path& p, Handle& out) override { return Step().OpenRead(p, out); }
  std::error_code OpenFolder(const fs::path& p, Handle& out) override { return Step().OpenFolder(p, out); }
  std::error_code Write(Handle h, const std::byte* d, std::size_t s, std::size_t& w) override {
    return Step().Write(h, d, s, w);
  }
  std::error_code Read(Handle h, std::byte* d, std::size_t s, std::size_t& r) override {
    return Step().Read(h, d, s, r);
  }
  std::error_code Sync(Handle h) override { return Step().Sync(h); }
  std::error_code Close(Handle h) override { return Step().Close(h); }
  std::error_code Rename(const fs::path& from, const fs::path& to) override { return Step().Rename(from, to); }
  std::error_code Remove(const fs::path& p) override { return Step().Remove(p); }

 private:
  platform::FailingFileOps& Step() {
    if (engine::Time::FrameCount() == frame_) {
      if (inFrame_++ == 0 && n_ > 0) ops_.FailAt(n_, platform::FailingFileOps::Mode::Kill);
    }
    return ops_;
  }
  platform::FailingFileOps ops_;
  int frame_;
  int n_;
  int inFrame_ = 0;
};

// The records of one stage as the save folder holds them.
struct SavedStage {
  bool IsRelease = false;
  bool IsClear = false;
  bool IsEnter = false;
};

struct Saved {
  bool IsOpning = false;
  std::vector<SavedStage> Stages;  // 101 to 105
};

class PlayThrough : public ::testing::Test {
 protected:
  ~PlayThrough() override {
    NextRunFileOps() = nullptr;
    engine::Config::ClearValues();
  }

  // Plays `script` with seed 1 over this test's data folder (the boot scene unless told); returns the trace.
  std::string Play(const fs::path& script, int expectedStatus = 0, const std::string& scene = "Init") {
    const fs::path scriptPath = script.is_absolute() ? script : dir_ / script;
    app::RunOptions options;
    options.scene = scene;
    options.dataDir = Data().string();
    options.scriptPath = scriptPath.string();
    options.seed = 1;
    options.tracePath = (dir_ / ("trace-" + std::to_string(runs_++))).string();
    EXPECT_EQ(app::RunPlay(options), expectedStatus) << scriptPath;
    return tessel::test::ReadText(options.tracePath);
  }

  // Writes a script into the test folder; returns its name.
  fs::path Script(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return name;
  }

  // The save as a new launch loads it.
  Saved Load() {
    engine::Config::Set(engine::Config::kDataDir, Data().string());
    engine::Config::Set(engine::Config::kFilesDir, (Data() / "files").string());
    Saved saved;
    {
      engine::World world;
      auto* manager = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
      saved.IsOpning = manager->Config().IsOpning;
      for (int no = 101; no <= 105; ++no) {
        const auto& stage = manager->Game().Stage.at(static_cast<std::size_t>(no));
        saved.Stages.push_back({stage.IsRelease, stage.IsClear, stage.IsEnter});
      }
    }
    engine::Config::ClearValues();
    return saved;
  }

  fs::path Data() const { return dir_ / "data"; }
  void FreshInstall() { fs::remove_all(Data()); }

  // Each fragment is found on a line after the previous one's; the first one missing fails the test with
  // the fragments found so far.
  static void ExpectInOrder(const std::string& trace, const std::vector<std::string>& fragments) {
    std::size_t at = 0;
    for (const std::string& fragment : fragments) {
      const std::size_t found = trace.find(fragment, at);
      if (found == std::string::npos) {
        ADD_FAILURE() << "missing, after what came before it: " << fragment << "\n" << trace;
        return;
      }
      at = found + fragment.size();
    }
  }

  static int Count(const std::string& trace, const std::string& fragment) {
    int n = 0;
    for (std::size_t at = trace.find(fragment); at != std::string::npos; at = trace.find(fragment, at + 1)) ++n;
    return n;
  }

  static void ExpectHash(const std::string& trace, std::uint64_t pinned) {
    EXPECT_EQ(tessel::test::TraceHash(trace), pinned)
        << std::hex << "actual 0x" << tessel::test::TraceHash(trace) << "\n" << trace;
  }

 private:
  tessel::test::TempFolder dir_;
  int runs_ = 0;
};

// The lines of a first launch up to the clear of the first stage.
const std::vector<std::string> kFirstLaunchToClear = {
    "scene load Init mode=single",
    "stack change Stage101 single",
    "analytics pelago event(\"User_Processes\", \"level_1_1\", \"AllUser\", \"\")",
    "scene unload Init",
    "scene load Stage101 mode=single",
    "stack Showed Stage101",
    "sound play clip=Se/Jump",
    "sound play clip=Se/VcClear1",
    "popup open GameClear Stage/Canvas/GameClear",
    "analytics pelago event(\"User_Processes\", \"level_1_1\", \"success\", \"\")",
    "save write",
};

TEST_F(PlayThrough, AFirstLaunchGoesFromTheBootIntoTheFirstStageClearsItAndGoesOnByNextAndHome) {
  const std::string trace = Play(PlayScript("first-launch.txt"));
  std::vector<std::string> road = kFirstLaunchToClear;
  road.insert(road.end(), {
                              "ui click Stage/Canvas/GameClear/Root/Window/ButtonNext",
                              "stack change Stage102 single",
                              "scene load Stage102 mode=single",
                              "stack Showed Stage102",
                              "ui click Stage/Canvas/Hud/ButtonHome",
                              "sound play clip=Se/Decide",
                              "stack change Top_D single",
                              "scene load Top_D mode=single",
                              "sound play clip=Bgm/Top",
                              "stack Showed Top_D",
                          });
  ExpectInOrder(trace, road);
  EXPECT_EQ(trace.find(" log error "), std::string::npos) << trace;
  EXPECT_EQ(trace.find("clip=Se/Die"), std::string::npos) << "no death on the way";

  // The first stage is cleared and the next three are released; the second was entered.
  const Saved saved = Load();
  EXPECT_TRUE(saved.IsOpning);
  EXPECT_TRUE(saved.Stages[0].IsClear);
  EXPECT_TRUE(saved.Stages[1].IsEnter);
  EXPECT_FALSE(saved.Stages[1].IsClear);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(saved.Stages[static_cast<std::size_t>(i)].IsRelease) << 101 + i;
  ExpectHash(trace, 0x512819f28cd804eaull);
}

TEST_F(PlayThrough, ADeathInThePitLeadsToTheHintPopupWhoseRetryReplaysTheStageToItsClear) {
  const std::string trace = Play(Script("die-retry-clear.txt",
                                        "wait 1.5s\n"
                                        "hold Canvas/Hud/ButtonRight 4s     # no jump: into the pit\n"
                                        "wait 6s\n"
                                        "click Canvas/Hint/Root/Window/ButtonRetry\n"
                                        "wait 1.5s\n"
                                        "hold Canvas/Hud/ButtonRight 6.2s\n"
                                        "wait 2.15s\n"
                                        "hold Canvas/Hud/ButtonJump 0.2s\n"
                                        "wait 6s\n"));
  ExpectInOrder(trace, {
                           "scene load Stage101 mode=single",
                           "sound play clip=Se/Die",
                           "popup open GameOver",
                           "popup open Hint",
                           "ui click Stage/Canvas/Hint/Root/Window/ButtonRetry",
                           "stack reload Stage101",
                           "scene load Stage101 mode=single",
                           "sound play clip=Se/Jump",
                           "sound play clip=Se/VcClear1",
                           "popup open GameClear Stage/Canvas/GameClear",
                           "save write",
                       });
  EXPECT_EQ(trace.find(" log error "), std::string::npos) << trace;
  EXPECT_EQ(Count(trace, "scene load Stage101 "), 2) << "one retry tap reloads the stage once";
  const Saved saved = Load();
  EXPECT_TRUE(saved.Stages[0].IsClear);
  EXPECT_TRUE(saved.Stages[1].IsRelease);
  ExpectHash(trace, 0x2f019ea454b3920dull);
}

TEST_F(PlayThrough, ALaterLaunchGoesToTheHomeScreenAndIntoAStageFromItsCellToTheGoal) {
  Play(PlayScript("first-launch.txt"));
  const std::string trace = Play(PlayScript("later-launch.txt"));
  ExpectInOrder(trace, {
                           "save load ok",
                           "stack change Top_D single",
                           "scene load Top_D mode=single",
                           "stack Showed Top_D",
                           "ui click Top_D/Canvas/ScrollView/Viewport/Content/StageCell(Clone)",
                           "sound play clip=Se/Decide",
                           "stack change Stage102 single",
                           "analytics pelago event(\"User_Processes\", \"level_1_2\", \"AllUser\", \"\")",
                           "scene load Stage102 mode=single",
                           "sound play clip=Se/VcClear1",
                           "popup open GameClear Stage/Canvas/GameClear",
                           "analytics pelago event(\"User_Processes\", \"level_1_2\", \"success\", \"\")",
                           "save write",
                       });
  EXPECT_EQ(trace.find("stack change Stage101"), std::string::npos) << "a later launch is not routed into a stage";
  EXPECT_EQ(trace.find(" log error "), std::string::npos) << trace;
  const Saved saved = Load();
  EXPECT_TRUE(saved.Stages[0].IsClear);
  EXPECT_TRUE(saved.Stages[1].IsClear);
  EXPECT_TRUE(saved.Stages[4].IsRelease);
  ExpectHash(trace, 0xdae006ac16ec1b77ull);
}

// The clear's save is cut at each of its file operations in turn, as if the process died there. The next
// launch finds either that save or the one before it (the first stage entered, not cleared), never the
// defaults nor a damaged save, and routes home as a later launch.
TEST_F(PlayThrough, AKillDuringTheClearsSaveLosesAtMostThatSave) {
  const std::string clean = Play(PlayScript("first-launch.txt"));
  const std::size_t popup = clean.find("popup open GameClear");
  const long clearFrame = tessel::test::FrameOfLineAt(clean, clean.find("save write", popup));
  ASSERT_GT(clearFrame, 0) << clean;
  ASSERT_EQ(tessel::test::FrameOfLineAt(clean, popup), clearFrame) << "the clear saves as its popup opens";

  FreshInstall();
  KillInFrame* counter = nullptr;
  NextRunFileOps() = [&] {
    auto ops = std::make_unique<KillInFrame>(static_cast<int>(clearFrame), 0);
    counter = ops.get();
    return ops;
  };
  Play(PlayScript("first-launch.txt"));
  const int operations = counter->InFrame();
  ASSERT_GE(operations, 10) << "the clear's save writes, flushes and renames two files";

  bool sawOld = false;
  bool sawNew = false;
  for (int n = 1; n <= operations; ++n) {
    SCOPED_TRACE(::testing::Message() << "killed at file operation " << n << " of the clear's save");
    FreshInstall();
    NextRunFileOps() = [&] { return std::make_unique<KillInFrame>(static_cast<int>(clearFrame), n); };
    const std::string killed = Play(PlayScript("first-launch.txt"), 1);
    NextRunFileOps() = nullptr;
    EXPECT_NE(killed.find("save failed"), std::string::npos) << killed;

    const std::string next = Play(Script("relaunch.txt", "wait 10f\n"));
    EXPECT_EQ(next.find("ファイル破損"), std::string::npos) << next;
    EXPECT_NE(next.find("stack change Top_D single"), std::string::npos) << next;
    const Saved saved = Load();
    EXPECT_TRUE(saved.IsOpning);
    EXPECT_TRUE(saved.Stages[0].IsEnter);
    if (saved.Stages[0].IsClear) {
      sawNew = true;
      EXPECT_TRUE(saved.Stages[1].IsRelease && saved.Stages[3].IsRelease) << "the clear's save is whole";
    } else {
      sawOld = true;
      EXPECT_FALSE(saved.Stages[3].IsRelease) << "nothing of the clear's save without its clear";
    }
  }
  // Early cuts keep the save before the clear, the cut after the new pair is in place keeps the clear.
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

}  // namespace
