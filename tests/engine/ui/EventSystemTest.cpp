#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace tessel::test;

namespace {

std::vector<std::string>* gEvents = nullptr;

// Records every pointer event it receives as "object:event".
class PointerProbe : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  TESSEL_COMPONENT(PointerProbe, MonoBehaviour)

 public:
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData& d) override { Add("click" + std::to_string(d.clickCount)); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData& d) override { Add("drag" + std::to_string(static_cast<int>(d.delta.x))); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }

 private:
  void Add(const std::string& e) {
    if (gEvents) gEvents->push_back(gameObject()->Name() + ":" + e);
  }
};
TESSEL_REGISTER(PointerProbe)

struct EventSystemTest : ::testing::Test {
  void SetUp() override { gEvents = &events; }
  void TearDown() override { gEvents = nullptr; }

  // A probe panel "Outer" with an image, and a probe "Inner" image inside it at (540, 960).
  void Build() {
    UIBuilder::MakeEventSystem();
    Canvas* canvas = UIBuilder::MakeCanvas();
    RectTransform* outer = RectTransform::CreateObject("Outer", canvas->transform());
    outer->SetAnchors({0, 0}, {0, 0});
    outer->SetSizeDelta({400, 400});
    outer->SetAnchoredPosition({540, 960});
    outer->gameObject()->AddComponent<Image>();
    outer->gameObject()->AddComponent<PointerProbe>();
    RectTransform* inner = RectTransform::CreateObject("Inner", outer);
    inner->SetSizeDelta({100, 100});
    inner->gameObject()->AddComponent<Image>();
    inner->gameObject()->AddComponent<PointerProbe>();
  }

  World world;
  std::vector<std::string> events;
};

TEST_F(EventSystemTest, ATapSendsEnterDownUpClickExitToTheHandlersUnderIt) {
  Build();
  Tap(world, {540, 960});
  // Down, up and click go to the innermost handler; enter and exit to every object on the way.
  EXPECT_EQ(events, (std::vector<std::string>{"Inner:enter", "Outer:enter", "Inner:down", "Inner:up",
                                              "Inner:click1", "Inner:exit", "Outer:exit"}));
  events.clear();
  world.StepFrames(5);  // 0.083 s later: a double tap
  Tap(world, {540, 960});
  EXPECT_EQ(events[4], "Inner:click2");
}

TEST_F(EventSystemTest, ADragPastTheThresholdEndsInEndDragInsteadOfAClick) {
  Build();
  auto& input = InputSystem::Get();
  input.Press({540, 960});
  input.Move({545, 960});  // under the 10 px threshold: no drag yet
  input.Move({560, 960});
  input.Move({700, 960});  // outside Inner, inside Outer
  input.Release();
  world.StepFrames(5);
  EXPECT_EQ(events, (std::vector<std::string>{"Inner:enter", "Outer:enter", "Inner:down", "Inner:begin",
                                              "Inner:drag15", "Inner:exit", "Inner:drag140", "Inner:up",
                                              "Inner:end", "Outer:exit"}));
}

TEST_F(EventSystemTest, TheMouseHoversBetweenPresses) {
  Build();
  auto& input = InputSystem::Get();
  input.MouseMove({700, 960});
  input.MouseMove({540, 960});
  input.MouseMove({10, 10});
  world.StepFrames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"Outer:enter", "Inner:enter", "Inner:exit", "Outer:exit"}));
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject(-1));
}

TEST_F(EventSystemTest, WorldObjectsUnderThePointerAnswerAfterTheUI) {
  Build();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->AddComponent<Physics2DRaycaster>();
  GameObject* block = GameObject::Create("Block");
  block->AddComponent<PointerProbe>();
  // The physics seam: the block covers the world's origin within one unit.
  PointerPhysics::Get().SetQuery([&](Vector2 p, int, std::vector<GameObject*>& hits) {
    if (std::abs(p.x) <= 1 && std::abs(p.y) <= 1) hits.push_back(block);
  });
  Tap(world, {540, 1500});  // the screen's centre is the world's origin; (540, 1500) is y = 2.8
  EXPECT_TRUE(events.empty());
  Tap(world, {700, 1100});  // (0.83, 0.73) in the world, but Outer's UI lies over it and wins
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], "Outer:enter");
  events.clear();
  GameObject::Find("Canvas/Outer")->SetActive(false);
  Tap(world, {700, 1100});
  EXPECT_EQ(events, (std::vector<std::string>{"Block:enter", "Block:down", "Block:up", "Block:click1", "Block:exit"}));
}

TEST_F(EventSystemTest, PointerHitsOnWorldObjectsComeFromTheirColliders) {
  UIBuilder::MakeEventSystem();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  cam->AddComponent<Physics2DRaycaster>();
  GameObject* back = GameObject::Create("Back");
  back->AddComponent<BoxCollider2D>()->SetSize({4, 4});
  back->AddComponent<PointerProbe>();
  GameObject* ignored = GameObject::Create("Ignored");
  ignored->SetLayer(2);  // "Ignore Raycast"
  ignored->AddComponent<BoxCollider2D>()->SetSize({4, 4});
  ignored->AddComponent<PointerProbe>();
  world.Step();  // colliders join the physics world
  Tap(world, {540 + 54, 960});  // world (0.28, 0): inside the box
  EXPECT_EQ(events, (std::vector<std::string>{"Back:enter", "Back:down", "Back:up", "Back:click1", "Back:exit"}));
  events.clear();
  Tap(world, {1000, 960});  // world (2.4, 0): outside
  EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, AnEventTriggerRunsTheCallsBoundToEachEvent) {
  UIBuilder::MakeEventSystem();
  Canvas* canvas = UIBuilder::MakeCanvas();
  RectTransform* pad = RectTransform::CreateObject("Pad", canvas->transform());
  pad->gameObject()->AddComponent<Image>();
  auto* trigger = pad->gameObject()->AddComponent<EventTrigger>();
  trigger->On(EventTriggerType::PointerDown).AddListener([&](PointerEventData* d) {
    events.push_back("down " + std::to_string(static_cast<int>(d->position.x)));
  });
  trigger->On(EventTriggerType::PointerUp).AddListener([&](PointerEventData*) { events.push_back("up"); });
  trigger->On(EventTriggerType::PointerDown).AddListener([&](PointerEventData*) { events.push_back("down again"); });
  Tap(world, {540, 960});
  EXPECT_EQ(events, (std::vector<std::string>{"down 540", "down again", "up"}));
}

}  // namespace

namespace {

TEST(EventSystemLifetime, AClickHandlerMayDisableOrDestroyTheEventSystem) {
  for (bool destroy : {false, true}) {
    World world;
    EventSystem* es = UIBuilder::MakeEventSystem();
    Canvas* canvas = UIBuilder::MakeCanvas();
    Button* button = UIBuilder::MakeButton("Button", canvas->transform(), {540, 960});
    int clicks = 0;
    button->onClick().AddListener([&] {
      ++clicks;
      if (destroy) {
        DestroyImmediate(es->gameObject());
      } else {
        es->SetEnabled(false);
      }
    });
    Tap(world, {540, 960});
    Tap(world, {540, 960});
    EXPECT_EQ(clicks, 1) << destroy;
  }
  // A handler that destroys its own object at once.
  World world;
  UIBuilder::MakeEventSystem();
  Canvas* canvas = UIBuilder::MakeCanvas();
  Button* button = UIBuilder::MakeButton("Button", canvas->transform(), {540, 960});
  button->onClick().AddListener([&] { DestroyImmediate(button->gameObject()); });
  Tap(world, {540, 960});
  EXPECT_EQ(GameObject::Find("Canvas/Button"), nullptr);
}

}  // namespace

namespace {

std::vector<std::string>* gFrameEvents = nullptr;

// Records its fixed steps and updates beside the clicks, to place the pointer events in the frame.
class FrameProbe : public MonoBehaviour {
  TESSEL_COMPONENT(FrameProbe, MonoBehaviour)

 public:
  void FixedUpdate() override { gFrameEvents->push_back("fixed"); }
  void Update() override { gFrameEvents->push_back("update"); }
};
TESSEL_REGISTER(FrameProbe)

TEST(EventSystemFrame, PointerEventsComeAfterTheFixedStepsAndBeforeTheGameUpdates) {
  World world(0.02);  // one fixed step a frame
  std::vector<std::string> events;
  gFrameEvents = &events;
  Canvas* canvas = UIBuilder::MakeCanvas();
  UIBuilder::MakeEventSystem();
  Button* button = UIBuilder::MakeButton("Button", canvas->transform(), {540, 960});
  button->onClick().AddListener([&] { events.push_back("click"); });
  GameObject::Create("Probe")->AddComponent<FrameProbe>();
  world.StepFrames(2);
  events.clear();

  Tap(world, {540, 960});
  EXPECT_EQ(events, (std::vector<std::string>{"fixed", "update", "fixed", "click", "update"}));
  gFrameEvents = nullptr;
}

}  // namespace
