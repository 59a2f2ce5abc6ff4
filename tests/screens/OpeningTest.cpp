// The opening scene: when its timeline ends it saves the first-launch mark and loads the stage of its own
// table's first row alone, handing out nothing else; a destroyed opening no longer listens.

#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "publisher/MarlowUtilsTools.h"
#include "screens/Opening.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/core/StackScene.h"

#include <gtest/gtest.h>

namespace tessel::test {
namespace {

using app::manager::SaveManager;
using app::scene::Opening;
using Lines = std::vector<std::string>;

// Builds a small opening scene in code, loads it through the scene manager and checks what its
// controller does when the timeline stops. The builder lambda runs when the scene is loaded, so
// the scene and the stage scenes are registered before Change asks for it. Each test then starts
// with the movie running and either lets it finish or removes the controller first. A second world
// over the same save data shows what was written to disk.
class OpeningTest : public SaveFixture {
 protected:
  OpeningTest()
      : openingScene("Opening", [](engine::Scene&) {
          engine::GameObject* root = engine::GameObject::Create("Opening");
          engine::GameObject::Create("Canvas", root->transform())->AddComponent<engine::Canvas>();
          engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
          engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
          auto timeline = std::make_shared<engine::TimelineAsset>("OpeningMovie");
          timeline->SetDuration(2);
          auto* director = root->AddComponent<engine::PlayableDirector>();
          director->SetAsset(timeline);
          director->SetExtrapolationMode(engine::DirectorWrapMode::None);
          director->SetPlayOnAwake(true);
          auto* opening = root->AddComponent<Opening>();
          // The larger number comes first on purpose: 105 is the expected stage, so picking the
          // lowest number or the last row would load Stage101 and fail.
          for (int stageNo : {105, 101}) {
            data::DataStage::OrderData row;
            row.StageNo = stageNo;
            opening->_DataStage.Order.push_back(row);
          }
        }) {
    // Both stages can be loaded, so a wrong choice shows up as the wrong name in the stack.
    for (const char* name : {"Stage101", "Stage105"}) scenes.Add(name);
    NewWorld();
    AddManager();
    manager = MakeSceneManager();
    manager->Change("Opening", true);
    world_->StepFrames(40);  // loaded and faded in; the movie plays on
  }

  engine::ScopedScene openingScene;
  StackScenes scenes;
  app::manager::SceneManager* manager = nullptr;
};

TEST_F(OpeningTest, TheMovieEndSavesTheMarkAndLoadsTheFirstRowsStageAlone) {
  ASSERT_EQ(manager->_SceneList(), Lines{"Opening"});
  // Still false while the movie plays, so the true read further down comes from its end.
  EXPECT_FALSE(SaveManager::Instance()->Config().IsOpning);
  world_->StepFrames(120);  // past the movie's 2 s
  EXPECT_EQ(manager->_SceneList(), Lines{"Stage105"});
  EXPECT_EQ(SaveManager::Instance()->Game().StartPlayStageNo, 1);
  EXPECT_EQ(MarlowUtilsTools::ToTopFlg.Get(), 0);
  // This name stays Stage101 although Stage105 was loaded: the row's stage is not copied into it.
  EXPECT_EQ(MarlowUtilsTools::firstStageName.Get(), "Stage101");

  NewWorld();  // the mark was saved
  EXPECT_TRUE(AddManager().Config().IsOpning);
}

TEST_F(OpeningTest, ADestroyedOpeningNoLongerListens) {
  auto* opening = engine::FindObjectOfType<Opening>();
  ASSERT_NE(opening, nullptr);
  auto* director = opening->GetComponent<engine::PlayableDirector>();
  // Only the controller goes; its object and the director live on. The step lets the destruction
  // take effect before Stop ends the timeline by hand.
  engine::Destroy(opening);
  world_->Step();
  director->Stop();
  world_->StepFrames(5);
  // The Opening entry is gone with its controller, and no stage has been added in its place.
  EXPECT_EQ(manager->_SceneList(), Lines{});
  EXPECT_FALSE(SaveManager::Instance()->Config().IsOpning);
}

}  // namespace
}  // namespace tessel::test
