// The runner under bad options and files: each is refused before anything runs or is written, and a run
// whose saves fail says so in its exit status.

#include "app/Runner.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using tessel::test::TempFolder;

// Binary mode keeps every byte, so save files can be compared exactly. A file that can't be opened
// reads as an empty string rather than failing, which is why the tests also check that the files
// exist.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct RunResult {
  // In these tests 0 is a run that went well, 1 a run that reached its end with failed saves, and
  // 2 a run refused before it started.
  int code;
  std::string stderrText;
};

// GoogleTest allows one stderr capture at a time, and GetCapturedStderr ends it, so each call
// opens and closes its own capture around a single run.
RunResult RunPlayed(const app::RunOptions& options) {
  ::testing::internal::CaptureStderr();
  int code = app::RunPlay(options);
  return {code, ::testing::internal::GetCapturedStderr()};
}

class RunnerTest : public ::testing::Test {
 protected:
  // Sets a frame count, so a case that wants its length from `seconds` or from the default has to
  // reset `frames` first.
  app::RunOptions Options() const {
    app::RunOptions options;
    options.dataDir = (folder_ / "data").string();
    options.tracePath = (folder_ / "trace").string();
    options.frames = 2;
    return options;
  }
  // GoogleTest builds a new fixture object for each test, so saves left by one test are not found
  // by the next.
  TempFolder folder_;
};

TEST_F(RunnerTest, ARunLengthThatIsNoFrameCountIsRefusedBeforeTheRun) {
  struct Case {
    const char* name;
    std::function<void(app::RunOptions&)> set;
    const char* fragment;
  };
  // The two long runs fail at different checks. Infinity is turned away as a number, while 1e300
  // is finite and non-negative and fails only once it is turned into frames. With a frame time of
  // 1e-300, one second is 1e300 frames, and the message has to name the setting that caused it.
  const Case cases[] = {
      {"--seconds nan", [](auto& o) { o.frames.reset(), o.seconds = std::nan(""); }, "expected a non-negative number"},
      {"--seconds -1", [](auto& o) { o.frames.reset(), o.seconds = -1; }, "expected a non-negative number"},
      {"--seconds inf", [](auto& o) { o.frames.reset(), o.seconds = HUGE_VAL; }, "expected a non-negative number"},
      {"--frames -1", [](auto& o) { o.frames = -1; }, "expected a non-negative number"},
      {"--seconds 1e300", [](auto& o) { o.frames.reset(), o.seconds = 1e300; }, "more than 2147483647 frames"},
      {"a tiny frame time with --seconds",
       [](auto& o) { o.frames.reset(), o.seconds = 1, o.settings = {"frame_time=1e-300"}; }, "frame_time"},
      {"a tiny frame time and the default length",
       [](auto& o) { o.frames.reset(), o.settings = {"frame_time=1e-300"}; }, "frame_time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from fresh options, as each case changes them and would otherwise carry its bad value
    // into the next.
    app::RunOptions options = Options();
    c.set(options);
    RunResult result = RunPlayed(options);
    EXPECT_EQ(result.code, 2);
    EXPECT_NE(result.stderrText.find(c.fragment), std::string::npos) << result.stderrText;
    EXPECT_EQ(result.stderrText.find("179769"), std::string::npos) << result.stderrText;
    // No trace file means the refusal came before the trace was opened. The cases share one
    // folder, so a trace left by one would fail the later ones too.
    EXPECT_FALSE(fs::exists(options.tracePath));
  }
}

TEST_F(RunnerTest, AScriptPathThatNamesAFolderIsAnError) {
  // On Linux a folder can be opened for reading and only the read fails, so without a check of its
  // own it could pass for an empty script.
  fs::create_directories(folder_ / "scripts");
  app::RunOptions options = Options();
  options.scriptPath = (folder_ / "scripts").string();
  RunResult result = RunPlayed(options);
  EXPECT_EQ(result.code, 2);
  EXPECT_NE(result.stderrText.find("is a folder"), std::string::npos) << result.stderrText;
  EXPECT_FALSE(fs::exists(options.tracePath));
}

TEST_F(RunnerTest, ATraceNamingASaveOrSettingsFileIsRefusedAndTheFileKept) {
  // A first run leaves a save pair and stored settings in the data folder.
  app::RunOptions first = Options();
  // Has to succeed, as the files it leaves are what the refused runs are measured against.
  ASSERT_EQ(RunPlayed(first).code, 0);
  const fs::path data = folder_ / "data";
  ASSERT_TRUE(fs::exists(data / "game.bin"));
  for (const char* name : {"system.bin.bak", "game.bin.corrupt", "settings.sqlite"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next run starts.
    std::ofstream(data / name) << "kept";
  }
  const std::string game = ReadText(data / "game.bin");
  const std::string system = ReadText(data / "system.bin");
  // The last path resolves to data/game.bin, so comparing the path strings alone would let it
  // through.
  const fs::path kCases[] = {data / "game.bin", data / "system.bin", data / "system.bin.bak",
                             data / "game.bin.corrupt", data / "settings.sqlite",
                             // the same file by another spelling of its path
                             data / "." / ".." / "data" / "game.bin"};
  for (const fs::path& trace : kCases) {
    SCOPED_TRACE(trace.string());
    app::RunOptions options = Options();
    options.tracePath = trace.string();
    RunResult result = RunPlayed(options);
    EXPECT_EQ(result.code, 2);
    EXPECT_NE(result.stderrText.find("names a file of the data folder"), std::string::npos) << result.stderrText;
  }
  // Compared before the last run below, which is accepted and may write its own saves.
  EXPECT_EQ(ReadText(data / "game.bin"), game);
  EXPECT_EQ(ReadText(data / "system.bin"), system);
  for (const char* name : {"system.bin.bak", "game.bin.corrupt", "settings.sqlite"}) {
    EXPECT_EQ(ReadText(data / name), "kept") << name;
  }
  // A trace beside them under another name is fine.
  app::RunOptions options = Options();
  // The refusal depends on the file named and not on the folder: trace.txt in the same data folder
  // is accepted.
  options.tracePath = (data / "trace.txt").string();
  EXPECT_EQ(RunPlayed(options).code, 0);
}

TEST_F(RunnerTest, AFailedSaveIsReportedOnStandardErrorWithANonZeroStatus) {
  app::RunOptions options = Options();
  // A bad key does not stop the run at the start: the status is 1 and not 2, and the failure shows
  // only when a save is tried.
  options.settings = {std::string(tessel::app::manager::SaveManager::kAesKeySetting) + "=short"};
  RunResult result = RunPlayed(options);
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.stderrText.find("save(s) failed"), std::string::npos) << result.stderrText;
  // The game went on: the run reached its end, and the trace says what failed.
  const std::string trace = ReadText(options.tracePath);
  EXPECT_NE(trace.find("save save failed: save:"), std::string::npos) << trace;
  EXPECT_NE(trace.find("run end frames=2"), std::string::npos) << trace;
  // "short" is the key's value, which must not reach the trace, not even in the message about the
  // failed save.
  EXPECT_EQ(trace.find("short"), std::string::npos) << trace;
}

TEST_F(RunnerTest, ADataFolderNamedByTheConfigurationIsMadeLikeData) {
  app::RunOptions options = Options();
  const fs::path elsewhere = folder_ / "missing" / "deeper";
  // `dataDir` still points at folder_/data, so finding the saves here shows that the setting wins
  // over the option. Neither "missing" nor "deeper" exists yet, so both levels have to be made.
  options.settings = {"data_dir=" + elsewhere.string()};
  RunResult result = RunPlayed(options);
  EXPECT_EQ(result.code, 0) << result.stderrText;
  EXPECT_TRUE(fs::exists(elsewhere / "game.bin"));
  EXPECT_TRUE(fs::exists(elsewhere / "system.bin"));
}

}  // namespace
