// The in-stage popup base, the HUD hub, the retry button's scene reload and the review popup, in small
// scenes built in code and stepped frame by frame: the window lift per screen, the review window's place
// and buttons, the HUD in and out of a challenge run, and one reload per retry tap.

#include "stage/presenter/Hub.h"
#include "stage/presenter/Pause.h"
#include "stage/presenter/Review.h"
#include "stage/presenter/SceneReload.h"
#include "stage/presenter/UIBase.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/RecordingNativeBridge.h"
#include "publisher/ChallengeDataManager.h"
#include "tests/support/UiScene.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/core/StackScene.h"
#include "tests/support/stage/HudSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::action::presenter::Hub;
using app::action::presenter::Pause;
using app::action::presenter::Review;
using app::action::presenter::SceneReload;
using Lines = std::vector<std::string>;

// Builds small scenes in code, steps them a known number of frames and compares the popups, the
// HUD and the scene reload with worked-out positions, states and trace lines. Popup tests set the
// screen size and density first, because the window's place is computed from them when the popup
// wakes. The review and reload fixtures gather results through a trace sink that points back at
// the fixture, so they attach it on construction and detach it on destruction. Reload tests follow
// a request from the tap, through a one-frame wait, to the scene manager, and check that doubled,
// cancelled or throttled requests do not add reloads.
constexpr float kDensity = 3.0f;

// A screen of the given size whose plug-in answers kDensity.
void UseScreen(int width, int height) {
  // Call this before a popup is made: waking places the window from the resolution and density.
  // Each call installs a fresh bridge, so no earlier answers carry over.
  engine::Screen::SetResolution(width, height);
  auto bridge = std::make_unique<platform::RecordingNativeBridge>();
  bridge->SetResult("com.app.tesselbridge.utility", "GetDpi", kDensity);
  platform::NativeBridge::SetInstance(std::move(bridge));
}

// A popup of class P under a canvas, its "Root" holding a 600 x 400 "Window" centred at (12, 40) on
// centre anchors, woken. Without a window when `withWindow` is false.
template <class P>
P* MakeStagePopup(bool withWindow = true) {
  engine::Canvas* canvas = engine::UIBuilder::MakeCanvas();
  engine::GameObject* go = MakePopupObject(P::StaticClass().Name(), canvas->transform(), true);
  if (withWindow) {
    engine::GameObject* root = go->transform()->Find("Root")->gameObject();
    auto* window = engine::RectTransform::CreateObject("Window", root->transform());
    window->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    window->SetSizeDelta({600, 400});
    window->SetAnchoredPosition({12, 40});
  }
  P* popup = go->AddComponent<P>();
  // Activation comes last because it places the window: the lift test reads the result right after
  // this call, with no frame stepped, so the window's size and anchors must already be set.
  go->SetActive(true);
  return popup;
}

engine::RectTransform* WindowOf(engine::Component* popup) {
  return dynamic_cast<engine::RectTransform*>(popup->transform()->Find("Root/Window"));
}

// ---- window lift --------------------------------------------------------------------------------------------

TEST(PresenterUIBase, TheWindowIsAnchoredToTheBottomEdgeAndLiftedAboveTheAdArea) {
  // At density 3, d is 915 and footer 102, so 2.5 footers add 255. The 1080 x 2160 row therefore
  // expects 1170, and the 1125 x 2436 row 915 * 0.96 + 255 = 1133.4.
  const float d = kDensity * 305.0f;
  const float footer = kDensity * 34.0f;
  struct Case {
    const char* screen;
    int w, h;
    bool moved;
    float y;  // the lift, before half the window's height
  };
  // Tall screens scale d by width and add the footer part; the other moved ones scale it by height
  // and apply a factor. 640 x 1136 is about 0.56 wide per unit of height, so not tall, and has its
  // own factor of 1.05.
  const Case cases[] = {
      {"640 x 960 keeps the scene's place", 640, 960, false, 0},
      {"a width / height of exactly 0.5 is tall", 1080, 2160, true, d * (1080.0f / 1080.0f) + 2.5f * footer},
      {"tall", 1125, 2436, true, d * (1080.0f / 1125.0f) + 2.5f * footer},
      {"640 x 1136", 640, 1136, true, d * (1920.0f / 1136.0f) * 1.05f},
      {"ordinary", 1080, 1920, true, d * 1.1f},
      {"wide", 1536, 2048, true, d * (1920.0f / 2048.0f) * 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    engine::World world;
    UseScreen(c.w, c.h);
    MakePopupManager();
    Pause* popup = MakeStagePopup<Pause>();
    engine::RectTransform* window = WindowOf(popup);
    ASSERT_NE(window, nullptr);
    if (!c.moved) {
      EXPECT_EQ(window->AnchoredPosition(), engine::Vector2(12, 40));
      EXPECT_EQ(window->AnchorMin(), engine::Vector2(0.5f, 0.5f));
      EXPECT_EQ(window->AnchorMax(), engine::Vector2(0.5f, 0.5f));
      continue;
    }
    EXPECT_FLOAT_EQ(window->AnchoredPosition().x, 12);
    // The position is that of the window's centre, so half its height of 400 is added to the lift:
    // 1080 x 1920 gives 1006.5 + 200 = 1206.5. The scene's own y of 40 does not enter the sum,
    // while its x of 12 is kept.
    EXPECT_NEAR(window->AnchoredPosition().y, c.y + 200, 1e-3);
    EXPECT_EQ(window->AnchorMin(), engine::Vector2(0.5f, 0));
    EXPECT_EQ(window->AnchorMax(), engine::Vector2(0.5f, 0));
    EXPECT_EQ(window->SizeDelta(), engine::Vector2(600, 400));
  }
}

TEST(PresenterUIBase, APopupWithoutAWindowIsLoggedAndStillOpens) {
  // The capture outlives the inner block, so an error logged while the world is torn down would
  // also count towards the total of one.
  engine::LogCapture capture;
  {
    engine::World world;
    UseScreen(1080, 1920);
    MakePopupManager();
    Pause* popup = MakeStagePopup<Pause>(false);
    ASSERT_NE(popup->transform()->Find("Root"), nullptr);
    popup->Open();
    EXPECT_TRUE(popup->IsShow());
  }
  int errors = 0;
  for (const engine::LogLine& line : capture.Lines()) {
    if (line.level == engine::LogLevel::Error) {
      ++errors;
      EXPECT_NE(line.text.find("Window"), std::string::npos) << line.text;
    }
  }
  EXPECT_EQ(errors, 1);
}

TEST(PresenterUIBase, ItRegistersUnderANameApartFromThePopupBase) {
  // Both classes are called UIBase in C++, so the registered name tells them apart. IsA also
  // accepts the names of base classes, which is why Review answers to both.
  const engine::ComponentClass& cls = app::action::presenter::UIBase::StaticClass();
  EXPECT_EQ(cls.Name(), "ActionUIBase");
  EXPECT_EQ(cls.Base(), &core::ui::UIBase::StaticClass());
  EXPECT_TRUE(Review::StaticClass().IsA("UIBase")) << "the popups are popups of the core framework";
  EXPECT_TRUE(Review::StaticClass().IsA("ActionUIBase"));
}

// ---- review popup -----------------------------------------------------------------------------------------

class ReviewTest : public WorldFixture {
 protected:
  // The popup wakes inside MakeStagePopup with its button fields still empty. They are filled
  // before the first step, so the popup's first frame already finds them.
  ReviewTest() {
    UseScreen(1080, 1920);
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      if (e.kind == "app") app.emplace_back(e.fields);
    });
    MakePopupManager();
    MakeEventSystem();
    review = MakeStagePopup<Review>();
    engine::Transform* window = review->transform()->Find("Root/Window");
    review->_BtnPositive = engine::UIBuilder::MakeButton("Yes", window, {100, 100});
    review->_BtnNegative = engine::UIBuilder::MakeButton("No", window, {400, 100});
    world().Step();
  }
  // The sink holds this fixture's address, so it is removed here, before `app` is destroyed and
  // before the base class is torn down.
  ~ReviewTest() override { engine::Trace::SetSink(nullptr); }

  Review* review = nullptr;
  Lines app;
};

// On this 1080 x 1920 screen the shared lift alone would give (12, 1206.5) from the bottom edge.
// The values below show that Review's own placement wins over it in full, x included.
TEST_F(ReviewTest, TheWindowHangsFromTheTopCentreWhateverTheLiftComputed) {
  engine::RectTransform* window = WindowOf(review);
  EXPECT_EQ(window->AnchorMin(), engine::Vector2(0.5f, 1));
  EXPECT_EQ(window->AnchorMax(), engine::Vector2(0.5f, 1));
  EXPECT_EQ(window->AnchoredPosition(), engine::Vector2(0, -350));
}

TEST_F(ReviewTest, ThePositiveButtonOpensTheStorePageAndBothButtonsClose) {
  struct Case {
    const char* button;
    bool opensStore;
  };
  for (const Case& c : {Case{"Yes", true}, Case{"No", false}}) {
    SCOPED_TRACE(c.button);
    app.clear();
    review->Open();
    world().StepFrames(30);
    ASSERT_TRUE(review->IsShow());
    engine::Button* button = (std::string(c.button) == "Yes" ? review->_BtnPositive : review->_BtnNegative).Get();
    ASSERT_TRUE(button->Press());
    // The popup counts as closed within the press itself, before another frame runs. The 30 frames
    // at the end of the round let the closing finish before the next Open.
    EXPECT_FALSE(review->IsShow());
    EXPECT_EQ(app.size(), c.opensStore ? 1u : 0u);
    if (c.opensStore) {
      EXPECT_TRUE(app[0].starts_with("open_url market://details?id=")) << app[0];
    }
    world().StepFrames(30);
  }
}

// ---- hub ----------------------------------------------------------------------------------------------------

TEST(Hub, HomeAndRetryShowOutsideAChallengeRunAndAreDrawnOnTop) {
  for (bool challenge : {false, true}) {
    SCOPED_TRACE(challenge ? "challenge run" : "normal run");
    engine::World world;
    *ChallengeDataManager::isChallengeState = challenge;
    engine::Canvas* canvas = engine::UIBuilder::MakeCanvas();
    auto* hud = engine::RectTransform::CreateObject("Hud", canvas->transform());
    engine::Button* home = engine::UIBuilder::MakeButton("ButtonHome", hud, {100, 1800});
    engine::Button* retry = engine::UIBuilder::MakeButton("ButtonRetry", hud, {300, 1800});
    engine::UIBuilder::MakeButton("ButtonLeft", hud, {100, 200});
    home->gameObject()->SetActive(false);  // the hub decides, whatever the scene says
    auto* hub = hud->gameObject()->AddComponent<Hub>();
    hub->_BtnHome = home;
    hub->_BtnRetry = retry;
    world.Step();
    EXPECT_EQ(home->gameObject()->ActiveSelf(), !challenge);
    EXPECT_EQ(retry->gameObject()->ActiveSelf(), !challenge);
    // The buttons were created as Home, Retry, Left. Finding Home at 1 and Retry at 2 means both
    // were moved past Left, and later siblings are drawn over earlier ones. The order holds in a
    // challenge run too, although both are hidden.
    ASSERT_EQ(hud->ChildCount(), 3);
    EXPECT_EQ(hud->GetChild(1), home->transform());
    EXPECT_EQ(hud->GetChild(2), retry->transform());
  }
}

TEST(Hub, CoinReadsAndWritesTheSavedCoinsWithoutSaving) {
  engine::World world;
  auto* hub = engine::GameObject::Create("Hud")->AddComponent<Hub>();
  EXPECT_EQ(hub->Coin(), 0) << "no save manager";
  hub->SetCoin(5);  // nothing to write to
}

// ---- scene reload -------------------------------------------------------------------------------------------

// A component of another retry path.
class RetryProbe : public engine::MonoBehaviour {
  TESSEL_COMPONENT(RetryProbe, engine::MonoBehaviour)
};
TESSEL_REGISTER(RetryProbe)

// A stage scene "S" on the scene stack with a retry button carrying SceneReload; frames of 1/60 s.
class SceneReloadTest : public WorldFixture {
 protected:
  SceneReloadTest() {
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      if (e.kind == "stack" && e.fields.starts_with("reload")) {
        reloads.push_back(std::to_string(e.frame) + " " + std::string(e.fields));
      } else if (e.kind == "sound" && e.fields.starts_with("play clip=se_decide")) {
        ++decides;
      }
    });
    manager = MakeSceneManager();
    MakeHudSounds();
    scenes.Add("S");
    manager->Change("S", true);
    // The cap of 200 frames, about 3.3 s, ends the loop if the change never finishes. The button
    // is wired afterwards so that it lives in the loaded scene.
    for (int i = 0; i < 200 && manager->IsChanging(); ++i) world().Step();
    world().Step();
    Wire();
    world().Step();  // SceneReload's first frame
    reloads.clear();
  }
  ~SceneReloadTest() override { engine::Trace::SetSink(nullptr); }

  // A retry button in the loaded scene; the button and its SceneReload are gone with the scene.
  void Wire() {
    retry = MakeButton("ButtonRetry", MakeCanvas()->transform(), {540, 1600});
    reload = retry->gameObject()->AddComponent<SceneReload>();
  }
  int Reloads() const { return static_cast<int>(reloads.size()); }
  void Settle() {
    // Both checks are needed: during the one-frame wait the request is pending although the scene
    // manager has not yet started to change.
    for (int i = 0; i < 200 && (manager->IsChanging() || SceneReload::IsReloadPending()); ++i) world().Step();
  }

  app::manager::SceneManager* manager = nullptr;
  StackScenes scenes;
  Lines reloads;  // "<frame> reload <scene>"
  int decides = 0;
  engine::Button* retry = nullptr;
  SceneReload* reload = nullptr;
};

TEST_F(SceneReloadTest, AClickRestoresTheTimeScaleAndReloadsOneFrameLater) {
  engine::Time::SetTimeScale(0);
  const int frame = engine::Time::FrameCount();
  ASSERT_TRUE(retry->Press());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(decides, 1);
  EXPECT_EQ(Reloads(), 0) << "not in the frame of the click";
  world().Step();
  EXPECT_EQ(Reloads(), 1);
  // The frame number was read before the tap, so a tap in frame 100 must leave "101 reload S".
  EXPECT_EQ(reloads, Lines{std::to_string(frame + 1) + " reload S"});
  Settle();
  EXPECT_FALSE(SceneReload::IsReloadPending()) << "the old scene is gone";
  EXPECT_EQ(Reloads(), 1);
}

TEST_F(SceneReloadTest, TwoComponentsAnsweringOneTapReloadOnce) {
  // Another retry path of the stage (the clear popup's) answers the same click.
  auto* other = engine::GameObject::Create("GameClear")->AddComponent<RetryProbe>();
  // This listener shares the button with SceneReload's own handler, so one Press makes two
  // requests in the same call, and the second must be refused because the first is pending.
  retry->onClick().AddListener([other] { SceneReload::ReloadStage(*other); });
  retry->Press();
  Settle();
  EXPECT_EQ(Reloads(), 1);

  Wire();  // the new visit takes requests again
  world().Step();
  reloads.clear();
  EXPECT_TRUE(SceneReload::ReloadStage(*reload));
  EXPECT_FALSE(SceneReload::ReloadStage(*reload)) << "pending";
  Settle();
  EXPECT_EQ(Reloads(), 1);
}

TEST_F(SceneReloadTest, DisposingTheHolderStopsTheButtonFromReloading) {
  // The click subscription lives in this disposable. The scale staying at 0 and the missing decide
  // sound show that the handler was not entered at all, not merely stopped before the reload.
  reload->_Disposable().Dispose();
  engine::Time::SetTimeScale(0);
  retry->Press();
  world().StepFrames(5);
  EXPECT_EQ(Reloads(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(decides, 0);
  engine::Time::SetTimeScale(1);
}

TEST_F(SceneReloadTest, ARequesterSwitchedOffDuringItsWaitLeavesTheNextRetryFree) {
  ASSERT_TRUE(SceneReload::ReloadStage(*reload));
  retry->gameObject()->SetActive(false);  // its routine ends without reloading
  // Three frames outlast the one-frame wait, so a reload that survived the switch-off would show
  // here. The pending mark must be cleared too, or the request from the other component below
  // would be refused.
  world().StepFrames(3);
  EXPECT_EQ(Reloads(), 0);
  EXPECT_FALSE(SceneReload::IsReloadPending());
  auto* other = engine::GameObject::Create("GameClear")->AddComponent<RetryProbe>();
  EXPECT_TRUE(SceneReload::ReloadStage(*other));
  Settle();
  EXPECT_EQ(Reloads(), 1);
}

// Without a scene manager nothing replaces the scene, so the button stays and each pass of the throttle
// reaches the handler (counted by its decide sound).
TEST_F(SceneReloadTest, WithoutASceneManagerTheReloadIsSkippedAndTapsWithinATenthOfASecondCountOnce) {
  engine::Destroy(manager->gameObject());
  world().Step();
  struct Case {
    const char* what;
    int framesBetween;  // at 60 frames a second
    int handled;
  };
  // A tenth of a second is six frames. Five frames, about 0.083 s, stay inside the throttle and
  // count once; seven, about 0.117 s, get past it and count twice. Six would fall right on the
  // boundary and has no row.
  for (const Case& c : {Case{"same frame", 0, 1}, Case{"1 frame", 1, 1}, Case{"5 frames", 5, 1},
                        Case{"7 frames", 7, 2}}) {
    SCOPED_TRACE(c.what);
    decides = 0;
    retry->Press();
    world().StepFrames(c.framesBetween);
    retry->Press();
    world().StepFrames(2);
    EXPECT_EQ(decides, c.handled);
    EXPECT_FALSE(SceneReload::IsReloadPending()) << "a later tap may try again";
    // Ten more frames, about 0.17 s, let the throttle open again, so the next case starts fresh.
    world().StepFrames(10);
  }
  EXPECT_EQ(Reloads(), 0);
}

}  // namespace
}  // namespace tessel::test
