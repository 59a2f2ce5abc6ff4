#include "tween/UiTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/UiScene.h"
#include "tween/Tweens.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Vector2;
using tween::Ease;

namespace {

TEST(UiTweens, AnchoredPositionAbsoluteAndRelativeAndPunch) {
  engine::World world;
  engine::Canvas* canvas = engine::UIBuilder::MakeCanvas();
  engine::GameObject* a = engine::GameObject::Create("a", canvas->transform());
  auto* ra = a->AddComponent<engine::RectTransform>();
  engine::GameObject* b = engine::GameObject::Create("b", canvas->transform());
  auto* rb = b->AddComponent<engine::RectTransform>();
  rb->SetAnchoredPosition({10, 20});
  engine::GameObject* c = engine::GameObject::Create("c", canvas->transform());
  auto* rc = c->AddComponent<engine::RectTransform>();
  rc->SetAnchoredPosition({5, 5});
  tween::DOAnchorPos(ra, {100, -50}, 0.05f).SetEase(Ease::Linear);
  tween::DOAnchorPosY(rb, 120, 0.05f).SetRelative();  // the gain text rises by 120
  tween::DOPunchAnchorPos(rc, {30, 0}, 0.5f, 25, 1);
  world.Step();
  EXPECT_EQ(ra->AnchoredPosition(), (Vector2{100.0f / 3, -50.0f / 3}));
  world.StepFrames(30);
  EXPECT_EQ(ra->AnchoredPosition(), (Vector2{100, -50}));
  EXPECT_EQ(rb->AnchoredPosition(), (Vector2{10, 140}));
  EXPECT_EQ(rc->AnchoredPosition(), (Vector2{5, 5}));
}

TEST(UiTweens, FadesAndColoursOfGroupsGraphicsSpritesAndTextMeshes) {
  engine::World world;
  engine::Canvas* canvas = engine::UIBuilder::MakeCanvas();
  auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::GameObject* label = engine::GameObject::Create("label", canvas->transform());
  label->AddComponent<engine::RectTransform>();
  auto* text = label->AddComponent<engine::Text>();
  text->SetColor({0.2f, 0.4f, 0.6f, 1});
  auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
  auto* mesh = engine::GameObject::Create("mesh")->AddComponent<engine::TextMesh>();
  auto* tinted = engine::GameObject::Create("tinted")->AddComponent<engine::SpriteRenderer>();

  tween::DOFade(group, 0, 0.3f).SetEase(Ease::Linear);
  tween::DOFade(text, 0.5f, 0.3f);
  tween::DOFade(sprite, 0.1f, 0.1f);
  tween::DOFade(mesh, 0, 1).SetEase(Ease::InCubic);
  tween::DOColor(tinted, Color{1, 0, 0, 0.5f}, 0.2f);
  world.StepFrames(9);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5);
  EXPECT_NEAR(mesh->GetColor().a, 1 - std::pow(0.15f, 3), 1e-5);
  world.StepFrames(60);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_EQ(text->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));  // only the alpha moves
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.1f);
  EXPECT_FLOAT_EQ(mesh->GetColor().a, 0);
  EXPECT_EQ(tinted->GetColor(), (Color{1, 0, 0, 0.5f}));
}

TEST(UiTweens, KillByComponentTargetAndStopOnItsDestruction) {
  engine::World world;
  auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
  auto* other = engine::GameObject::Create("other")->AddComponent<engine::SpriteRenderer>();
  tween::DOFade(sprite, 0, 0.1f).SetEase(Ease::Linear);
  tween::DOFade(other, 0, 0.1f);
  world.StepFrames(3);
  EXPECT_EQ(tween::DOTween::Kill(sprite), 1);
  engine::Destroy(other->gameObject());
  world.StepFrames(6);
  EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-5);
  EXPECT_EQ(tween::DOTween::TotalActiveTweens(), 0);
}

}  // namespace
