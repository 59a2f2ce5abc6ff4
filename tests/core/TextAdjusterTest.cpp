#include "core/TextAdjuster.h"
#include "engine/Engine.h"

#include "core/CanvasCameraSetter.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace engine;
using tessel::utility::CanvasCameraSetter;
using tessel::utility::TextAdjuster;

namespace tessel::test {

// Changes its label's text in the late pass once, ahead of the adjuster on the same object.
class LateTextChanger : public MonoBehaviour {
  TESSEL_COMPONENT(LateTextChanger, MonoBehaviour)

 public:
  void LateUpdate() override {
    if (!next.empty()) GetComponent<Text>()->SetText(std::exchange(next, {}));
  }
  std::string next;
};

TESSEL_REGISTER(LateTextChanger, {})

}  // namespace tessel::test

namespace {

// A label whose narrow glyphs are half the font size wide.
Text* Label(const char* text, int size, bool limit, float limitWidth) {
  RectTransform* rect = RectTransform::CreateObject("Label");
  rect->gameObject()->SetActive(false);
  auto* label = rect->gameObject()->AddComponent<Text>();
  label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  label->SetText(text);
  label->SetFontSize(size);
  auto* adjuster = rect->gameObject()->AddComponent<TextAdjuster>();
  adjuster->_IsLimitWidth = limit;
  adjuster->_LimitWidth = limitWidth;
  rect->gameObject()->SetActive(true);
  return label;
}

Vector2 Box(const Text* label) { return dynamic_cast<RectTransform*>(label->transform())->SizeDelta(); }

TEST(TextAdjuster, FitsTheBoxAndShrinksChangedTextsBelowTheLimit) {
  World world;
  Text* label = Label("AAAAAAAA", 20, true, 30);  // 80 wide
  world.Step();
  // The first frame's text is fitted, never shrunk.
  EXPECT_EQ(label->FontSize(), 20);
  EXPECT_FLOAT_EQ(Box(label).x, 80);
  label->SetText("AAAA");  // 40 wide at 20: steps down until below 30
  world.Step();
  EXPECT_EQ(label->FontSize(), 14);
  EXPECT_FLOAT_EQ(Box(label).x, 28);
  EXPECT_FLOAT_EQ(Box(label).y, label->PreferredHeight());
  label->SetText("A");  // each change starts again from the first frame's size
  world.Step();
  EXPECT_EQ(label->FontSize(), 20);
  EXPECT_FLOAT_EQ(Box(label).x, 10);
}

TEST(TextAdjuster, LimitNeverUndercutEndsAtSizeZeroAndNoLimitNeverShrinks) {
  World world;
  Text* tiny = Label("A", 20, true, 0);
  Text* free = Label("A", 20, false, 1);
  world.Step();
  tiny->SetText("AA");
  free->SetText("AAAAAAAAAAAA");
  world.Step();
  EXPECT_EQ(tiny->FontSize(), 0);
  EXPECT_EQ(free->FontSize(), 20);
  EXPECT_FLOAT_EQ(Box(free).x, 120);
}

TEST(TextAdjuster, TextChangedAfterTheShrinkStepIsRefittedOnceShrunk) {
  World world;
  RectTransform* rect = RectTransform::CreateObject("Label");
  rect->gameObject()->SetActive(false);
  auto* label = rect->gameObject()->AddComponent<Text>();
  label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  label->SetText("A");
  label->SetFontSize(20);
  auto* changer = rect->gameObject()->AddComponent<tessel::test::LateTextChanger>();
  auto* adjuster = rect->gameObject()->AddComponent<TextAdjuster>();
  adjuster->_IsLimitWidth = true;
  adjuster->_LimitWidth = 30;
  rect->gameObject()->SetActive(true);
  world.Step();
  changer->next = "AAAA";
  world.Step();  // fitted at size 20 in the late pass: 40 wide
  EXPECT_FLOAT_EQ(Box(label).x, 40);
  world.Step();  // shrunk to 14 in the update, refitted in the late pass
  EXPECT_EQ(label->FontSize(), 14);
  EXPECT_FLOAT_EQ(Box(label).x, 28);
}

TEST(CanvasCameraSetter, FollowsTheMainCamera) {
  World world;
  GameObject* canvasObject = GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<CanvasCameraSetter>();
  GameObject* first = GameObject::Create("Main");
  first->SetTag("MainCamera");
  auto* camera = first->AddComponent<Camera>();
  world.Step();
  EXPECT_EQ(canvas->WorldCamera(), camera);
  first->SetActive(false);
  GameObject* second = GameObject::Create("Main2");
  second->SetTag("MainCamera");
  auto* next = second->AddComponent<Camera>();
  world.Step();
  EXPECT_EQ(canvas->WorldCamera(), next);
}

}  // namespace
