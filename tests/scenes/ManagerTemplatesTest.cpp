// A scene started on its own with the manager setter: every manager the boot scene would have made, made
// once, from the built-in templates.

#include "scenes/ManagerTemplates.h"

#include "core/FadeManager.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/UIManager.h"
#include "core/net/ApiManager.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionManager.h"
#include "core/net/MessagePopup.h"
#include "core/net/TimeManager.h"
#include "core/net/ServerPopupTemplates.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "publisher/DataManager.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/core/ServerPopupScene.h"

#include <gtest/gtest.h>

namespace tessel::test {
namespace {

using app::manager::SaveManager;
using app::manager::SoundManager;

class ManagerTemplatesTest : public SaveFixture {
 protected:
  ManagerTemplatesTest()
      : alone_("StartedAlone", [](engine::Scene&) {
          scenes::AddManagerSetter();
          app::presenter::PlaceServerPopups(engine::UIBuilder::MakeCanvas("Canvas")->transform());
        }) {}

  template <class M>
  static std::size_t Count() {
    return engine::FindObjectsOfType<M>().size();
  }

  engine::ScopedScene alone_;
};

// Every manager exists once, the saved sound switch applies, the text table answers and a popup of the
// scene opens by name.
TEST_F(ManagerTemplatesTest, AStageStartedAloneGetsEveryManager) {
  Launch().Config().IsSe = false;
  SaveManager::Instance()->Save();
  NewWorld();
  engine::LogCapture log;
  engine::SceneManager::LoadScene("StartedAlone");
  world_->StepFrames(2);
  for (std::size_t n : {Count<SaveManager>(), Count<SoundManager>(), Count<app::manager::UIManager>(),
                        Count<utility::TextData>(), Count<core::FadeManager>(), Count<app::manager::SceneManager>(),
                        Count<app::manager::DataManager>()}) {
    EXPECT_EQ(n, 1u);
  }
  EXPECT_TRUE(SoundManager::Instance()->IsDisableSe());
  EXPECT_EQ(utility::TextData::Get("Error4"), "Under maintenance");
  app::manager::UIManager::Instance()->Show("MessagePopup");
  EXPECT_TRUE(IsOpen(engine::FindObjectOfType<app::presenter::MessagePopup>()));
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  }
}

// Loading the scene again alone keeps the managers that survived and creates no second copy.
TEST_F(ManagerTemplatesTest, ASecondStartCreatesNothing) {
  NewWorld();
  engine::SceneManager::LoadScene("StartedAlone");
  world_->StepFrames(2);
  SaveManager* save = SaveManager::Instance();
  SoundManager* sound = SoundManager::Instance();
  engine::SceneManager::LoadScene("StartedAlone");
  world_->StepFrames(2);
  EXPECT_EQ(SaveManager::Instance(), save);
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_EQ(Count<SaveManager>(), 1u);
  EXPECT_EQ(Count<app::manager::UIManager>(), 1u);
  EXPECT_EQ(Count<app::manager::SceneManager>(), 1u);
  EXPECT_EQ(Count<utility::TextData>(), 1u);
  EXPECT_EQ(Count<app::manager::DataManager>(), 1u);
}

// A server scene started on its own also gets the API, connection and clock managers, and its sequence
// shows the scene's connecting popup.
TEST_F(ManagerTemplatesTest, AServerSceneStartedAloneGetsTheServerManagers) {
  const engine::ScopedScene server("ServerStartedAlone", [](engine::Scene&) {
    scenes::AddManagerSetter();
    scenes::AddGachaManagerSetter();
    app::presenter::PlaceServerPopups(engine::UIBuilder::MakeCanvas("Canvas")->transform());
  });
  NewWorld();
  engine::SceneManager::LoadScene("ServerStartedAlone");
  world_->StepFrames(2);
  EXPECT_EQ(Count<app::network::ApiManager>(), 1u);
  EXPECT_EQ(Count<app::network::ConnectionManager>(), 1u);
  EXPECT_EQ(Count<app::network::TimeManager>(), 1u);
  EXPECT_EQ(Count<SaveManager>(), 1u);
  ASSERT_NE(app::network::ApiManager::Instance()->_Api.Get(), nullptr);
  app::network::ConnectionManager::Instance()->BeginConnect();
  EXPECT_TRUE(IsOpen(engine::FindObjectOfType<app::presenter::Connection>()));
}

}  // namespace
}  // namespace tessel::test
