#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/support/LifecycleProbe.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace tessel::test;

namespace {

struct Counter {
  int clicks = 0;
  void Watch(Button* b) {
    b->onClick().AddListener([this] { ++clicks; });
  }
};

TEST(Button, ATapClicksOnlyWhenEverythingOnTheWayLetsItThrough) {
  struct Case {
    const char* name;
    std::function<void(Canvas*, CanvasGroup*, Button*, EventSystem*)> setup;
    int clicks;
  };
  const Case cases[] = {
      {"all open", [](Canvas*, CanvasGroup*, Button*, EventSystem*) {}, 1},
      {"group not interactable", [](Canvas*, CanvasGroup* g, Button*, EventSystem*) { g->SetInteractable(false); }, 0},
      {"group blocks no raycasts", [](Canvas*, CanvasGroup* g, Button*, EventSystem*) { g->SetBlocksRaycasts(false); }, 0},
      {"group disabled, its flags ignored",
       [](Canvas*, CanvasGroup* g, Button*, EventSystem*) {
         g->SetInteractable(false);
         g->SetEnabled(false);
       },
       1},
      {"group transparent still clicks", [](Canvas*, CanvasGroup* g, Button*, EventSystem*) { g->SetAlpha(0); }, 1},
      {"event system disabled", [](Canvas*, CanvasGroup*, Button*, EventSystem* es) { es->SetEnabled(false); }, 0},
      {"event system inactive",
       [](Canvas*, CanvasGroup*, Button*, EventSystem* es) { es->gameObject()->SetActive(false); }, 0},
      {"button not interactable", [](Canvas*, CanvasGroup*, Button* b, EventSystem*) { b->SetInteractable(false); }, 0},
      {"button disabled", [](Canvas*, CanvasGroup*, Button* b, EventSystem*) { b->SetEnabled(false); }, 0},
      {"button inactive", [](Canvas*, CanvasGroup*, Button* b, EventSystem*) { b->gameObject()->SetActive(false); }, 0},
      {"image no raycast target",
       [](Canvas*, CanvasGroup*, Button* b, EventSystem*) { b->GetComponent<Image>()->SetRaycastTarget(false); }, 0},
      {"canvas disabled", [](Canvas* c, CanvasGroup*, Button*, EventSystem*) { c->SetEnabled(false); }, 0},
  };
  for (const Case& c : cases) {
    World world;
    EventSystem* es = UIBuilder::MakeEventSystem();
    Canvas* canvas = UIBuilder::MakeCanvas();
    RectTransform* panel = RectTransform::CreateObject("Panel", canvas->transform());
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* button = UIBuilder::MakeButton("Button", panel, {540, 960});
    Counter counter;
    counter.Watch(button);
    c.setup(canvas, group, button, es);
    Tap(world, {540, 960});
    EXPECT_EQ(counter.clicks, c.clicks) << c.name;
  }
}

TEST(Button, TheTopmostOfOverlappingButtonsTakesTheClick) {
  struct Case {
    const char* name;
    int firstCanvasOrder, secondCanvasOrder;
    bool sameCanvas;
    const char* expected;
  };
  const Case cases[] = {
      {"later sibling on top", 0, 0, true, "B"},
      {"higher canvas sorting order on top", 5, 0, false, "A"},
      {"later canvas on top at equal order", 0, 0, false, "B"},
  };
  for (const Case& c : cases) {
    World world;
    UIBuilder::MakeEventSystem();
    Canvas* first = UIBuilder::MakeCanvas("First", c.firstCanvasOrder);
    Canvas* second = c.sameCanvas ? first : UIBuilder::MakeCanvas("Second", c.secondCanvasOrder);
    std::vector<std::string> clicked;
    Button* a = UIBuilder::MakeButton("A", first->transform(), {540, 960});
    Button* b = UIBuilder::MakeButton("B", second->transform(), {560, 970});
    a->onClick().AddListener([&] { clicked.push_back("A"); });
    b->onClick().AddListener([&] { clicked.push_back("B"); });
    Tap(world, {550, 965});
    ASSERT_EQ(clicked.size(), 1u) << c.name;
    EXPECT_EQ(clicked[0], c.expected) << c.name;
    // Outside the overlap the lower one answers.
    clicked.clear();
    Tap(world, {c.expected[0] == 'A' ? 655.0f : 445.0f, 965});
    ASSERT_EQ(clicked.size(), 1u) << c.name;
    EXPECT_NE(clicked[0], c.expected) << c.name;
  }
}

TEST(Button, PressFromCodeIsGatedLikeAPointerAndRunsBoundCalls) {
  World world;
  Canvas* canvas = UIBuilder::MakeCanvas();
  Button* button = UIBuilder::MakeButton("Retry", canvas->transform(), {100, 100});
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  EXPECT_TRUE(button->Press());
  button->SetInteractable(false);
  EXPECT_FALSE(button->Press());
  button->SetInteractable(true);
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(button->Press());
  EXPECT_EQ(clicks, 1);

  // A listener that removes itself still lets the others run this time.
  group->SetInteractable(true);
  std::vector<int> order;
  int self = 0;
  self = button->onClick().AddListener([&] {
    order.push_back(1);
    button->onClick().RemoveListener(self);
  });
  button->onClick().AddListener([&] { order.push_back(2); });
  button->Press();
  button->Press();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

TEST(Button, TheDisabledTintFollowsTheButtonAndItsGroups) {
  World world;
  Canvas* canvas = UIBuilder::MakeCanvas();
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  Button* button = UIBuilder::MakeButton("B", canvas->transform(), {100, 100});
  ColorBlock colors = button->Colors();
  colors.disabledColor = Color{1, 1, 1, 0.25f};
  button->SetColors(colors);
  Graphic* image = button->TargetGraphic();
  ASSERT_NE(image, nullptr);
  EXPECT_FLOAT_EQ(image->CanvasRendererColor().a, 1);
  button->SetInteractable(false);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_FLOAT_EQ(image->CanvasRendererColor().a, 0.25f);
  button->SetInteractable(true);
  EXPECT_FLOAT_EQ(image->CanvasRendererColor().a, 1);
  group->SetInteractable(false);
  EXPECT_FLOAT_EQ(image->CanvasRendererColor().a, 0.25f);
  EXPECT_FLOAT_EQ(image->DrawnColor().a, 0.25f);
  group->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(image->DrawnColor().a, 0.125f);
}

TEST(Button, ACopyOfAPopupCallsIntoTheCopy) {
  World world;
  Canvas* canvas = UIBuilder::MakeCanvas();
  RectTransform* popup = RectTransform::CreateObject("Popup", canvas->transform());
  auto* probe = popup->gameObject()->AddComponent<tessel::test::LifecycleProbe>();
  Button* close = UIBuilder::MakeButton("ButtonClose", popup, {100, 100});
  close->onClick().AddPersistentCall(popup->gameObject(), "Ping");
  close->onClick().AddListener([] {});  // code listeners stay with the original

  GameObject* copy = Instantiate(popup->gameObject(), canvas->transform());
  auto* copyButton = copy->transform()->Find("ButtonClose")->gameObject()->GetComponent<Button>();
  ASSERT_NE(copyButton, nullptr);
  EXPECT_EQ(copyButton->onClick().PersistentCallCount(), 1);
  EXPECT_EQ(copyButton->onClick().ListenerCount(), 0);
  copyButton->Press();
  EXPECT_EQ(copy->GetComponent<tessel::test::LifecycleProbe>()->pings, 1);
  EXPECT_EQ(probe->pings, 0);
  close->Press();
  EXPECT_EQ(probe->pings, 1);
  // A destroyed target is skipped; the other calls still run.
  GameObject* gone = GameObject::Create("Gone");
  gone->AddComponent<tessel::test::LifecycleProbe>();
  copyButton->onClick().AddPersistentCall(gone, "Ping");
  DestroyImmediate(gone);
  EXPECT_TRUE(copyButton->Press());
  EXPECT_EQ(copy->GetComponent<tessel::test::LifecycleProbe>()->pings, 2);
  // A bound call reaches its target even while the target is inactive, unlike a message by name.
  GameObject* asleep = GameObject::Create("Asleep");
  auto* asleepProbe = asleep->AddComponent<tessel::test::LifecycleProbe>();
  asleep->SetActive(false);
  close->onClick().AddPersistentCall(asleep, "Ping");
  EXPECT_TRUE(close->Press());
  EXPECT_EQ(asleepProbe->pings, 1);
}

}  // namespace
