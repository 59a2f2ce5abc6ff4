/*
 * Tests the script's pause and resume commands and the runner's seeding. The first tests parse
 * short scripts, and one steps a world with them while a probe component and a trace sink record
 * what arrives. The last test plays a small registered scene several times and compares the trace
 * files.
 */
#include "app/Runner.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "platform/Guid.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Points at the running test's list; while it is null the probe records nothing.
std::vector<std::string>* gHeard = nullptr;

class ApplicationProbe : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ApplicationProbe, engine::MonoBehaviour)

 public:
  void OnApplicationPause(bool paused) override {
    if (gHeard) gHeard->push_back(fmt::format("{} pause {}", engine::Time::FrameCount(), paused));
  }
  void OnApplicationFocus(bool focused) override {
    if (gHeard) gHeard->push_back(fmt::format("{} focus {}", engine::Time::FrameCount(), focused));
  }
};
TESSEL_REGISTER(ApplicationProbe, "test")

TEST(ApplicationCommands, PauseAndResumeSendTheApplicationToTheBackgroundAndBack) {
  std::string error;
  auto script = app::Script::Parse("wait 2f\npause\nwait 3f\nresume\n", "s", error);
  ASSERT_NE(script, nullptr) << error;
  std::vector<std::string> heard, trace;
  gHeard = &heard;
  engine::Trace::SetSink([&](const engine::TraceEvent& e) {
    if (e.kind == "app") trace.push_back(std::string(e.fields));
  });
  {
    // The world lives in an inner scope, so it is gone before the sink and `gHeard` are cleared
    // and its teardown still finds live vectors.
    engine::World world;
    engine::GameObject::Create("probe")->AddComponent<ApplicationProbe>();
    for (int i = 0; i < 8; ++i) {
      script->BeforeFrame(world);
      world.Step();
    }
  }
  // The sink refers to a local vector, so it must be removed before the test returns.
  engine::Trace::SetSink(nullptr);
  gHeard = nullptr;
  using Seq = std::vector<std::string>;
  // The waits add up: 2 frames, then 3 more, make frame 5. Focus goes before the pause and comes
  // back after it ends.
  EXPECT_EQ(heard, (Seq{"2 focus false", "2 pause true", "5 pause false", "5 focus true"}));
  EXPECT_EQ(trace, (Seq{"pause", "resume"}));
}

TEST(ApplicationCommands, TheyTakeNoArguments) {
  std::string error;
  EXPECT_EQ(app::Script::Parse("pause 2s\n", "s", error), nullptr);
  // The error carries the script name given to Parse and the line number.
  EXPECT_NE(error.find("s:1: expected no arguments"), std::string::npos) << error;
  EXPECT_EQ(app::Script::Parse("resume now\n", "s", error), nullptr);
}

// A file that cannot be opened gives an empty string, which the assertions on the seed then catch.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Draws a GUID as it wakes, as a first launch makes its install id.
class InstallId : public engine::MonoBehaviour {
  TESSEL_COMPONENT(InstallId, engine::MonoBehaviour)

 public:
  void Awake() override { engine::Trace::Emit("install", platform::Guid::NewGuid()); }
};
TESSEL_REGISTER(InstallId, "test")

const engine::SceneRegistration kInstallScene("InstallId", -1, [](engine::Scene&) {
  // The runs below load this scene by its registered name.
  engine::GameObject::Create("Install")->AddComponent<InstallId>();
});

TEST(Runner, WithoutASeedEachRunDrawsItsOwnAndTheTraceShowsItForAReplay) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tessel-runner-seed-" + std::to_string(::getpid()));
  // The process id keeps parallel runs apart; this clears what an earlier process with the same id
  // may have left.
  fs::remove_all(dir);
  auto run = [&](int n, std::optional<long long> seed) {
    app::RunOptions options;
    // Each run gets its own data directory, so no saved state can explain equal or different
    // traces.
    options.dataDir = (dir / ("data" + std::to_string(n))).string();
    options.tracePath = (dir / ("trace" + std::to_string(n))).string();
    options.scene = "InstallId";
    options.frames = 2;
    options.seed = seed;
    // EXPECT, because ASSERT returns without a value and cannot be used in a lambda that returns a
    // string.
    EXPECT_EQ(app::RunPlay(options), 0);
    return ReadFile(options.tracePath);
  };
  auto seedOf = [](const std::string& trace) {
    size_t at = trace.find("run seed=");
    // 9 is the length of "run seed=": for "run seed=42" and a line break, the break is at 11 and
    // 11 - 0 - 9 = 2 characters remain. Without a break the rest of the text is taken.
    return at == std::string::npos ? std::string() : trace.substr(at + 9, trace.find('\n', at) - at - 9);
  };
  auto installOf = [](const std::string& trace) {
    size_t at = trace.find("install ");
    return at == std::string::npos ? std::string() : trace.substr(at + 8, trace.find('\n', at) - at - 8);
  };
  std::string first = run(0, std::nullopt), second = run(1, std::nullopt);
  // Stops the test before an empty seed reaches `std::stoll`, which would throw.
  ASSERT_FALSE(seedOf(first).empty()) << first;
  ASSERT_FALSE(installOf(first).empty()) << first;
  EXPECT_NE(seedOf(first), seedOf(second));
  EXPECT_NE(installOf(first), installOf(second));
  // The seed shown replays the run exactly.
  EXPECT_EQ(run(2, std::stoll(seedOf(first))), first);
  fs::remove_all(dir);
}

}  // namespace
