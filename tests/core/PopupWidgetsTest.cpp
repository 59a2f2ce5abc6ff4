#include "core/ButtonChildImage.h"
#include "core/ButtonChildText.h"
#include "core/ButtonRaycaster.h"
#include "core/UIConnector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "tests/support/UiScene.h"
#include "tests/support/core/PopupScene.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::core::ui::ButtonChildImage;
using tessel::core::ui::ButtonChildText;
using tessel::core::ui::ButtonRaycaster;
using tessel::core::ui::UIConnector;

namespace {

TEST(ButtonChild, AChildImageAndLabelFollowTheirButtonsEnabledState) {
  World world;
  Canvas* canvas = engine::UIBuilder::MakeCanvas();
  Button* button = engine::UIBuilder::MakeButton("Button", canvas->transform(), {540, 960});
  button->SetInteractable(false);
  auto* icon = GameObject::Create("Icon", button->transform())->AddComponent<Image>();
  auto* iconWatch = icon->gameObject()->AddComponent<ButtonChildImage>();
  auto* fixed = GameObject::Create("Fixed", button->transform())->AddComponent<Image>();
  fixed->gameObject()->AddComponent<ButtonChildImage>()->DisableAlpha = 0.3f;
  GameObject* labelObject = GameObject::Create("Label", button->transform());
  auto* label = labelObject->AddComponent<Text>();
  auto* outline = labelObject->AddComponent<Outline>();
  labelObject->AddComponent<ButtonChildText>();
  world.Step();

  float disabled = button->Colors().disabledColor.a;
  EXPECT_FLOAT_EQ(icon->GetColor().a, disabled);
  EXPECT_FLOAT_EQ(fixed->GetColor().a, 0.3f);
  EXPECT_FLOAT_EQ(label->GetColor().a, disabled);
  EXPECT_FALSE(outline->Enabled());

  button->SetInteractable(true);
  world.Step();
  EXPECT_FLOAT_EQ(icon->GetColor().a, 1);
  EXPECT_FLOAT_EQ(label->GetColor().a, 1);
  EXPECT_TRUE(outline->Enabled());

  button->SetInteractable(false);
  world.Step();
  EXPECT_FLOAT_EQ(fixed->GetColor().a, 0.3f);
  EXPECT_FALSE(outline->Enabled());
  EXPECT_FALSE(iconWatch->IsDestroyed());
}

TEST(ButtonChild, WithoutAButtonAboveTheWatchesRemoveThemselves) {
  World world;
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<Image>();
  loose->AddComponent<Text>();
  Ref<ButtonChildImage> image(loose->AddComponent<ButtonChildImage>());
  Ref<ButtonChildText> text(loose->AddComponent<ButtonChildText>());
  world.StepFrames(2);
  EXPECT_FALSE(image);
  EXPECT_FALSE(text);

  // A canvas group is enough for a label.
  GameObject* grouped = GameObject::Create("Grouped");
  auto* group = grouped->AddComponent<CanvasGroup>();
  auto* label = GameObject::Create("Label", grouped->transform())->AddComponent<Text>();
  auto* watch = label->gameObject()->AddComponent<ButtonChildText>();
  watch->_CanvasGroup = group;
  group->SetInteractable(false);
  world.Step();
  EXPECT_FLOAT_EQ(label->GetColor().a, ColorBlock{}.disabledColor.a);
}

TEST(UIConnector, ABurstOfClicksOpensItsPopupOnce) {
  tessel::test::FlowRecorder flow;
  World world(0.05);
  tessel::test::MakePopupManager();
  Canvas* canvas = engine::UIBuilder::MakeCanvas();
  tessel::test::MakePopup<tessel::test::ProbePopup>(canvas->transform(), false);
  Button* opener = engine::UIBuilder::MakeButton("Opener", canvas->transform(), {540, 960});
  opener->gameObject()->AddComponent<UIConnector>()->_Name = "ProbePopup";
  world.Step();
  opener->Press();
  opener->Press();
  world.Step();
  opener->Press();  // 0.05 s later: still within the burst
  EXPECT_EQ(flow.Starting("ProbePopup PreOpen").size(), 1u);
  world.StepFrames(2);
  opener->Press();
  EXPECT_EQ(flow.Starting("ProbePopup PreOpen").size(), 2u);
}

TEST(ButtonRaycaster, PointerEventsReachTheTargetButton) {
  World world;
  Canvas* canvas = engine::UIBuilder::MakeCanvas();
  Button* target = engine::UIBuilder::MakeButton("Target", canvas->transform(), {100, 100});
  int clicks = 0;
  target->onClick().AddListener([&] { ++clicks; });
  auto* forwarder = GameObject::Create("Forwarder", canvas->transform())->AddComponent<ButtonRaycaster>();
  PointerEventData data;
  forwarder->OnPointerClick(data);
  EXPECT_EQ(clicks, 0);  // no target yet
  forwarder->SetTargetButton(target);
  forwarder->OnPointerClick(data);
  forwarder->OnSubmit();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
