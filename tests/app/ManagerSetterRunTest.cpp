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

TEST(ManagerSetterRun, ASceneStartedByTheRunnerRunsWithEveryManager) {
  tessel::test::TempFolder dir;
  app::RunOptions options;
  options.scene = "RunStartedAlone";
  options.dataDir = dir.Path().string();
  options.seconds = 1;
  options.seed = 1;
  options.tracePath = (dir.Path() / "trace").string();
  ASSERT_EQ(app::RunPlay(options), 0);
  std::ifstream in(options.tracePath);
  std::stringstream text;
  text << in.rdbuf();
  const std::string trace = text.str();
  EXPECT_NE(trace.find("popup open MessagePopup Canvas/MessagePopup"), std::string::npos) << trace;
  EXPECT_NE(trace.find("save write"), std::string::npos) << trace;
  EXPECT_EQ(trace.find(" log error "), std::string::npos) << trace;
  EXPECT_EQ(trace.find(" log warning "), std::string::npos) << trace;
}

}  // namespace
