// The jump-state value beside the player, and the sprite animation of a walking character.

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "stage/player/PlayerAnimationRun.h"
#include "stage/player/Provider.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

using tessel::app::action::player::PlayerAnimationRun;
using tessel::app::action::player::Provider;

namespace {

// Runs two helpers of the player without a Player component. The first test sets the jump value
// and compares what an early and a late listener received; the second moves a walker's transform
// by hand and reads the sprite and flip from its renderer. The phases of the second test build on
// each other, because position and flip carry over from one to the next.
class PlayerCompanions : public tessel::test::WorldFixture {};

TEST_F(PlayerCompanions, TheJumpValueStartsTrueReplaysToLateListenersAndTellsOnlyChanges) {
  auto* provider = engine::GameObject::Create("Player")->AddComponent<Provider>();
  std::vector<bool> early;
  provider->OnStreamJump().Subscribe([&](bool v) { early.push_back(v); }).AddTo(provider);
  provider->SetJump(false);
  // Repeating the same value must send nothing, so the early list stays at two entries.
  provider->SetJump(false);
  std::vector<bool> late;
  provider->OnStreamJump().Subscribe([&](bool v) { late.push_back(v); }).AddTo(provider);
  EXPECT_EQ(early, (std::vector<bool>{true, false}));
  EXPECT_EQ(late, (std::vector<bool>{false}));
}

TEST_F(PlayerCompanions, TheRunAnimationFollowsTheMovement) {
  const engine::Sprite* idle = engine::Sprite::Get("idle");
  const engine::Sprite* run0 = engine::Sprite::Get("run0");
  const engine::Sprite* run1 = engine::Sprite::Get("run1");
  const engine::Sprite* jump = engine::Sprite::Get("jump");
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  // The renderer sits on a child and is not assigned to a field, so the animation has to find it
  // below its own object.
  auto* renderer = engine::GameObject::Create("Body", walker->transform())->AddComponent<engine::SpriteRenderer>();
  auto* anim = walker->AddComponent<PlayerAnimationRun>();
  anim->_Idol = idle;
  anim->_Run = {run0, run1};
  anim->_Jump = jump;
  world().SetFrameTime(0.05);

  world().StepFrames(2);
  EXPECT_EQ(renderer->GetSprite(), idle);

  // Walking left one step a frame: a frame each 0.1 s, in order, facing left.
  std::vector<const engine::Sprite*> shown;
  // At 0.05 s a frame, a picture lasts two frames. The first step still shows idle, steps 2 and 3
  // run0, 4 and 5 run1, 6 and 7 run0, and step 8 run1.
  for (int i = 0; i < 8; ++i) {
    walker->transform()->SetPosition(walker->transform()->Position() + engine::Vector3{-0.1f, 0, 0});
    world().Step();
    if (shown.empty() || shown.back() != renderer->GetSprite()) shown.push_back(renderer->GetSprite());
  }
  EXPECT_EQ(shown, (std::vector<const engine::Sprite*>{idle, run0, run1, run0, run1}));
  EXPECT_TRUE(renderer->FlipX());

  // Standing still shows the idle sprite and starts the cycle again at its first frame.
  world().Step();
  EXPECT_EQ(renderer->GetSprite(), idle);
  for (int i = 0; i < 2; ++i) {
    walker->transform()->SetPosition(walker->transform()->Position() + engine::Vector3{0.1f, 0, 0});
    world().Step();
  }
  EXPECT_EQ(renderer->GetSprite(), run0);
  EXPECT_FALSE(renderer->FlipX());

  anim->_IsJump = true;
  world().Step();
  EXPECT_EQ(renderer->GetSprite(), jump);

  anim->_IsJump = false;
  // The walk to the right left the flip off, so moving left now would turn it on if it were not
  // fixed.
  anim->_IsFixedFlips = true;
  for (int i = 0; i < 2; ++i) {
    walker->transform()->SetPosition(walker->transform()->Position() + engine::Vector3{-0.1f, 0, 0});
    world().Step();
  }
  EXPECT_FALSE(renderer->FlipX()) << "a fixed flip stays";
}

}  // namespace
