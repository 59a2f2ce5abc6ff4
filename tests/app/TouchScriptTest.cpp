/*
 * Plays a script of presses, moves and releases through the runner and checks the drags it causes
 * on a box. The scene is registered by name so that the runner can load it. Inside the run the
 * box's logger subscribes to its drag recogniser and writes each event to the log, which ends up
 * in the trace file. The test sees nothing of the run but that file, which it cuts down to frame
 * numbers and drag events.
 */
#include "app/Runner.h"
#include "core/touch/Drag2D.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Logs the drags of the recogniser on its object.
class DragLogger : public MonoBehaviour {
  TESSEL_COMPONENT(DragLogger, MonoBehaviour)

 public:
  void Start() override {
    // The recogniser has to be on the same object; BuildStage adds it before this component.
    auto* drag = GetComponent<tessel::touch::Drag2D>();
    // Builds one handler for each kind of event. `kind` is captured by value and points to a
    // string literal, so it stays valid after this call returns.
    auto log = [](const char* kind) {
      return [kind](const Vector3& p) { Log::Infof("drag {} {:.1f} {:.1f}", kind, p.x, p.y); };
    };
    drag->OnDragStart().Subscribe(log("start")).AddTo(this);
    drag->OnDrag().Subscribe(log("move")).AddTo(this);
    drag->OnDragEnd().Subscribe(log("end")).AddTo(this);
  }
};
TESSEL_REGISTER(DragLogger, "test")

// A main camera over a 1 x 1 box at the world's origin, the centre of the screen (192 pixels a unit).
void BuildStage(Scene&) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag(Camera::kMainCameraTag);
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  box->AddComponent<tessel::touch::Drag2D>();
  box->AddComponent<DragLogger>();
}
const SceneRegistration kStage("TouchScriptStage", -1, &BuildStage);

// The trace lines that carry "drag ", without their time column.
std::vector<std::string> DragLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    size_t at = line.find("drag ");
    // Keeps the first column, the frame number, and everything from "drag " on, leaving out what
    // lies between.
    if (at != std::string::npos) out.push_back(line.substr(0, line.find(' ')) + " " + line.substr(at));
  }
  return out;
}

TEST(TouchScript, TheRunnersScriptDragsAnObjectByItsCollider) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tessel-touch-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // At 192 pixels a unit around (540, 960), the box reaches from 444 to 636 across and from 864 to
  // 1056 up. The press at 300 misses it, and moving onto the box afterwards starts no drag. The
  // press at (588, 1008) is 48 pixels off the centre both ways, 0.25 units, which prints as 0.2
  // because an exact tie rounds to the even digit.
  std::ofstream(dir / "script.txt") << "wait 2f\n"
                                       "press 300 960   # beside the box: no drag\n"
                                       "move 540 960\n"
                                       "release\n"
                                       "press 588 1008  # on the box\n"
                                       "move 732 960\n"
                                       "move 924 1152\n"
                                       "release\n";
  app::RunOptions options;
  options.scene = "TouchScriptStage";
  options.dataDir = (dir / "data").string();
  options.scriptPath = (dir / "script.txt").string();
  options.tracePath = (dir / "trace").string();
  // The last release lands in frame 9, so 20 frames leave room for a stray later event to show up.
  options.frames = 20;
  ASSERT_EQ(app::RunPlay(options), 0);
  std::vector<std::string> lines = DragLines(options.tracePath);
  // One script command a frame from frame 3: the second press lands in frame 6.
  EXPECT_EQ(lines, (std::vector<std::string>{"6 drag start 0.2 0.2", "7 drag move 1.0 0.0", "8 drag move 2.0 1.0",
                                             "9 drag end 2.0 1.0"}));
  fs::remove_all(dir);
}

}  // namespace
