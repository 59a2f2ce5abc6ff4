// The stage HUD built into a small stage scene (ground, a player, the HUD), driven by touches at the
// buttons' screen points as the runner's script finds them: walking while a button is held, jumping, the
// control lock, the retry and the HUD's wiring.

#include "scenes/StageHud.h"

#include "core/ChangerHooks.h"
#include "core/Tag.h"
#include "core/UIManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "stage/action/ButtonController.h"
#include "stage/action/PlayStageBgm.h"
#include "stage/player/Player.h"
#include "stage/presenter/SceneReload.h"
#include "tests/support/UiScene.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/core/StackScene.h"
#include "tests/support/stage/HudStages.h"
#include "tests/support/stage/StageProbes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace tessel::test {
namespace {

using app::action::player::Player;
using scenes::StageHud;

// Builds a small stage in code, presses its HUD buttons through the input system and reads the
// result from the player, the popup, the object tree and the scene stack. Build hands the stage's
// recipe to HudStages; Enter then enters the stage, finds the player and waits until it stands.
// Tests call the two in that order before they use the player or the HUD parts. Touch points are
// looked up from object paths when they are needed, so no button position is written into the
// tests.
constexpr int kStageNo = 4;

class StageHudTest : public WorldFixture {
 protected:
  // The popup manager has to outlive scene changes, because entering, retrying and going home each
  // replace the scene while the tests still rely on it.
  StageHudTest() : stages(world()) { engine::DontDestroyOnLoad(MakePopupManager()->gameObject()); }

  // Stage 4 with ground and a player; `before` runs on the root before the HUD is added.
  void Build(std::function<void(engine::Transform&)> before = {}) {
    // The recipe holds its own copy of `before`, so it does not depend on Build's parameter, which
    // ends with the call. Each run of the recipe overwrites `parts`.
    stages.Add(kStageNo, [this, before](app::scene::Stage& stage) {
      MakeStageBox("Ground", {0, -0.5f}, {200, 1})->gameObject()->SetTag("Ground");
      engine::Rigidbody2D* body = MakePlayer({0, 0.5f});
      body->SetGravityScale(3);
      auto* character = body->gameObject()->AddComponent<Player>();
      character->_Rigid = body;
      character->_Coll = body->GetComponent<engine::Collider2D>();
      // Runs ahead of StageHud::Add so that a canvas tagged here is already there when the HUD
      // needs one.
      if (before) before(*stage.transform());
      parts = StageHud::Add(*stage.transform());
    });
  }
  void Enter() {
    ASSERT_NE(stages.Enter(kStageNo), nullptr);
    player = engine::GameObject::FindWithTag("Player")->GetComponent<Player>();
    // Waits at most 120 steps for the landing and stops early once grounded. The jump test takes
    // its ground height right after this.
    for (int i = 0; i < 120 && !player->IsGrounded(); ++i) world().Step();
    ASSERT_TRUE(player->IsGrounded());
  }
  // The screen point of the object at `path`, as the runner's script finds it.
  static engine::Vector2 PointOf(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    // EXPECT and not ASSERT, since a fatal assertion needs a void function. For a missing object
    // the result stays (-1, -1), which the layout test's bounds also reject.
    EXPECT_NE(go, nullptr) << path;
    engine::Vector2 screen{-1, -1};
    if (go) {
      EXPECT_TRUE(engine::RectTransformUtility::ScreenPointOf(*go, screen)) << path;
    }
    return screen;
  }
  float X() const { return player->transform()->Position().x; }
  float Y() const { return player->transform()->Position().y; }
  engine::InputSystem& Input() { return engine::InputSystem::Get(); }

  HudStages stages;
  StageHud::Parts parts;
  // Set by Enter and not refreshed by a reload, so a test that reloads has to look the player up
  // again before using it.
  Player* player = nullptr;
};

TEST_F(StageHudTest, AHeldWalkButtonMovesThePlayerUntilTheFingerLifts) {
  Build();
  Enter();
  struct Case {
    const char* path;
    float direction;
  };
  for (const Case& c : {Case{"Canvas/Hud/ButtonRight", 1}, Case{"Canvas/Hud/ButtonLeft", -1}}) {
    SCOPED_TRACE(c.path);
    const float start = X();
    Input().Press(PointOf(c.path));
    // At 60 steps a second this is one second plus one frame. The lower bound of 0.9 times Speed
    // leaves room for the start of the walk.
    world().StepFrames(61);
    // The sign makes both directions positive: going left from 5 to 2 gives -3 * -1 = 3.
    const float walked = (X() - start) * c.direction;
    EXPECT_GT(walked, 0.9f * Player::Speed) << "about one second of walking";
    EXPECT_LE(walked, Player::Speed + 0.1f);
    Input().Release();
    // Two frames let the release take effect before the resting position is sampled; the next
    // thirty would show any walking that went on.
    world().StepFrames(2);
    const float stopped = X();
    world().StepFrames(30);
    EXPECT_NEAR(X(), stopped, 0.05f) << "no walking after the release";
  }
}

TEST_F(StageHudTest, TheJumpButtonJumpsOnPressAndReleasesOnLift) {
  Build();
  Enter();
  const float ground = Y();
  Input().Press(PointOf("Canvas/Hud/ButtonJump"));
  // A quarter of a second with the finger still down, so the height is measured during a held
  // jump.
  world().StepFrames(15);
  EXPECT_GT(Y(), ground + 0.3f);
  EXPECT_FALSE(player->IsGrounded());
  Input().Release();
  world().Step();
  EXPECT_FALSE(player->IsJump());
}

TEST_F(StageHudTest, WhileTheControlsAreLockedHoldingAWalkButtonDoesNothing) {
  Build();
  Enter();
  app::scene::Stage* stage = HudStages::Find();
  stage->SetIsDisableControl(true);
  // The lock reaches the buttons' interactable state through a frame, so one is stepped before
  // reading it.
  world().Step();
  EXPECT_FALSE(parts.right->Interactable());
  EXPECT_FALSE(parts.jump->Interactable());
  EXPECT_TRUE(parts.retry->Interactable()) << "home and retry are not controls";
  const float start = X();
  Input().Press(PointOf("Canvas/Hud/ButtonRight"));
  world().StepFrames(30);
  EXPECT_NEAR(X(), start, 0.05f);
  // No second press is sent. The walk has to come from the touch that is still held, not from a
  // new press event.
  stage->SetIsDisableControl(false);
  world().StepFrames(30);
  EXPECT_GT(X(), start + 1) << "the finger still on it walks once the lock is off";
  Input().Release();
  world().Step();
}

TEST_F(StageHudTest, EveryButtonHasItsOwnPlaceOnTheScreenAndTheHudIsWired) {
  Build();
  Enter();
  // Equal points collapse in the set, so two buttons on the same spot would leave four entries
  // instead of five.
  std::set<std::pair<float, float>> points;
  for (const char* name : {"ButtonLeft", "ButtonRight", "ButtonJump", "ButtonHome", "ButtonRetry"}) {
    SCOPED_TRACE(name);
    engine::Vector2 p = PointOf(std::string("Canvas/Hud/") + name);
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, 1080);
    EXPECT_GT(p.y, 0);
    EXPECT_LT(p.y, 1920);
    points.insert({p.x, p.y});
  }
  EXPECT_EQ(points.size(), 5u);

  engine::GameObject* canvas = engine::GameObject::FindWithTag(app::Tag::Canvas::Root);
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(canvas->GetComponent<engine::CanvasGroup>(), nullptr) << "the stage's fades and input lock";
  engine::GameObject* hud = engine::GameObject::FindWithTag(app::Tag::Canvas::Hud);
  ASSERT_NE(hud, nullptr);
  auto* hub = hud->GetComponent<app::action::presenter::Hub>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->_BtnHome.Get(), parts.home);
  EXPECT_EQ(hub->_BtnRetry.Get(), parts.retry);
  EXPECT_NE(parts.retry->GetComponent<app::action::presenter::SceneReload>(), nullptr);
  EXPECT_NE(hud->GetComponent<app::action::PlayStageBgm>(), nullptr);
  ASSERT_NE(parts.review, nullptr);
  EXPECT_FALSE(parts.review->IsShow());
  EXPECT_FALSE(engine::GameObject::Find("Review/Root")) << "hidden until opened";
  EXPECT_EQ(engine::FindObjectsOfType<engine::EventSystem>().size(), 1u) << "the stage's own is used";
}

TEST_F(StageHudTest, TheReviewOpensByNameAndHangsFromTheTopCentre) {
  Build();
  Enter();
  app::manager::UIManager::Instance()->ShowReview(parts.hub);
  world().StepFrames(2);
  ASSERT_TRUE(parts.review->IsShow());
  // The cast gives null both for a missing window and for one without a RectTransform, and the
  // assertion below catches either.
  auto* window = dynamic_cast<engine::RectTransform*>(parts.review->transform()->Find("Root/Window"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->AnchorMin(), engine::Vector2(0.5f, 1));
  // With the anchor at the top centre, -350 places the window 350 units below the top edge.
  EXPECT_EQ(window->AnchoredPosition(), engine::Vector2(0, -350));
  // IsShow is already true here; the extra frames give the opening time to finish before the
  // button is tapped.
  world().StepFrames(30);
  Input().Tap(PointOf("Canvas/Review/Root/Window/ButtonNegative"));
  world().StepFrames(30);
  EXPECT_FALSE(parts.review->IsShow());
}

TEST_F(StageHudTest, ACanvasTheStageAlreadyTaggedIsUsed) {
  // Filled by the recipe through the reference capture, then compared with the canvas the HUD
  // chose.
  engine::Canvas* own = nullptr;
  Build([&own](engine::Transform& root) {
    own = MakeCanvas("StageCanvas");
    own->transform()->SetParent(&root, false);
    own->gameObject()->SetTag(std::string(app::Tag::Canvas::Root));
  });
  Enter();
  EXPECT_EQ(parts.canvas, own);
  // A count of one shows that the HUD added no canvas beside the stage's own.
  EXPECT_EQ(engine::FindObjectsOfType<engine::Canvas>().size(), 1u);
  EXPECT_NE(engine::GameObject::Find("StageCanvas/Hud/ButtonRight"), nullptr);
}

TEST_F(StageHudTest, TheRetryButtonReloadsTheStageWithAFreshHud) {
  Build();
  Enter();
  StackTrace trace;
  // A Ref turns false once its button is destroyed, which a raw pointer could not show. The loop
  // below uses that to see the old HUD go.
  engine::Ref<engine::Button> before(parts.retry);
  Input().Tap(PointOf("Canvas/Hud/ButtonRetry"));
  for (int i = 0; i < 60 && (before || app::action::presenter::SceneReload::IsReloadPending()); ++i) world().Step();
  world().StepFrames(2);
  int reloads = 0;
  // Each match adds one, so a single tap that reloaded twice would give 2 and fail.
  for (const std::string& line : trace.Steps()) reloads += line == "stack reload Stage4";
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(before);
  EXPECT_NE(engine::GameObject::Find("Canvas/Hud/ButtonRetry"), nullptr);
}

TEST_F(StageHudTest, TheHomeButtonGoesBackToTheHomeSceneAlone) {
  StackScenes home;
  // The name is asked from the hook that supplies the home scene, so the scene registered here
  // matches it even if the name changes.
  const std::string homeName = app::scene::ChangerHooks::HomeSceneName();
  home.Add(homeName);
  Build();
  Enter();
  Input().Tap(PointOf("Canvas/Hud/ButtonHome"));
  for (int i = 0; i < 120 && !FindStackScene(homeName).controller; ++i) world().Step();
  world().StepFrames(2);
  EXPECT_NE(FindStackScene(homeName).controller, nullptr);
  EXPECT_EQ(HudStages::Find(), nullptr) << "the stage is gone";
}

}  // namespace
}  // namespace tessel::test
