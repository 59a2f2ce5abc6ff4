// The player character on small stages built in code, stepped frame by frame at 60 frames a second over
// 0.02 s physics steps and the default gravity: walking, jumping, contacts, hiding, riding, the clear,
// deaths and the revive.

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/Time.h"
#include "engine/UIEvent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "publisher/ChallengeDataManager.h"
#include "engine/render/Camera.h"
#include "stage/CameraFollow.h"
#include "stage/Stage.h"
#include "stage/player/Player.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/stage/StageProbes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using tessel::app::action::player::Player;
using tessel::test::MakeStageBox;

namespace {

// Each test starts with one player body already standing just above a long ground slab and drives
// it by calling the control methods before a world step, then reads the body, sprite and state
// flags. The helpers add what a test needs on top: trigger zones, a fixed camera, a child picture,
// a filled skin. A control call counts for one frame, so a held control is a loop of request and
// step. Most tests call Settle first, because a jump needs ground. Many checks step to just before
// and just after a duration to pin it between the two.
class PlayerTest : public tessel::test::WorldFixture {
 protected:
  PlayerTest() {
    // The slab spans x from -100 to 100 and its top is at y 0, so later tests can walk or warp to
    // x 20 and still be over ground.
    ground = MakeStageBox("Ground", {0, -0.5f}, {200, 1});
    ground->gameObject()->SetTag("Ground");
    body = tessel::test::MakePlayer({0, 0.5f});
    // The expected jump numbers rest on this mass and gravity scale: 800 N for 0.02 s on 2 kg
    // gives 8 m/s, and 3 x 9.81 pulls it back. Changing either breaks the pinned height, length
    // and frame count.
    body->SetMass(2);
    body->SetGravityScale(3);
    sprite = body->gameObject()->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingLayerName("Default");
    sprite->SetSortingOrder(5);
    player = body->gameObject()->AddComponent<Player>();
    // The references are wired by hand before the first step, so the player already has its body,
    // collider and renderer when its frame code first runs.
    player->_Rigid = body;
    player->_Coll = body->GetComponent<engine::Collider2D>();
    player->_SpriteRenderer = sprite;
  }

  // Frames until the player stands on the ground.
  void Settle() {
    // The loop gives up after 120 frames, two seconds, so a player that never lands fails the
    // assertion instead of hanging. A failed ASSERT in a helper returns from the helper alone; the
    // calling test carries on.
    for (int i = 0; i < 120 && !player->IsGrounded(); ++i) world().Step();
    ASSERT_TRUE(player->IsGrounded());
  }
  float X() const { return body->Position().x; }
  float Y() const { return body->Position().y; }
  // A trigger zone with `tag` around `position`.
  engine::BoxCollider2D* Zone(const std::string& tag, engine::Vector2 position, engine::Vector2 size = {1, 1}) {
    engine::BoxCollider2D* zone = MakeStageBox(tag, position, size, true);
    zone->gameObject()->SetTag(tag);
    return zone;
  }

  // A main camera with a follow camera that does not move.
  tessel::app::action::CameraFollow* StaticCamera() {
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>();
    auto* follow = view->AddComponent<tessel::app::action::CameraFollow>();
    // Static mode keeps the view still, so a test can check the camera's dead mark without the
    // camera's movement playing a part.
    follow->_Mode = tessel::app::action::CameraFollow::Mode::Static;
    return follow;
  }
  // The character's picture on a child object, as the scenes hold it; before the first frame.
  engine::SpriteRenderer* ChildSprite() {
    // The fixture's own renderer stays on the body, and the field sprite still points to it. After
    // this call the player draws through the child, so a test must look at the returned renderer.
    // As a child it has local scale and offset of its own, apart from the physics body.
    auto* art = engine::GameObject::Create("Art", body->transform())->AddComponent<engine::SpriteRenderer>();
    player->_SpriteRenderer = art;
    return art;
  }
  static void UseSkin() {
    // Skin() is static and hands back a reference, so filling it changes the cache the player
    // reads its pictures from; without this the sprite checks would have no distinct pictures to
    // compare.
    Player::SkinCache& skin = Player::Skin();
    skin._IdleSprite = engine::Sprite::Get("idle");
    skin._DeadSprite = engine::Sprite::Get("dead");
    skin._JumpSprite = engine::Sprite::Get("jump");
    skin._RunSprite = {engine::Sprite::Get("run0"), engine::Sprite::Get("run1")};
  }
  void HoldRight(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The request has to be repeated before each step, since one tap is used up by one frame.
      player->OnTapRight();
      world().Step();
    }
  }

  engine::BoxCollider2D* ground = nullptr;
  engine::Rigidbody2D* body = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  Player* player = nullptr;
};

// ---- walking ---------------------------------------------------------------------------------------------

TEST_F(PlayerTest, OneTapMovesForOneFrameAndAHeldControlKeepsWalking) {
  Settle();
  const float start = X();
  player->OnTapRight();
  world().Step();
  EXPECT_FLOAT_EQ(body->Velocity().x, Player::Speed) << "the request sets the speed for its frame";
  world().StepFrames(30);
  EXPECT_FLOAT_EQ(body->Velocity().x, 0) << "no request, no speed";
  const float afterTap = X();
  // At a speed of 4.5 one physics step of 0.02 s covers 0.09, so the limit of 0.1 allows a single
  // step of movement; a second one would make 0.18.
  EXPECT_LT(afterTap - start, 0.1f);

  // Sixty frames are one second, or 50 physics steps of about 0.09 each, so the distance should
  // come near 4.5. The lower limit of 0.9 leaves room for friction; the upper one catches speed
  // that builds up from frame to frame.
  for (int i = 0; i < 60; ++i) {
    player->OnTapRight();
    world().Step();
  }
  // The speed is set each frame; the ground's friction takes a little of it within each step.
  EXPECT_GT(X() - afterTap, 0.9f * Player::Speed) << "one second held moves about 4.5";
  EXPECT_LE(X() - afterTap, Player::Speed + 0.01f);
  EXPECT_TRUE(player->IsRun());
  EXPECT_TRUE(player->IsFacingRight());
  world().StepFrames(2);
  EXPECT_FALSE(player->IsRun()) << "the first frame without a request stops the run";

  player->OnTapLeft();
  world().Step();
  EXPECT_FALSE(player->IsFacingRight());
  EXPECT_TRUE(sprite->FlipX());
  EXPECT_FLOAT_EQ(body->Velocity().x, -Player::Speed);
}

TEST_F(PlayerTest, TheRunFramesAlternateOnTheRealClockEvenInAPause) {
  Player::SkinCache& skin = Player::Skin();
  skin._IdleSprite = engine::Sprite::Get("idle");
  skin._JumpSprite = engine::Sprite::Get("jump");
  skin._RunSprite = {engine::Sprite::Get("run0"), engine::Sprite::Get("run1")};
  Settle();
  world().Step();
  EXPECT_EQ(sprite->GetSprite(), skin._IdleSprite);
  // Records a picture only when it differs from the last one recorded, so the list shows the order
  // of changes and not how many frames each picture lasted.
  auto holdRight = [&](int frames, std::vector<const engine::Sprite*>& shown) {
    for (int i = 0; i < frames; ++i) {
      player->OnTapRight();
      world().Step();
      if (shown.empty() || shown.back() != sprite->GetSprite()) shown.push_back(sprite->GetSprite());
    }
  };
  std::vector<const engine::Sprite*> shown;
  // Four pictures within 20 frames mean a change about every tenth of a second: a clearly slower
  // timer would show three, a clearly faster one five.
  holdRight(20, shown);  // a third of a second
  // The run starts in the frame of the first request.
  EXPECT_EQ(shown, (std::vector<const engine::Sprite*>{skin._RunSprite[0], skin._RunSprite[1], skin._RunSprite[0],
                                                       skin._RunSprite[1]}));
  engine::Time::SetTimeScale(0);
  shown.clear();
  // Thirteen frames last about 0.22 s of real time, longer than one picture. With the time scale
  // at 0 a timer on scaled time would stand still and the list would hold one picture.
  holdRight(13, shown);
  EXPECT_GE(shown.size(), 2u) << "the run timer ignores the time scale";
  // The time scale is static state, so it has to go back to 1 before the steps below can advance
  // the game again.
  engine::Time::SetTimeScale(1);
  world().StepFrames(2);
  EXPECT_EQ(sprite->GetSprite(), skin._IdleSprite) << "stopping shows the standing sprite";
  EXPECT_FALSE(player->IsRunAnimating());
}

TEST_F(PlayerTest, LandingOnGroundInsideADeadZoneKillsAndKeepsTheDeathSprite) {
  Player::SkinCache& skin = Player::Skin();
  skin._IdleSprite = engine::Sprite::Get("idle");
  skin._DeadSprite = engine::Sprite::Get("dead");
  // The zone reaches from y -0.1 to 0.5, across the ground's top. The falling player enters it
  // while its feet are still up to half a unit above the ground, dies, and then lands dead, which
  // is the moment a landing could wrongly bring back the idle picture.
  Zone("Dead", {0, 0.2f}, {3, 0.6f});
  body->transform()->SetPosition({0, 3, 0});
  // The fall of 2.5 units under 29.43 takes about 0.41 s, so 90 frames leave over a second after
  // the landing for a wrong picture change to show.
  world().StepFrames(90);
  EXPECT_TRUE(player->IsDead());
  EXPECT_EQ(sprite->GetSprite(), skin._DeadSprite) << "the grounded watcher skips a dead player";
}

// ---- jumping ---------------------------------------------------------------------------------------------

// Frames from the jump to the landing, the highest point reached above the start and the distance walked.
struct JumpTrace {
  int frames = 0;
  float height = 0;
  float length = 0;
};

// Asks for the jump once and holds right throughout, measuring against the position before the
// first step. If the player never lands again the trace ends at 300 frames, which the caller's
// frame check would show.
JumpTrace HoldRightAndJump(engine::World& world, Player* player, engine::Rigidbody2D* body) {
  JumpTrace trace;
  const float y0 = body->Position().y, x0 = body->Position().x;
  player->OnTapJump();
  bool left = false;
  for (int i = 0; i < 300; ++i) {
    player->OnTapRight();
    world.Step();
    ++trace.frames;
    trace.height = std::max(trace.height, body->Position().y - y0);
    // The player still stands on the ground when the loop begins, so grounded alone can't mean
    // landed. The flag makes the loop wait until it has been in the air once.
    if (!player->IsGrounded()) left = true;
    if (left && player->IsGrounded()) break;
  }
  trace.length = body->Position().x - x0;
  return trace;
}

TEST_F(PlayerTest, TheJumpsHeightAndLengthAreThoseOfTheForceOverOneStep) {
  // 800 N over one 0.02 s step on 2 kg gives 8 m/s up; gravity 3 x 9.81 brings it down.
  Settle();
  const JumpTrace jump = HoldRightAndJump(world(), player, body);
  // Worked through: 800 x 0.02 / 2 = 8 m/s, and 64 / (2 x 29.43) = 1.087 as the ideal height.
  // Stepped physics peaks a little lower, at 1.011, which the tolerance of 0.08 just admits.
  const float v0 = Player::JumpPower * 0.02f / 2.0f;
  const float g = 9.81f * 3;
  EXPECT_NEAR(jump.height, v0 * v0 / (2 * g), 0.08f);
  // Pinned for 0.02 s steps under 1/60 s frames: a change of the step, the force mode or the order of the
  // player's work within a frame moves these.
  EXPECT_NEAR(jump.height, 1.011f, 0.002f);
  EXPECT_NEAR(jump.length, 2.38f, 0.005f);
  // This agrees with the ideal flight time: 2 x 8 / 29.43 = 0.544 s, or 32.6 frames, so the
  // landing is seen in frame 33.
  EXPECT_EQ(jump.frames, 33);
}

TEST_F(PlayerTest, AJumpAskedInTheAirIsTakenOnLandingUnlessReleased) {
  // Both rounds use the same player, so each one puts it back in the air with no speed. The three
  // frames that follow let it notice that it has left the ground, otherwise the request would be a
  // plain jump from standing.
  for (bool release : {false, true}) {
    SCOPED_TRACE(release ? "released first" : "held");
    body->transform()->SetPosition({0, 3, 0});
    body->SetVelocity({0, 0});
    world().StepFrames(3);
    ASSERT_FALSE(player->IsGrounded());
    player->OnTapJump();
    if (release) player->OnTapJumpOff();
    bool jumped = false;
    for (int i = 0; i < 120; ++i) {
      world().Step();
      // A fall has negative speed and a jump starts at 8 m/s, so anything above 1 marks a jump.
      // The 120 frames cover the fall of about 0.4 s and the whole jump of 0.55 s after it.
      if (body->Velocity().y > 1) jumped = true;
    }
    EXPECT_EQ(jumped, !release);
    EXPECT_FALSE(player->IsJump());
  }
}

TEST_F(PlayerTest, NoJumpWithoutGround) {
  // A box that is neither ground, gimmick nor vehicle does not ground the player.
  ground->gameObject()->SetTag("Untagged");
  world().StepFrames(60);
  EXPECT_FALSE(player->IsGrounded());
  player->OnTapJump();
  world().StepFrames(10);
  EXPECT_LE(body->Velocity().y, 0.01f);
  EXPECT_TRUE(player->IsJump()) << "the request waits for ground";
}

TEST_F(PlayerTest, AWallTouchedFromTheSideDoesNotGround) {
  Settle();
  // The wall's left face is at x 1.5, and the player is half a unit wide on each side, so it is
  // stopped at x 1 after about 14 frames. At frame 20 of a 33-frame jump it is still high in the
  // air. The wall carries the ground's tag so that the contact's direction is the one thing that
  // can refuse it.
  engine::BoxCollider2D* wall = MakeStageBox("Wall", {2, 3}, {1, 6});
  wall->gameObject()->SetTag("Ground");
  player->OnTapJump();
  for (int i = 0; i < 20; ++i) {
    player->OnTapRight();
    world().Step();
  }
  // Pressed against the wall in the air: the side contact's normal is horizontal.
  EXPECT_GT(Y(), 0.6f);
  EXPECT_FALSE(player->IsGrounded());
}

// ---- deaths ----------------------------------------------------------------------------------------------

TEST_F(PlayerTest, ADeadTriggerKillsOnceUnlessInvincibleClearedOrDead) {
  Settle();
  int deaths = 0;
  player->OnDead().Subscribe([&](rx::Unit) { ++deaths; }).AddTo(player);
  player->SetInvincible(true);
  Zone("Dead", {1.5f, 0.5f});
  // The zone covers x 1 to 2, and 30 frames carry the player to about 2.25, so it enters the zone
  // and still overlaps it at the end.
  for (int i = 0; i < 30; ++i) {
    player->OnTapRight();
    world().Step();
  }
  EXPECT_FALSE(player->IsDead()) << "invincible";
  EXPECT_EQ(deaths, 0);

  player->SetInvincible(false);
  // No step runs between dropping the invincibility and this call, so the one death counted comes
  // from here and not from the zone the player is still in.
  player->SetActionDead();
  EXPECT_TRUE(player->IsDead());
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(body->gameObject()->Tag(), "Untagged");
  player->SetActionDead();
  EXPECT_EQ(deaths, 1) << "already dead";

  // Dead: the controls no longer move the player.
  const float x = X();
  for (int i = 0; i < 10; ++i) {
    player->OnTapLeft();
    world().Step();
  }
  EXPECT_NEAR(X(), x, 1e-3f);
}

// The camera's mark and the player's state are separate: SetActionDead marks the camera even when
// the player turns the death down, so one can't be read as a sign of the other.
TEST_F(PlayerTest, ARefusedDeathStillMarksTheCameraDead) {
  engine::GameObject* view = engine::GameObject::Create("Main Camera");
  view->SetTag("MainCamera");
  view->AddComponent<engine::Camera>();
  auto* follow = view->AddComponent<tessel::app::action::CameraFollow>();
  follow->_Mode = tessel::app::action::CameraFollow::Mode::Static;
  Settle();
  player->SetInvincible(true);
  player->SetActionDead();
  EXPECT_FALSE(player->IsDead());
  EXPECT_TRUE(follow->IsDead());
}

TEST_F(PlayerTest, FallingIntoADeadZoneKills) {
  ground->gameObject()->SetActive(false);
  Zone("Dead", {0, -6}, {50, 1});
  // The zone's top is at -5.5, which the player's feet reach after a fall of 5.5 units, about 0.61
  // s. Two seconds are plenty, and the death happens far below the height at which the hop begins.
  world().StepFrames(120);
  EXPECT_TRUE(player->IsDead());
  EXPECT_FLOAT_EQ(body->GravityScale(), 3) << "low death: no hop";
}

TEST_F(PlayerTest, ADeathAboveThreeHopsAndFallsFastFrozenInX) {
  struct Case {
    float y;
    bool hop;
  };
  // The two heights lie on either side of the limit, and 3.0 itself belongs to the deaths without
  // a hop, so the comparison is strict.
  for (Case c : {Case{3.0f, false}, Case{3.5f, true}}) {
    SCOPED_TRACE(c.y);
    world().Step();
    body->SetPosition({0, c.y});
    // The sideways speed of 1 would move the body about 0.05 in three frames if x were not frozen.
    // The downward speed of 2 makes the sign check telling, since a hop has to overcome it to end
    // up rising.
    body->SetVelocity({1, -2});
    player->SetActionDead();
    EXPECT_FLOAT_EQ(body->GravityScale(), c.hop ? 5.0f : 3.0f);
    world().StepFrames(3);
    EXPECT_EQ(body->Velocity().y > 0, c.hop);
    EXPECT_NEAR(X(), 0, 1e-3f) << "x is frozen";
    player->Revive();
  }
}

TEST_F(PlayerTest, TheReviveUndoesTheDeath) {
  Settle();
  player->SetActionDead();
  ASSERT_TRUE(player->IsDead());
  world().StepFrames(10);
  player->Revive();
  EXPECT_FALSE(player->IsDead());
  EXPECT_EQ(body->gameObject()->Tag(), "Player");
  EXPECT_FLOAT_EQ(body->GravityScale(), 3);
  // A constraint left over from the death would hold x still although the controls work again, so
  // it is checked by itself before the walk below.
  EXPECT_FALSE(HasFlag(body->Constraints(), engine::RigidbodyConstraints2D::FreezePositionX));
  const float x = X();
  for (int i = 0; i < 30; ++i) {
    player->OnTapRight();
    world().Step();
  }
  // Thirty frames at 4.5 cover about 2.25, so a gain of more than 2 means the player walked for
  // nearly the whole time.
  EXPECT_GT(X(), x + 2) << "walks again";
  player->SetActionDead();
  EXPECT_TRUE(player->IsDead()) << "and dies again";
}

// ---- the clear -------------------------------------------------------------------------------------------

TEST_F(PlayerTest, TheGoalClearsOnceUntagsAtOnceAndStopsTheBodyAtPointThreeSeconds) {
  Settle();
  int clears = 0;
  player->OnClear().Subscribe([&](rx::Unit) { ++clears; }).AddTo(player);
  Zone("Goal", {1.5f, 0.5f});
  // The goal begins at x 1, so the player clears at about x 0.5. This zone starts at x 3, where
  // the player would get to only if the clear failed to stop it.
  Zone("Dead", {3.5f, 0.5f});
  int frame = 0;
  while (!player->IsClear() && frame < 60) {
    player->OnTapRight();
    world().Step();
    ++frame;
  }
  ASSERT_TRUE(player->IsClear());
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(body->gameObject()->Tag(), "Untagged");
  EXPECT_FLOAT_EQ(body->Velocity().x, 0);
  // The two waits add up to 0.25 s and 0.35 s, one on each side of the 0.3 s after which the body
  // turns static.
  world().StepSeconds(0.25);
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
  world().StepSeconds(0.1);
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Static);

  player->InitClear();
  EXPECT_EQ(clears, 1) << "one clear";
  player->SetActionDead();
  EXPECT_FALSE(player->IsDead()) << "no death after the clear";
  // Someone who subscribes after the clear is told nothing: the event is not replayed, so a late
  // listener has to ask IsClear instead.
  int late = 0;
  player->OnClear().Subscribe([&](rx::Unit) { ++late; }).AddTo(player);
  world().StepFrames(5);
  EXPECT_EQ(late, 0);
}

TEST_F(PlayerTest, NoClearAfterADeath) {
  Settle();
  // Death and clear shut each other out, and whichever comes first wins; this is the counterpart
  // of the refused death in the test above.
  player->SetActionDead();
  player->InitClear();
  EXPECT_FALSE(player->IsClear());
}

TEST_F(PlayerTest, AChallengeClearOrDeathSwitchesTheChallengeViewAfterOneAndAHalfSeconds) {
  using Flag = ChallengeDataManager::ChallengeViewFlag;
  struct Case {
    bool clear;
    Flag expected;
  };
  for (Case c : {Case{false, Flag::RelifeView}, Case{true, Flag::ClearView}}) {  // a clear would refuse the death
    SCOPED_TRACE(c.clear ? "clear" : "death");
    *ChallengeDataManager::isChallengeState = true;
    *ChallengeDataManager::challengeViewFlg = Flag::MainView;
    if (c.clear) {
      player->InitClear();
    } else {
      player->SetActionDead();
    }
    // The checks fall at 1.4 s and 1.6 s, around the switch at 1.5 s.
    world().StepSeconds(1.4);
    EXPECT_EQ(*ChallengeDataManager::challengeViewFlg, Flag::MainView);
    world().StepSeconds(0.2);
    EXPECT_EQ(*ChallengeDataManager::challengeViewFlg, c.expected);
    // The second round clears, and a dead player refuses a clear, so the death of the first round
    // has to be undone here.
    player->Revive();
  }
}

// ---- hiding and riding -------------------------------------------------------------------------------------

TEST_F(PlayerTest, AHideTriggerPutsThePlayerBehindItsSpriteUntilLeft) {
  Settle();
  engine::BoxCollider2D* bush = Zone("Hide", {2, 0.5f});
  auto* bushSprite = bush->gameObject()->AddComponent<engine::SpriteRenderer>();
  bushSprite->SetSortingLayerName("Front");
  bushSprite->SetSortingOrder(10);
  // Read before the walk, because entering the zone changes the layer and the player has to get
  // this very one back on leaving.
  const int ownLayer = body->gameObject()->Layer();
  bool hidden = false;
  // The bush covers x 1.5 to 2.5, so the player overlaps it while its centre is between about 1
  // and 3. Ninety frames carry it to about 6.75, well past the far side.
  for (int i = 0; i < 90; ++i) {
    player->OnTapRight();
    world().Step();
    if (body->gameObject()->Layer() == engine::LayerMask::NameToLayer("Hidden")) {
      // The checks inside this branch run only while the player is hidden. Without the flag the
      // test would pass even if the hiding never happened.
      hidden = true;
      EXPECT_EQ(sprite->SortingLayerName(), "Front");
      // One below the bush's order of 10 on the same sorting layer, so the bush is drawn over the
      // player.
      EXPECT_EQ(sprite->SortingOrder(), 9);
    }
  }
  EXPECT_TRUE(hidden);
  EXPECT_EQ(body->gameObject()->Layer(), ownLayer);
  EXPECT_EQ(sprite->SortingLayerName(), "Default");
  EXPECT_EQ(sprite->SortingOrder(), 5);
}

TEST_F(PlayerTest, AVehicleCarriesThePlayerWithoutPilingUpItsSpeed) {
  ground->gameObject()->SetActive(false);
  engine::BoxCollider2D* cart = MakeStageBox("Cart", {0, -0.5f}, {6, 1});
  cart->gameObject()->SetTag("Vehicle");
  auto* cartBody = cart->gameObject()->AddComponent<engine::Rigidbody2D>();
  cartBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  cartBody->SetVelocity({2, 0});
  Settle();
  world().StepFrames(30);
  // The vehicle's speed has to be added to the player's own speed and not to last frame's sum.
  // Adding 2 to the sum in each of the 30 frames would give 60.
  EXPECT_NEAR(body->Velocity().x, 2, 1e-3f) << "no input: the vehicle's speed";
  const float offset = X() - cartBody->Position().x;
  world().StepFrames(60);
  // The cart travels two units in these 60 frames, so an unchanged offset means that the player
  // moved with it and did not slide.
  EXPECT_NEAR(X() - cartBody->Position().x, offset, 0.05f) << "stays on the same spot of the vehicle";
  player->OnTapRight();
  world().Step();
  EXPECT_NEAR(body->Velocity().x, 2 + Player::Speed, 1e-3f);

  // Dead on the vehicle: the ride still adds, but never piles up.
  player->SetActionDead();
  world().StepFrames(30);
  EXPECT_LT(std::abs(body->Velocity().x), 2 + Player::Speed + 0.01f);
}

// ---- special states ----------------------------------------------------------------------------------------

TEST_F(PlayerTest, AWarpFadesOutAndInAtTheTargetInPointTwoSecondsAndIsRefusedWhenDead) {
  Settle();
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({10, 2, 0});
  player->SetWarp(target->transform());
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Static);
  // At 0.15 s the player has been moved but is still fading in; at 0.25 s the whole 0.2 s is over.
  // The body stays static in between, so it can't fall or be pushed while it is moved.
  world().StepSeconds(0.15);
  EXPECT_NEAR(body->transform()->Position().x, 10, 1e-3f) << "placed after the fade-out";
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Static);
  world().StepSeconds(0.1);
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 1);
  player->OnTapRight();
  world().Step();
  EXPECT_FLOAT_EQ(body->Velocity().x, Player::Speed) << "back in Move";

  player->SetActionDead();
  target->transform()->SetPosition({-10, 2, 0});
  player->SetWarp(target->transform());
  world().StepSeconds(0.5);
  // The first warp left the player near x 10 and the refused one aimed at -10, so a place beyond 5
  // shows that it stayed.
  EXPECT_GT(body->transform()->Position().x, 5) << "no warp while dead";
}

TEST_F(PlayerTest, AWarpWaitsForAFollowingCameraToSlideAtATenthOfASecondPerUnit) {
  engine::GameObject* view = engine::GameObject::Create("Main Camera");
  view->SetTag("MainCamera");
  view->AddComponent<engine::Camera>();
  auto* follow = view->AddComponent<tessel::app::action::CameraFollow>();
  follow->_Mode = tessel::app::action::CameraFollow::Mode::Default;
  Settle();
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({body->transform()->Position().x + 10, 0.5f, 0});
  player->SetWarp(target->transform());
  // Ten units at a tenth of a second each make a slide of 1 s. At 0.6 s the camera is under way,
  // at 1.15 s it has arrived and the player is placed, and at 1.3 s the 0.2 s of fading is over as
  // well.
  world().StepSeconds(0.6);
  EXPECT_TRUE(follow->IsDisable()) << "the camera slides alone";
  EXPECT_LT(body->transform()->Position().x, 5);
  world().StepSeconds(0.55);
  EXPECT_FALSE(follow->IsDisable());
  EXPECT_NEAR(view->transform()->Position().x, target->transform()->Position().x, 0.5f);
  EXPECT_NEAR(body->transform()->Position().x, target->transform()->Position().x, 1e-3f);
  world().StepSeconds(0.15);
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
}

TEST_F(PlayerTest, APipeWarpTakesTwoSecondsAndSendsItsEventsAtTheExitAndAtTheEnd) {
  using tessel::app::action::event::PipeDir;
  Settle();
  std::vector<std::string> log;
  // The log pointer is static and refers to a local vector, so it must be set back to null before
  // the test returns.
  tessel::test::ReceiverProbe::log = &log;
  tessel::test::ReceiverProbe* middle = tessel::test::MakeReceiver("Middle");
  tessel::test::ReceiverProbe* complete = tessel::test::MakeReceiver("Complete");
  // Emptied after the receivers are made, so whatever they log while being set up doesn't count as
  // an event of the pipe.
  log.clear();
  engine::GameObject* exit = engine::GameObject::Create("Exit");
  exit->transform()->SetPosition({20, 0.5f, 0});
  // The null in the first list checks that an empty receiver entry is skipped and the real one
  // beside it is still called.
  player->SetWarpPipe(exit->transform(), "Pipe", 3, PipeDir::Downward, PipeDir::Rightward, 0,
                      {engine::Ref<engine::GameObject>(middle->gameObject()), nullptr},
                      {engine::Ref<engine::GameObject>(complete->gameObject())});
  EXPECT_EQ(sprite->SortingLayerName(), "Pipe");
  EXPECT_FALSE(player->_Coll->Enabled());
  world().StepSeconds(0.5);
  // The way in is 1.5 units long and takes one second at an even pace, so 0.75 are done after half
  // a second.
  EXPECT_NEAR(body->transform()->Position().y, 0.5f - 0.75f, 0.05f) << "halfway down the entry";
  world().StepSeconds(0.55);
  EXPECT_EQ(log, (std::vector<std::string>{"Middle:receive"}));
  // For an exit that leads right, the player appears 1.5 to the left, at 18.5, and slides out to
  // 20 during the second half.
  EXPECT_NEAR(body->transform()->Position().x, 20 - 1.5f, 0.1f) << "shown inside the exit, against its direction";
  world().StepSeconds(0.9);
  EXPECT_EQ(log.size(), 1u);
  world().StepSeconds(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"Middle:receive", "Complete:receive"}));
  EXPECT_NEAR(body->transform()->Position().x, 20, 1e-3f);
  EXPECT_EQ(sprite->SortingLayerName(), "Default");
  EXPECT_EQ(sprite->SortingOrder(), 5);
  EXPECT_TRUE(player->_Coll->Enabled());
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
  tessel::test::ReceiverProbe::log = nullptr;

  player->SetActionDead();
  player->SetWarpPipe(exit->transform(), "Pipe", 3, PipeDir::Downward, PipeDir::Rightward, 0, {}, {});
  EXPECT_EQ(sprite->SortingLayerName(), "Default") << "no pipe while dead";
}

TEST_F(PlayerTest, AMachineCarriesThePlayerAndCrashesAtADeath) {
  Settle();
  engine::BoxCollider2D* machine = Zone("Machine", {2, 0.5f}, {1, 1});
  machine->gameObject()->AddComponent<engine::SpriteRenderer>();
  auto* machineBody = machine->gameObject()->AddComponent<engine::Rigidbody2D>();
  machineBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  engine::GameObject* crash = engine::GameObject::Create("Crash", machine->transform());
  // Starts inactive so that the death can be seen to switch it on, while the plate beside it goes
  // from active to inactive.
  crash->SetActive(false);
  engine::GameObject* plate = engine::GameObject::Create("Plate", machine->transform());
  for (int i = 0; i < 40 && !player->IsRiding(); ++i) {
    player->OnTapRight();
    world().Step();
  }
  ASSERT_TRUE(player->IsRiding());
  // While riding, the player's object hangs under the machine and its own picture is off, so
  // moving the machine takes the player along.
  EXPECT_EQ(body->transform()->Parent(), machine->transform());
  EXPECT_FALSE(sprite->Enabled());

  player->SetActionDead();
  EXPECT_TRUE(crash->ActiveSelf());
  EXPECT_FALSE(plate->ActiveSelf());
  EXPECT_EQ(machineBody->BodyType(), engine::RigidbodyType2D::Static);
  EXPECT_FALSE(machine->GetComponent<engine::SpriteRenderer>()->Enabled());
}

TEST_F(PlayerTest, GettingOffAMachineDetachesAndWalksAgain) {
  Settle();
  engine::BoxCollider2D* machine = Zone("Machine", {0, 0.5f}, {1, 1});
  world().StepFrames(3);
  EXPECT_EQ(body->transform()->Parent(), machine->transform());
  player->GetoffMachine();
  EXPECT_EQ(body->transform()->Parent(), nullptr);
  EXPECT_FALSE(player->IsRiding());
  EXPECT_TRUE(sprite->Enabled());
}

TEST_F(PlayerTest, AMushroomGrowsThePlayerToTwiceInHalfASecond) {
  Settle();
  Zone("Mushroom", {1.5f, 0.5f});
  // Stops at the first frame in which the scale has left exactly 1, so the 0.6 s below counts from
  // the start of the growth and outlasts its half second.
  for (int i = 0; i < 40 && body->transform()->LocalScale().x == 1; ++i) {
    player->OnTapRight();
    world().Step();
  }
  world().StepSeconds(0.6);
  EXPECT_FLOAT_EQ(body->transform()->LocalScale().x, 2);
  player->OnTapRight();
  world().Step();
  EXPECT_FLOAT_EQ(body->Velocity().x, Player::Speed) << "back in Move";
}

// ---- the order of one step's contacts --------------------------------------------------------------------

TEST_F(PlayerTest, LandingInADeadZoneGroundsAndKillsInOneStepAndTheAskedJumpWaitsForTheRevive) {
  UseSkin();
  // The zone's top is the ground's: the step that lands is the step that enters it.
  Zone("Dead", {0, -0.495f}, {20, 1.01f});
  body->SetPosition({0, 3});
  world().StepFrames(2);
  player->OnTapJump();
  int groundedFrame = -1, deadFrame = -1, deaths = 0;
  player->OnDead().Subscribe([&](rx::Unit) { ++deaths; }).AddTo(player);
  for (int i = 0; i < 90; ++i) {
    world().Step();
    if (groundedFrame < 0 && player->IsGrounded()) groundedFrame = i;
    if (deadFrame < 0 && player->IsDead()) deadFrame = i;
    EXPECT_LE(body->Velocity().y, 0.5f) << "no jump while dead, frame " << i;
  }
  ASSERT_GE(deadFrame, 0);
  // Each index holds the first frame in which its state was seen, so equal indexes mean that
  // landing and death became visible together.
  EXPECT_EQ(groundedFrame, deadFrame);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(player->IsGrounded()) << "the ground still holds the dead body";
  EXPECT_EQ(sprite->GetSprite(), Player::Skin()._DeadSprite) << "the watchers skip a dead player";
  EXPECT_TRUE(player->IsJump()) << "the request is kept";

  player->Revive();
  bool jumped = false;
  for (int i = 0; i < 10; ++i) {
    world().Step();
    jumped = jumped || body->Velocity().y > 1;
  }
  EXPECT_TRUE(jumped) << "the next Move state takes the kept request";
}

TEST_F(PlayerTest, LeavingAnyCollisionUngroundsUntilTheNextStepsContactWithTheGround) {
  Settle();
  MakeStageBox("Crate", {2, 0.5f}, {1, 1});
  HoldRight(30);  // pressed against the crate's side
  world().StepFrames(3);
  ASSERT_TRUE(player->IsGrounded());
  // The crate's left face is at 1.5, so the player is held at x 1; without the crate it would have
  // walked to about 2.25. This makes sure that there is a contact to end.
  ASSERT_NEAR(X(), 1, 0.05f);
  // The crate goes: its contact with the player ends at once.
  engine::GameObject::Find("Crate")->SetActive(false);
  // No step has run since the crate went away. The end of any contact clears the grounded state,
  // even while the player still stands on the ground, so the state can drop out briefly until the
  // next contact with the ground sets it again.
  EXPECT_FALSE(player->IsGrounded());
  world().StepFrames(2);
  EXPECT_TRUE(player->IsGrounded());
}

// ---- the ride's rule ---------------------------------------------------------------------------------------

TEST(PlayerRide, TheVehicleAddsItsXAndLendsItsYOnlyWhenFasterTheSameWay) {
  struct Case {
    const char* name;
    engine::Vector2 v, w, expected;
  };
  const Case cases[] = {
      {"standing on a rising vehicle", {0, 0}, {2, 3}, {2, 3}},
      {"slower down than a sinking vehicle", {1, -1}, {2, -3}, {3, -3}},
      {"jumping faster than the vehicle rises", {0, 5}, {0, 3}, {0, 5}},
      {"falling onto a rising vehicle", {0, -1}, {0, 2}, {0, -1}},
      {"a still player takes a sinking vehicle's speed", {0, 0}, {0, -2}, {0, -2}},
      {"a level vehicle leaves the vertical speed", {1, 2}, {-1, 0}, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector2 r = Player::RideVelocity(c.v, c.w);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
  }
}

TEST_F(PlayerTest, ARisingVehicleLiftsThePlayerAtItsOwnSpeed) {
  ground->gameObject()->SetActive(false);
  engine::BoxCollider2D* lift = MakeStageBox("Lift", {0, -0.5f}, {6, 1});
  lift->gameObject()->SetTag("Vehicle");
  auto* liftBody = lift->gameObject()->AddComponent<engine::Rigidbody2D>();
  liftBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Settle();
  // The lift starts only after the landing, so the player is already standing on it. In 30 frames
  // it rises one unit, and the distance of 1 between the centres is half a height of each.
  liftBody->SetVelocity({0, 2});
  world().StepFrames(30);
  EXPECT_NEAR(body->Velocity().y, 2, 1e-3f);
  EXPECT_NEAR(Y() - liftBody->Position().y, 1, 0.05f) << "stays on top";
  EXPECT_TRUE(player->IsGrounded());
}

// ---- the death pulse -----------------------------------------------------------------------------------

TEST_F(PlayerTest, TheDeathPulsesThePictureUntilTheReviveStopsItWhereItStands) {
  // The child picture has to be in place before Settle runs the first frame; the pulse is then
  // read from its local values, which the body's own movement doesn't touch.
  engine::Transform* art = ChildSprite()->transform();
  Settle();
  player->SetActionDead();
  float highest = 0, tallest = 0;
  for (int i = 0; i < 84; ++i) {  // two rounds of 0.7 s
    world().Step();
    highest = std::max(highest, art->LocalPosition().y);
    tallest = std::max(tallest, art->LocalScale().y);
  }
  EXPECT_NEAR(tallest, 1.1f, 0.005f);
  EXPECT_NEAR(highest, 0.08f, 0.003f);
  EXPECT_NEAR(art->LocalScale().y, 1, 0.01f) << "each round ends where it began";
  EXPECT_NEAR(art->LocalPosition().y, 0, 0.003f) << "the relative moves do not drift";

  // A tenth of a second into the third round the picture is clearly stretched, so stopping there
  // differs from stopping at rest.
  world().StepSeconds(0.1);
  const engine::Vector3 scale = art->LocalScale(), offset = art->LocalPosition();
  ASSERT_GT(scale.y, 1.01f);
  player->Revive();
  // Longer than a full round of 0.7 s, so a pulse that was still running would have changed the
  // scale or offset. The revive stops it and does not put the picture back to its resting size.
  world().StepSeconds(1);
  EXPECT_EQ(art->LocalScale(), scale);
  EXPECT_EQ(art->LocalPosition(), offset);
}

// ---- particles -------------------------------------------------------------------------------------------

TEST_F(PlayerTest, AParticleOfADeadSystemKillsAndAfterTheGoalOnlyMarksTheCamera) {
  tessel::app::action::CameraFollow* follow = StaticCamera();
  Settle();
  auto* spray = engine::GameObject::Create("Spray")->AddComponent<engine::ParticleSystem>();
  spray->Collision().enabled = true;
  // The contact is delivered by a direct call, with no need for a particle to fly and hit.
  spray->SendCollision(*body->gameObject());
  EXPECT_FALSE(player->IsDead()) << "a system not tagged \"Dead\"";
  EXPECT_FALSE(follow->IsDead());

  // The same system kills once it carries the tag, so the tag is looked at when the contact
  // arrives and not once at the start.
  spray->gameObject()->SetTag("Dead");
  spray->SendCollision(*body->gameObject());
  EXPECT_TRUE(player->IsDead());
  EXPECT_TRUE(follow->IsDead());

  player->Revive();
  // Taken off by hand, so the last check can pass only if the refused death sets the mark anew.
  follow->SetIsDead(false);
  player->InitClear();
  spray->SendCollision(*body->gameObject());
  EXPECT_FALSE(player->IsDead());
  EXPECT_TRUE(follow->IsDead()) << "the refused death still marks the camera";
}

// ---- the special entries -------------------------------------------------------------------------------

TEST_F(PlayerTest, RidingAMachineLocksTheStageControlsUntilGettingOff) {
  // A bare controller outside a stage scene: it reports what it misses and holds the lock all the same.
  ExpectError("Stage: ");
  engine::GameObject* root = engine::GameObject::Create("Stage");
  root->SetTag("Stage");
  auto* stage = root->AddComponent<tessel::app::scene::Stage>();
  Settle();
  Zone("Machine", {0, 0.5f});
  world().StepFrames(3);
  ASSERT_TRUE(player->IsRiding());
  EXPECT_TRUE(stage->IsDisableControl());
  player->GetoffMachine();
  EXPECT_FALSE(stage->IsDisableControl());
}

TEST_F(PlayerTest, AMachineStartedByTheSceneWalksWithoutTurningOrChangingThePicture) {
  UseSkin();
  Settle();
  HoldRight(10);
  ASSERT_TRUE(player->IsRunAnimating());
  player->StartMachineAction();
  EXPECT_TRUE(player->IsRiding());
  EXPECT_FALSE(player->IsRunAnimating());
  // Taken after the machine action has begun, since starting it ends the run animation and may
  // change the picture; from here on it has to stay the same.
  const engine::Sprite* shown = sprite->GetSprite();
  for (int i = 0; i < 30; ++i) {
    player->OnTapLeft();
    world().Step();
    EXPECT_EQ(sprite->GetSprite(), shown);
  }
  // The player moves left while it still faces right: in this state the controls set the speed but
  // leave the direction and the flip alone.
  EXPECT_FLOAT_EQ(body->Velocity().x, -Player::Speed);
  EXPECT_TRUE(player->IsFacingRight());
  EXPECT_FALSE(sprite->FlipX());

  // No machine to crash: the death hides the player and stops its body.
  player->SetActionDead();
  EXPECT_FALSE(sprite->Enabled());
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Static);
}

TEST_F(PlayerTest, DisablingStopsThePlayerUntilAWarpBringsItBack) {
  Settle();
  player->OnTapLeft();
  world().Step();
  ASSERT_TRUE(sprite->FlipX());
  player->StartDisableAction();
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Static);
  EXPECT_FALSE(sprite->FlipX());
  const float x = X();
  HoldRight(20);
  EXPECT_FLOAT_EQ(X(), x) << "input no longer moves it";

  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({x + 3, 0.5f, 0});
  // Being disabled does not refuse a warp the way being dead does. The warp ends in the Move
  // state, which is how the controls come back.
  player->SetWarp(target->transform());
  world().StepSeconds(0.3);
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Dynamic);
  const float there = X();
  HoldRight(10);
  EXPECT_GT(X(), there + 0.5f) << "walks again";
}

TEST_F(PlayerTest, TheGhostRestartTurnsThePlayerRoundAndStopsTheDeathPulse) {
  UseSkin();
  engine::SpriteRenderer* art = ChildSprite();
  Settle();
  HoldRight(10);
  ASSERT_TRUE(player->IsRunAnimating());
  player->StartGhostAction();
  EXPECT_FALSE(player->IsRunAnimating());
  EXPECT_FALSE(player->IsFacingRight());
  EXPECT_TRUE(art->FlipX());
  const float x = X();
  for (int i = 0; i < 10; ++i) {
    player->OnTapLeft();
    world().Step();
  }
  // Ten frames at 4.5 cover about 0.75, so half a unit shows a real walk and not a small push.
  EXPECT_LT(X(), x - 0.5f) << "in Move";

  player->SetActionDead();
  // This stops within the 0.7 s round, so the picture is caught in mid-pulse, and the exact
  // comparison below would notice a pulse that kept running.
  world().StepSeconds(0.3);
  const engine::Vector3 scale = art->transform()->LocalScale();
  player->StartGhostAction();
  world().StepSeconds(0.5);
  EXPECT_EQ(art->transform()->LocalScale(), scale);
}

TEST_F(PlayerTest, AMushroomLiftsThePlayerThreeQuartersWhileItGrows) {
  // Without gravity the body hovers at y 4, so a change in height can come only from the
  // mushroom's lift.
  body->SetGravityScale(0);
  body->SetPosition({0, 4});
  engine::BoxCollider2D* mushroom = Zone("Mushroom", {5, 4});
  world().StepFrames(2);
  // The mushroom starts five units away and is moved onto the player after two frames, so the
  // contact begins when the player is already running its frames.
  mushroom->transform()->SetPosition({0, 4, 0});
  for (int i = 0; i < 5 && body->transform()->LocalScale().x == 1; ++i) world().Step();
  ASSERT_GT(body->transform()->LocalScale().x, 1);
  world().StepSeconds(0.55);
  EXPECT_FLOAT_EQ(body->transform()->LocalScale().x, 2);
  EXPECT_NEAR(Y(), 4.75f, 1e-3f);
}

TEST_F(PlayerTest, APipeGoesInAlongFromAndShowsInsideTheExitAgainstToInTheExitsOwnSpace) {
  using tessel::app::action::event::PipeDir;
  // The exit turned a quarter round and doubled: its own space maps (x, y) to (20 - 2y, 5 + 2x).
  engine::GameObject* exit = engine::GameObject::Create("Exit");
  exit->transform()->SetPosition({20, 5, 0});
  exit->transform()->SetLocalEulerAngles({0, 0, 90});
  exit->transform()->SetLocalScale({2, 2, 1});
  struct Case {
    PipeDir from;
    engine::Vector2 entry;  // from the start
    PipeDir to;
    engine::Vector2 shown;  // world position; NaN: where the player was hidden
  };
  // NaN marks the case without a fixed place. It is unequal even to itself, which is why the loop
  // below asks isnan and does not compare.
  const float hidden = std::nanf("");
  const Case cases[] = {
      {PipeDir::Upward, {0, 1.5f}, PipeDir::Downward, {17, 5}},
      {PipeDir::Rightward, {1.5f, 0}, PipeDir::Upward, {23, 5}},
      {PipeDir::Leftward, {-1.5f, 0}, PipeDir::Rightward, {20, 2}},
      {PipeDir::Downward, {0, -1.5f}, PipeDir::Leftward, {20, 8}},
      {static_cast<PipeDir>(9), {0, 0}, static_cast<PipeDir>(7), {hidden, hidden}},
  };
  // Each round follows one trip: entry until 1 s, a hidden wait of 0.5 s, the exit event at 1.5 s
  // and the end at 2.5 s. The checks at 1.2, 1.55 and 2.6 s fall just inside those parts. As an
  // example of the place shown, an exit leading down starts at (0, 1.5) in the exit's space, which
  // maps to (20 - 3, 5) = (17, 5).
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    // The round before ended at the exit, so the player is taken back to the ground before the
    // next start is measured.
    body->SetPosition({0, 0.5f});
    body->SetVelocity({0, 0});
    Settle();
    engine::Vector3 atMiddle{};
    tessel::test::ReceiverProbe* middle = tessel::test::MakeReceiver("Middle");
    // The position is taken inside the event, because the player starts sliding out right after it
    // and a look after the step would come too late.
    middle->onReceive = [&](tessel::test::ReceiverProbe&) { atMiddle = body->transform()->Position(); };
    const engine::Vector3 start = body->transform()->Position();
    player->SetWarpPipe(exit->transform(), "Pipe", 3, c.from, c.to, 0.5f,
                        {engine::Ref<engine::GameObject>(middle->gameObject())}, {});
    world().StepSeconds(1.2);
    const engine::Vector3 in = body->transform()->Position();
    EXPECT_NEAR(in.x, start.x + c.entry.x, 1e-3f);
    EXPECT_NEAR(in.y, start.y + c.entry.y, 1e-3f);
    EXPECT_FALSE(sprite->Enabled()) << "hidden in the pipe";
    world().StepSeconds(0.35);
    ASSERT_EQ(middle->received, 1);
    const engine::Vector2 shown = std::isnan(c.shown.x) ? engine::Vector2{in.x, in.y} : c.shown;
    EXPECT_NEAR(atMiddle.x, shown.x, 1e-3f);
    EXPECT_NEAR(atMiddle.y, shown.y, 1e-3f);
    world().StepSeconds(1.05);
    EXPECT_NEAR(body->transform()->Position().x, 20, 1e-3f);
    EXPECT_TRUE(player->_Coll->Enabled());
    // The receiver's callback refers to a local of this round, and the next round makes another
    // receiver of the same name, so this one has to go.
    engine::Destroy(middle->gameObject());
  }
}

TEST_F(PlayerTest, TheEntriesThatScenesBindAreCallableByName) {
  Settle();
  engine::UIEvent<> event;
  // The calls run in the order they were added. Invincibility comes first, so the death after it
  // is refused, and the turn to the left shows that the third call was reached. The names are
  // plain strings, so renaming one of these methods breaks the binding without a compile error.
  event.AddPersistentCall(body->gameObject(), "SetInvincible", true);
  event.AddPersistentCall(body->gameObject(), "SetActionDead");
  event.AddPersistentCall(body->gameObject(), "StartGhostAction");
  event.Invoke();
  EXPECT_TRUE(player->IsInvincible());
  EXPECT_FALSE(player->IsDead());
  EXPECT_FALSE(player->IsFacingRight()) << "the ghost restart turned it round";
}

}  // namespace
