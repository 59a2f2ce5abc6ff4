#include "stage/CameraFollow.h"

#include "core/LayerSettings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/stage/StageProbes.h"

#include <gtest/gtest.h>

#include <functional>

using tessel::app::action::CameraFollow;
using Mode = CameraFollow::Mode;

namespace {

// A 1080 x 1920 screen: the view is 5 units from centre to top and 2.8125 from centre to each side.
constexpr float kHalf = 0.5625f * 5;

class CameraFollowTest : public tessel::test::WorldFixture {
 protected:
  CameraFollowTest() {
    world().SetFrameTime(0.02);
    engine::Screen::SetResolution(1080, 1920);
  }

  // Zones at x = 0 and x = 30 (and the back zone at x = 10); the camera at height 2. `configure` sets the
  // fields before the camera wakes, as a scene's data would be.
  CameraFollow* MakeCamera(Mode mode, engine::Transform* player,
                           const std::function<void(CameraFollow&)>& configure = nullptr) {
    auto zone = [](const char* name, float x) {
      engine::GameObject* go = engine::GameObject::Create(name);
      go->transform()->SetPosition({x, 0, 0});
      return go->transform();
    };
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetActive(false);
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 2, -10});
    go->AddComponent<engine::Camera>();
    auto* follow = go->AddComponent<CameraFollow>();
    follow->_Mode = mode;
    follow->_Player = player;
    follow->_ZoneLeft = zone("ZoneLeft", 0);
    follow->_ZoneRight = zone("ZoneRight", 30);
    follow->_ZoneBack = zone("ZoneBack", 10);
    follow->_Dead = zone("Dead", 0);
    if (configure) configure(*follow);
    go->SetActive(true);
    return follow;
  }
  static engine::Transform* Marker(float x, float y = 0) {
    engine::GameObject* go = engine::GameObject::Create("Player");
    go->transform()->SetPosition({x, y, 0});
    return go->transform();
  }
  static float X(CameraFollow* c) { return c->transform()->Position().x; }
  static float Y(CameraFollow* c) { return c->transform()->Position().y; }
  static void MoveX(engine::Transform* t, float x) { t->SetPosition({x, t->Position().y, 0}); }
};

TEST_F(CameraFollowTest, DefaultFollowsToTheRightOfItsStartAndStopsAtTheRightEnd) {
  engine::Transform* player = Marker(1);
  CameraFollow* camera = MakeCamera(Mode::Default, player);
  world().Step();
  EXPECT_FLOAT_EQ(camera->_DefaultPosX, kHalf);
  EXPECT_FLOAT_EQ(camera->_MinX, kHalf + 1);
  EXPECT_FLOAT_EQ(camera->_MaxX, 30 - kHalf);
  EXPECT_FALSE(camera->_ZoneBack->gameObject()->ActiveSelf());
  // At the first poll a player left of the home x puts the camera at the lowest x.
  EXPECT_FLOAT_EQ(X(camera), kHalf + 1);
  struct Step {
    float playerX, cameraX;
  };
  for (Step s : {Step{10, 10}, Step{2, kHalf + 1}, Step{20, 20}, Step{40, 30 - kHalf}}) {
    MoveX(player, s.playerX);
    world().Step();
    EXPECT_FLOAT_EQ(X(camera), s.cameraX) << s.playerX;
  }
  // Paused, nothing follows; resumed, it waits until the player moves again.
  camera->SetIsDisable(true);
  MoveX(player, 15);
  world().Step();
  EXPECT_FLOAT_EQ(X(camera), 30 - kHalf);
  camera->SetIsDisable(false);
  world().Step();
  EXPECT_FLOAT_EQ(X(camera), 30 - kHalf);
  MoveX(player, 16);
  world().Step();
  EXPECT_FLOAT_EQ(X(camera), 16);
}

TEST_F(CameraFollowTest, BackJumpsTwoHalfWidthsWhenThePlayerCrossesZero) {
  engine::Transform* player = Marker(1);
  CameraFollow* camera = MakeCamera(Mode::Back, player, [](CameraFollow& c) { c._ZoneLeft->SetPosition({-30, 0, 0}); });
  world().Step();
  EXPECT_FLOAT_EQ(X(camera), kHalf);
  MoveX(player, -0.5f);
  world().Step();
  EXPECT_FLOAT_EQ(X(camera), -kHalf);
  MoveX(player, 0.5f);
  world().Step();
  EXPECT_FLOAT_EQ(X(camera), kHalf);
  MoveX(player, -20);
  world().Step();
  EXPECT_FLOAT_EQ(X(camera), -20);
}

TEST_F(CameraFollowTest, StaticNeverMovesAndForceMoveDoesNothingThere) {
  engine::Transform* player = Marker(1);
  CameraFollow* camera = MakeCamera(Mode::Static, player);
  world().Step();
  EXPECT_FALSE(camera->IsDynamic());
  MoveX(player, 20);
  camera->ForceMove(12, 0, 0.1f);
  world().StepFrames(20);
  EXPECT_FLOAT_EQ(X(camera), 0);
}

TEST_F(CameraFollowTest, ForceMoveSlidesToAClampedTarget) {
  engine::Transform* player = Marker(1);
  CameraFollow* camera = MakeCamera(Mode::Left, player);
  world().Step();
  camera->ForceMove(100, 50, 0.5f);
  world().StepFrames(40);
  EXPECT_FLOAT_EQ(X(camera), 30 - kHalf);
  EXPECT_FLOAT_EQ(Y(camera), 2);  // y moves only with the vertical band
}

// A player that jumps and falls: the camera keeps its height inside the band, follows above and below it,
// stops below the dead height, and stops for good once the player is dead.
TEST_F(CameraFollowTest, BothDirFollowsAJumpingAndFallingBody) {
  tessel::test::MakeStageBox("Ground", {15, -0.5f}, {40, 1});
  engine::Rigidbody2D* body = tessel::test::MakePlayer({5, 0.5f});
  CameraFollow* camera = MakeCamera(Mode::BothDir, body->transform(), [](CameraFollow& c) {
    c._FollowingY = true;
    c._MinY = -1;
    c._MaxY = 3;
    c._DeadY = -6;
  });
  world().StepFrames(5);
  EXPECT_FLOAT_EQ(camera->_MinX, kHalf + 1);
  EXPECT_FLOAT_EQ(Y(camera), 2);
  EXPECT_FLOAT_EQ(camera->_Dead->Position().y, 2 - 5 - 1);  // the view's bottom edge - 1
  EXPECT_FLOAT_EQ(camera->_Dead->Position().x, X(camera));

  // A jump high above the band: the camera rises with the excess and comes back down.
  body->SetVelocity({0, 12});
  float highest = 0, highestCamera = 0;
  for (int i = 0; i < 150; ++i) {
    world().Step();
    float y = body->transform()->Position().y;
    if (y > highest) {
      highest = y;
      highestCamera = Y(camera);
    }
  }
  ASSERT_GT(highest, 3);
  EXPECT_NEAR(highestCamera, 2 + (highest - 3), 1e-4);
  EXPECT_FLOAT_EQ(Y(camera), 2);

  // Off the ground's end: the camera follows the fall down to the dead height and stays there.
  body->transform()->SetPosition({36, 0.5f, 0});
  body->SetVelocity({0, 0});
  world().Step();
  EXPECT_FLOAT_EQ(X(camera), 30 - kHalf);
  EXPECT_FLOAT_EQ(camera->_Dead->Position().x, 30 - kHalf);
  float lowestFollowed = 2;
  for (int i = 0; i < 200 && body->transform()->Position().y > -20; ++i) {
    world().Step();
    float y = body->transform()->Position().y;
    if (y >= -6) lowestFollowed = 2 + (y + 1);
  }
  EXPECT_NEAR(Y(camera), lowestFollowed, 1e-4);
  EXPECT_LT(body->transform()->Position().y, -6);

  // Dead: the height no longer changes, even inside the band.
  camera->SetIsDead(true);
  body->transform()->SetPosition({20, 0.5f, 0});
  body->SetVelocity({0, 0});
  world().StepFrames(3);
  EXPECT_FLOAT_EQ(X(camera), 20);
  EXPECT_NEAR(Y(camera), lowestFollowed, 1e-4);
}

TEST_F(CameraFollowTest, BothDirWithABackZone) {
  engine::Transform* player = Marker(20);
  CameraFollow* camera = MakeCamera(Mode::BothDir, player, [](CameraFollow& c) {
    c._Back = true;
    c._ZoneLeft->SetPosition({-20, 0, 0});
  });
  world().Step();
  const float backPos = 10 + kHalf + 1;
  const float lower = 10 + 1 - kHalf;  // 10 + 1 - 2h > -20.5
  EXPECT_FLOAT_EQ(camera->_BackPosX, backPos);
  EXPECT_FLOAT_EQ(camera->LowerSwitch(), lower);
  struct Step {
    float playerX, cameraX;
  };
  for (Step s : {Step{20, 20}, Step{12, backPos}, Step{10.5f, 11 - kHalf}, Step{-10, -10},
                 Step{-30, -20 + kHalf + 1}}) {
    MoveX(player, s.playerX);
    world().Step();
    EXPECT_FLOAT_EQ(X(camera), s.cameraX) << s.playerX;
  }
}

// The walls of a scrolling stage: the view scrolls to the right and its walls stop a player that runs ahead.
TEST_F(CameraFollowTest, ForcedMoveScrollsBetweenItsWallsAndStopsThePlayer) {
  engine::Physics2D::SetGravity({0, 0});
  engine::Rigidbody2D* body = tessel::test::MakePlayer({2, 2});
  CameraFollow* camera =
      MakeCamera(Mode::ForcedMove, body->transform(), [](CameraFollow& c) { c._ForceSpeed = 50; });  // 0.05 a step
  world().Step();
  engine::Transform* right = camera->transform()->Find("Right");
  engine::Transform* left = camera->transform()->Find("Left");
  ASSERT_TRUE(right && left);
  EXPECT_EQ(right->gameObject()->Layer(), tessel::app::LayerSettings::vsPlayer);
  EXPECT_FLOAT_EQ(right->LocalPosition().x, kHalf + 0.5f);
  EXPECT_FLOAT_EQ(left->LocalPosition().x, -kHalf - 0.5f);
  EXPECT_FLOAT_EQ(right->Position().y, 0);
  EXPECT_FLOAT_EQ(camera->_MaxX, 30 - kHalf);
  EXPECT_FLOAT_EQ(camera->_MinX, 1 + kHalf);
  float x0 = X(camera);
  world().StepFrames(10);
  EXPECT_NEAR(X(camera) - x0, 0.5f, 1e-3);
  // The player runs right faster than the view: the right wall holds it inside.
  for (int i = 0; i < 60; ++i) {
    body->SetVelocity({10, 0});
    world().Step();
  }
  EXPECT_LT(body->transform()->Position().x, X(camera) + kHalf);
  // At the end of the stage the scrolling stops at the limit.
  world().StepFrames(1000);
  EXPECT_FLOAT_EQ(X(camera), 30 - kHalf);
  camera->SetIsDisable(true);
}

}  // namespace
