#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace tessel::test;

namespace {

RectTransform* Rect(const char* name, Transform* parent, Vector2 centre, Vector2 size) {
  RectTransform* rt = RectTransform::CreateObject(name, parent);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return rt;
}

Toggle* MakeToggle(const char* name, Transform* parent, Vector2 centre, ToggleGroup* group) {
  RectTransform* rt = Rect(name, parent, centre, {100, 100});
  rt->gameObject()->AddComponent<Image>();
  RectTransform* check = RectTransform::CreateObject("Check", rt);
  auto* mark = check->gameObject()->AddComponent<Image>();
  mark->SetRaycastTarget(false);
  auto* toggle = rt->gameObject()->AddComponent<Toggle>();
  toggle->SetGraphic(mark);
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetGroup(group);
  return toggle;
}

TEST(Toggle, ClicksFlipItAndAGroupKeepsOneOn) {
  World world;
  UIBuilder::MakeEventSystem();
  Canvas* canvas = UIBuilder::MakeCanvas();
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", canvas->transform(), {200, 200}, group);
  Toggle* b = MakeToggle("B", canvas->transform(), {400, 200}, group);
  std::vector<int> changes;
  a->onValueChanged().AddListener([&](bool on) { changes.push_back(on ? 1 : 0); });
  b->onValueChanged().AddListener([&](bool on) { changes.push_back(on ? 11 : 10); });

  Tap(world, {200, 200});
  EXPECT_TRUE(a->IsOn());
  EXPECT_FLOAT_EQ(a->GetGraphic()->CanvasRendererColor().a, 1);
  Tap(world, {400, 200});
  EXPECT_FALSE(a->IsOn());
  EXPECT_TRUE(b->IsOn());
  EXPECT_FLOAT_EQ(a->GetGraphic()->CanvasRendererColor().a, 0);
  Tap(world, {400, 200});  // the last one on stays on
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 11}));
  group->SetAllowSwitchOff(true);
  Tap(world, {400, 200});
  EXPECT_FALSE(b->IsOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(Slider, ValueClampsRoundsAndFollowsThePointer) {
  World world;
  UIBuilder::MakeEventSystem();
  Canvas* canvas = UIBuilder::MakeCanvas();
  RectTransform* bar = Rect("Bar", canvas->transform(), {540, 500}, {400, 40});
  bar->gameObject()->AddComponent<Image>();
  RectTransform* area = RectTransform::CreateObject("FillArea", bar);
  area->SetAnchors({0, 0}, {1, 1});
  area->SetSizeDelta({0, 0});
  RectTransform* fill = RectTransform::CreateObject("Fill", area);
  fill->SetSizeDelta({0, 0});
  auto* slider = bar->gameObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);
  slider->SetMaxValue(10);
  std::vector<float> values;
  slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
  slider->SetValue(12);
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(2.6f);
  EXPECT_FLOAT_EQ(slider->Value(), 3);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.3f);
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(values, (std::vector<float>{10, 3}));
  // A press at three quarters of the bar, then a drag to its left end.
  auto& input = InputSystem::Get();
  input.Press({640, 500});
  input.Move({300, 500});
  input.Release();
  world.StepFrames(3);
  EXPECT_EQ(values, (std::vector<float>{10, 3, 8, 0}));
  slider->SetInteractable(false);
  Tap(world, {640, 500});
  EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST(ScrollRect, DragsTheContentWithinTheViewport) {
  World world;
  UIBuilder::MakeEventSystem();
  Canvas* canvas = UIBuilder::MakeCanvas();
  RectTransform* view = Rect("Scroll", canvas->transform(), {540, 960}, {600, 800});
  view->gameObject()->AddComponent<Image>();
  RectTransform* content = RectTransform::CreateObject("Content", view);
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 2000});
  content->SetAnchoredPosition({0, 0});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);  // at the top

  auto& input = InputSystem::Get();
  input.Press({540, 700});
  input.Move({540, 720});
  input.Move({540, 1000});  // 300 up: the content follows
  input.Release();
  world.StepFrames(4);
  EXPECT_NEAR(content->AnchoredPosition().y, 280, 1e-3);  // from where the drag began (after 20 px)
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 280.0f / 1200, 1e-4);

  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->AnchoredPosition().y, 1200, 1e-3);
  // Clamped: no drag pulls it past the bottom.
  input.Press({540, 500});
  input.Move({540, 520});
  input.Move({540, 1500});
  input.Release();
  world.StepFrames(4);
  EXPECT_NEAR(content->AnchoredPosition().y, 1200, 1e-3);
}

TEST(LayoutGroup, AVerticalListStacksItsChildrenAndTheFitterSizesIt) {
  World world;
  Canvas* canvas = UIBuilder::MakeCanvas();
  RectTransform* list = Rect("List", canvas->transform(), {540, 960}, {300, 100});
  list->SetPivot({0.5f, 1});
  auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(10);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 3; ++i) {
    RectTransform* cell = RectTransform::CreateObject("Cell" + std::to_string(i), list);
    cell->SetSizeDelta({100, 50});
    cells.push_back(cell);
  }
  cells[1]->gameObject()->SetActive(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(list->SizeDelta().y, 110, 1e-3);  // two cells and one gap
  EXPECT_NEAR(cells[0]->GetWorldCorners()[1].y, 960, 1e-3);
  EXPECT_NEAR(cells[2]->GetWorldCorners()[1].y, 960 - 60, 1e-3);
  EXPECT_NEAR(cells[2]->GetRect().width, 300, 1e-3);  // controlled and expanded across
}

}  // namespace
