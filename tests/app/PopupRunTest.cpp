/*
 * Checks popups at two levels. The first test runs a small scene through the runner, where a
 * driver component opens and closes a probe popup, and reads both events back from the trace. The
 * second steps a World directly through the boot scene and looks at where the popup manager and
 * the fader live.
 */
#include "app/Runner.h"
#include "core/FadeManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Opens the probe popup on its first frame and closes it half a second later.
class OpenThenClose : public engine::MonoBehaviour {
  TESSEL_COMPONENT(OpenThenClose, engine::MonoBehaviour)

 public:
  void Start() override {
    tessel::app::manager::UIManager::Instance()->Show("ProbePopup");
    // Invoke finds the method by its name, so this string must match the one registered below the
    // class.
    Invoke("CloseIt", 0.5f);
  }
  void CloseIt() { engine::FindObjectOfType<tessel::test::ProbePopup>()->Close(); }
};
TESSEL_REGISTER(OpenThenClose, { c.Method("CloseIt", &OpenThenClose::CloseIt); })

const engine::SceneRegistration kPopupRun("PopupRun", -1, [](engine::Scene&) {
  // The manager and the popup are built along with the driver, so both exist when its Start asks
  // for them.
  tessel::test::MakePopupManager();
  tessel::test::MakePopup<tessel::test::ProbePopup>(engine::GameObject::Create("Canvas")->transform());
  engine::GameObject::Create("Driver")->AddComponent<OpenThenClose>();
});

TEST(PopupRun, TheRunnersTraceShowsPopupOpeningsAndClosings) {
  tessel::test::TempFolder dir;
  app::RunOptions options;
  options.scene = "PopupRun";
  options.dataDir = dir.Path().string();
  // One second leaves room for the opening and for the close half a second later.
  options.seconds = 1;
  options.seed = 1;
  options.tracePath = (dir.Path() / "trace").string();
  ASSERT_EQ(app::RunPlay(options), 0);
  std::ifstream in(options.tracePath);
  std::stringstream text;
  text << in.rdbuf();
  std::string trace = text.str();
  size_t open = trace.find("popup open ProbePopup Canvas/ProbePopup");
  size_t close = trace.find("popup close ProbePopup Canvas/ProbePopup");
  EXPECT_NE(open, std::string::npos) << trace;
  EXPECT_NE(close, std::string::npos) << trace;
  // A missing closing line would give npos, the largest value, and pass this comparison, so the
  // checks above are needed too.
  EXPECT_LT(open, close);
}

TEST(PopupRun, TheBootSceneHoldsThePopupManagerAndTheFaderKeptAlive) {
  platform::SettingsStore::SetInstance(std::make_unique<platform::MemorySettingsStore>());
  tessel::test::TempFolder dir;
  engine::Config::Set(engine::Config::kDataDir, dir.Path().string());
  {
    // The inner scope ends the World before the configuration is cleared and the temporary folder
    // goes away.
    engine::World world;
    engine::SceneManager::LoadScene("Init");
    world.StepFrames(2);
    auto* popups = tessel::app::manager::UIManager::Instance();
    auto* fader = tessel::core::FadeManager::Instance();
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(fader, nullptr);
    // Being in the keep-alive scene, not in Init, is what lets the object outlast a change of
    // scene.
    EXPECT_EQ(popups->gameObject()->GetScene(), world.KeepAliveScene());
    EXPECT_EQ(fader->gameObject()->GetScene(), world.KeepAliveScene());
  }
  engine::Config::ClearValues();
}

}  // namespace
