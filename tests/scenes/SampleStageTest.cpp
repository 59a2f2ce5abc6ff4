// The sample stages after the boot scene: what each scene holds, and Stage101 played from its start to
// the goal, into the pit, through its check point and onto its star coin, with the player's controls
// called each frame as the HUD's buttons call them.

#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "publisher/MarlowUtilsTools.h"
#include "scenes/SampleStage.h"
#include "stage/CameraFollow.h"
#include "stage/Stage.h"
#include "stage/player/Player.h"
#include "stage/presenter/GameClear.h"
#include "stage/presenter/Hint.h"
#include "tests/core/SaveFixture.h"
#include "tests/support/core/StackScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::action::player::Player;
using app::scene::Stage;
using Layout = scenes::SampleStageLayout;

class SampleStageTest : public SaveFixture {
 protected:
  // A first launch (a fresh data folder): the boot scene routes to the first stage; any other stage
  // `name` is then changed to alone.
  void Enter(const std::string& name) {
    world_.reset();
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) std::filesystem::remove_all(entry);
    std::filesystem::create_directories(Internal());
    NewWorld();
    engine::SceneManager::LoadScene("Init");
    world_->StepFrames(3);
    app::manager::UIManager::Instance()
        ->StreamPopup.Subscribe([this](const core::PopupSystem::Item& item) { asked.push_back(item.Param0()); })
        .AddTo(app::manager::UIManager::Instance());
    if (engine::SceneManager::GetActiveScene()->Name() != name) app::manager::SceneManager::Instance()->Change(name, true);
    for (int i = 0; i < 120 && !(FindStage() && engine::SceneManager::GetActiveScene()->Name() == name); ++i) {
      world_->Step();
    }
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->Name(), name);
    ASSERT_NE(FindStage(), nullptr) << name;
    FindPlayer();
    world_->StepFrames(30);  // standing
  }
  void FindPlayer() { player = engine::GameObject::FindWithTag("Player")->GetComponent<Player>(); }
  // The popup of class P is open.
  template <class P>
  static bool IsOpen() {
    P* popup = engine::FindObjectOfType<P>();
    return popup && popup->IsShow();
  }
  static Stage* FindStage() {
    engine::GameObject* go = engine::GameObject::FindWithTag("Stage");
    return go ? go->GetComponent<Stage>() : nullptr;
  }
  float X() const { return player->transform()->Position().x; }

  // Holds the right control for up to `seconds`, jumping once the player's x passes `jumpAt`; stops at
  // the clear or the death.
  void RunRight(double seconds, float jumpAt) {
    bool jumped = false;
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n && !player->IsClear() && !player->IsDead(); ++i) {
      player->OnTapRight();
      if (!jumped && X() >= jumpAt) {
        player->OnTapJump();
        jumped = true;
      }
      world_->Step();
    }
  }

  Player* player = nullptr;
  std::vector<std::string> asked;  // popups asked for
};

TEST_F(SampleStageTest, EachSampleStageHoldsTheControllerThePlayerTheCameraTheCanvasAndItsZones) {
  const std::vector<std::string> names = scenes::SampleStageNames();
  ASSERT_EQ(names, (std::vector<std::string>{"Stage101", "Stage102", "Stage103"}));
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    Enter(names[i]);
    Stage* stage = FindStage();
    EXPECT_EQ(stage->StageNo(), 101 + static_cast<int>(i));
    EXPECT_EQ(stage->LevelType(), Stage::Level::EASY);
    EXPECT_EQ(stage->LevelNo(), 1 + static_cast<int>(i));
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_NE(player->GetComponent<engine::Rigidbody2D>(), nullptr);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<app::action::CameraFollow>(), nullptr);
    EXPECT_NE(engine::GameObject::FindWithTag("Canvas/Root"), nullptr);
    for (const char* tag : {"Ground", "Dead", "Goal", "StarCoin"}) {
      EXPECT_NE(engine::GameObject::FindWithTag(tag), nullptr) << tag;
    }
  }
}

TEST_F(SampleStageTest, Stage101PlaysFromTheStartOverTheGapToTheGoal) {
  Enter("Stage101");
  const float cameraStart = engine::Camera::Main()->transform()->Position().x;
  RunRight(10, Layout::kGapLeft - 0.6f);
  ASSERT_TRUE(player->IsClear());
  EXPECT_FALSE(player->IsDead());
  EXPECT_NEAR(X(), Layout::kGoalX - 1, 0.2f) << "cleared as it touched the goal";
  EXPECT_GT(engine::Camera::Main()->transform()->Position().x, cameraStart + 10) << "the camera followed";
  world_->StepSeconds(1.1);
  EXPECT_EQ(asked, (std::vector<std::string>{"GameClear"}));
  EXPECT_TRUE(IsOpen<app::action::presenter::GameClear>());
}

TEST_F(SampleStageTest, Stage101WalkedWithoutAJumpEndsInThePit) {
  Enter("Stage101");
  RunRight(10, 1000);
  ASSERT_TRUE(player->IsDead());
  EXPECT_GT(X(), Layout::kGapLeft);
  EXPECT_LT(player->transform()->Position().y, -2) << "down the gap";
  world_->StepSeconds(1.1);
  // The game-over relay hands over to the hint popup as it opens.
  EXPECT_EQ(asked, (std::vector<std::string>{"Hint", "GameOver"}));
  EXPECT_TRUE(IsOpen<app::action::presenter::Hint>());
}

TEST_F(SampleStageTest, TheCheckPointIsRecordedAndAStartFromItPutsThePlayerThere) {
  Enter("Stage101");
  RunRight(3.5, Layout::kGapLeft - 0.6f);
  ASSERT_GT(X(), Layout::kCheckPointX);
  EXPECT_EQ(*MarlowUtilsTools::HasAchiveSavePointNo, 1);

  // Resuming from it writes it into the stage's save slot and reloads; the stage starts there.
  app::manager::SaveManager::Instance()->Game().Stage.at(101).CheckPointNo = 1;
  app::manager::SaveManager::Instance()->Save();
  app::manager::SceneManager::Instance()->Reload();
  world_->StepFrames(3);
  FindPlayer();
  EXPECT_NEAR(X(), Layout::kCheckPointX, 0.05f);
  EXPECT_FALSE(engine::GameObject::Find("Stage/Field/CheckPoint")) << "the reached check point is hidden";
}

TEST_F(SampleStageTest, TheStarCoinIsTakenOnceAndCountedForTheStage) {
  Enter("Stage101");
  auto* body = player->GetComponent<engine::Rigidbody2D>();
  body->SetPosition({Layout::kPlatformX, Layout::kPlatformTop + 0.5f});
  world_->StepFrames(20);
  EXPECT_EQ(FindStage()->GetStarCoin(), (std::vector<int>{0}));
  EXPECT_FALSE(engine::GameObject::Find("Stage/Field/StarCoin"));
}

}  // namespace
}  // namespace tessel::test
