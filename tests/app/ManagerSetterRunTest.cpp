// The runner started on a scene other than the boot scene: its manager setter gives it every manager.

#include "app/Runner.h"
#include "core/UIManager.h"
#include "core/net/ServerPopupTemplates.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/ManagerTemplates.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Shows the maintenance-style message on its first frame.
class ShowMessage : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ShowMessage, engine::MonoBehaviour)

 public:
  void Start() override { tessel::app::manager::UIManager::Instance()->Show("MessagePopup"); }
};
TESSEL_REGISTER(ShowMessage)

const engine::SceneRegistration kStartedAlone("RunStartedAlone", -1, [](engine::Scene&) {
  tessel::scenes::AddManagerSetter();
  tessel::app::presenter::PlaceServerPopups(engine::UIBuilder::MakeCanvas("Canvas")->transform());
  engine::GameObject::Create("Driver")->AddComponent<ShowMessage>();
});

// The trace of the runner started on `scene` for a second.
std::string RunAlone(const std::string& scene) {
  tessel::test::TempFolder dir;
  app::RunOptions options;
  options.scene = scene;
  options.dataDir = dir.Path().string();
  options.seconds = 1;
  options.seed = 1;
  options.tracePath = (dir.Path() / "trace").string();
  EXPECT_EQ(app::RunPlay(options), 0);
  std::ifstream in(options.tracePath);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ManagerSetterRun, ASceneStartedByTheRunnerRunsWithEveryManager) {
  const std::string trace = RunAlone("RunStartedAlone");
  EXPECT_NE(trace.find("popup open MessagePopup Canvas/MessagePopup"), std::string::npos) << trace;
  EXPECT_NE(trace.find("save write"), std::string::npos) << trace;
  EXPECT_EQ(trace.find(" log error "), std::string::npos) << trace;
  EXPECT_EQ(trace.find(" log warning "), std::string::npos) << trace;
}

// A sample stage started alone finds its row in the stage table from its creation on.
TEST(ManagerSetterRun, ASampleStageStartedAloneRunsClean) {
  const std::string trace = RunAlone("Stage101");
  EXPECT_NE(trace.find("scene load Stage101"), std::string::npos) << trace;
  EXPECT_EQ(trace.find(" log error "), std::string::npos) << trace;
  EXPECT_EQ(trace.find(" log warning "), std::string::npos) << trace;
}

}  // namespace
