/*
 * Runs an input script through the runner against a small HUD scene, then checks which input lines
 * the script parser accepts. The run leaves its results in a trace file: the button's listener and
 * a probe component write log lines there, beside the lines the engine writes itself. Trace lines
 * start with their frame number, so the length of a hold is measured as the difference between two
 * frames. The scene is registered by name before the tests run, and the run options select it by
 * that same name.
 */
#include "app/Runner.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace engine;

namespace {

// Logs its pointer downs and ups, and the frames the Space key is held.
class HoldProbe : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
  TESSEL_COMPONENT(HoldProbe, MonoBehaviour)

 public:
  void OnPointerDown(PointerEventData&) override { Log::Infof("{} down", gameObject()->Name()); }
  void OnPointerUp(PointerEventData&) override { Log::Infof("{} up", gameObject()->Name()); }
  // Logs only the two edges of the key, so the distance between the lines is the length of the
  // hold.
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Space)) Log::Info("space down");
    if (Input::GetKeyUp(KeyCode::Space)) Log::Info("space up");
  }
};
TESSEL_REGISTER(HoldProbe)

// A HUD with a retry button and a hold button, over an event system.
void BuildHud(Scene&) {
  engine::UIBuilder::MakeEventSystem();
  Canvas* canvas = engine::UIBuilder::MakeCanvas();
  RectTransform* hud = RectTransform::CreateObject("Hud", canvas->transform());
  hud->SetAnchors({0, 0}, {1, 1});
  hud->SetSizeDelta({0, 0});
  // The script's `tap 540 1600` aims at this position, so the two must change together.
  Button* retry = engine::UIBuilder::MakeButton("ButtonRetry", hud, {540, 1600});
  retry->onClick().AddListener([] { Log::Info("retry clicked"); });
  Button* right = engine::UIBuilder::MakeButton("ButtonRight", hud, {900, 200});
  // The probe sits on the button's own object, so its log lines carry the name ButtonRight that
  // the test searches for.
  right->gameObject()->AddComponent<HoldProbe>();
}
const SceneRegistration kHudScene("InputCommandsHud", -1, &BuildHud);

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The frame number of the first trace line that contains `fragment`; -1 when none.
int FrameOf(const std::string& trace, const std::string& fragment) {
  std::istringstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    // std::stoi reads the leading digits and stops at the first other character, so "4 ui click
    // ..." gives 4. A matching line without a leading number would throw.
    if (line.find(fragment) != std::string::npos) return std::stoi(line);
  }
  return -1;
}

TEST(InputCommands, TheRunnersScriptClicksAButtonByPathAndHoldsObjectsAndKeys) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time apart, and the removal clears
  // what an earlier process with the same id may have left.
  fs::path dir = fs::temp_directory_path() / ("tessel-input-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A hold does not block the lines after it: both holds and the tap start in the same frame. The
  // wait of 1 s then outlasts the longer hold of 0.5 s, so both releases reach the trace before
  // the script ends. The temporary stream closes at the end of this statement, before the runner
  // reads the file.
  std::ofstream(dir / "script.txt") << "wait 2f\n"
                                       "click Canvas/Hud/ButtonRetry\n"
                                       "wait 5f\n"
                                       "hold Canvas/Hud/ButtonRight 0.5s\n"
                                       "hold Space 10f   # alongside the touch hold\n"
                                       "tap 540 1600\n"
                                       "wait 1s\n"
                                       "click Canvas/Hud/Missing\n";
  app::RunOptions options;
  options.scene = "InputCommandsHud";
  options.dataDir = (dir / "data").string();
  options.scriptPath = (dir / "script.txt").string();
  options.tracePath = (dir / "trace").string();
  ASSERT_EQ(app::RunPlay(options), 0);
  std::string trace = ReadFile(options.tracePath);

  int click = FrameOf(trace, "ui click Canvas/Hud/ButtonRetry");
  EXPECT_EQ(click, 4) << trace;  // pressed in frame 3, released and clicked in frame 4
  EXPECT_NE(trace.find("log info retry clicked"), std::string::npos);
  int down = FrameOf(trace, "ButtonRight down");
  int up = FrameOf(trace, "ButtonRight up");
  // Half a second is 30 frames, at 60 frames a second. Were both lines missing, -1 - -1 would give
  // 0 and still fail.
  EXPECT_EQ(up - down, 30) << trace;
  EXPECT_EQ(FrameOf(trace, "space up") - FrameOf(trace, "space down"), 10) << trace;
  // The tap in the same frame as the holds clicked the retry button again.
  EXPECT_EQ(FrameOf(trace, "space down"), down);
  // The search starts at the hold's first line, so the earlier click by path cannot satisfy it.
  EXPECT_NE(trace.find("ui click", trace.find("ButtonRight down")), std::string::npos);
  // A click on a path that is not there is logged as an error, yet the run still returned 0 above.
  EXPECT_NE(trace.find("log error script: click: no active object at 'Canvas/Hud/Missing'"), std::string::npos);
  fs::remove_all(dir);
}

TEST(InputCommands, ABadInputLineIsAnErrorWithItsNumber) {
  // Covers missing, surplus and non-numeric arguments, and a hold without a target, a duration or
  // a unit. The last number of `press` has a limit: 10 is refused here, while 9 is accepted below.
  const char* bad[] = {"tap 1",   "tap a b",   "tap 1 2 3", "press 1 2 10", "move 1",  "release x",
                       "click",   "click a b", "hold Space", "hold Space 2", "hold 2s", "press 1 nan"};
  for (const char* line : bad) {
    std::string error;
    std::string text = std::string("wait 1f\n") + line + "\n";
    EXPECT_EQ(app::Script::Parse(text, "s.txt", error), nullptr) << line;
    EXPECT_NE(error.find("s.txt:2: expected"), std::string::npos) << line << ": " << error;
  }
  // `release` works with or without its number, and `hold` takes a key name or an object path,
  // with its duration in seconds or frames.
  const char* good[] = {"tap 10.5 20", "press 1 2 9", "move 3 4", "release", "release 3", "click A/B",
                        "hold Space 2s", "hold Hud/ButtonRight 30f"};
  for (const char* line : good) {
    std::string error;
    EXPECT_NE(app::Script::Parse(line, "s.txt", error), nullptr) << line << ": " << error;
  }
}

}  // namespace
