#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace tessel::test;

namespace {

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectInItsParent) {
  World world;
  Canvas* canvas = UIBuilder::MakeCanvas();  // 1080 x 1920 pixels, centred at (540, 960)
  RectTransform* rt = RectTransform::CreateObject("Footer", canvas->transform());
  EXPECT_EQ(dynamic_cast<RectTransform*>(rt->gameObject()->transform()), rt);
  // Anchored to the bottom centre, pivot at its own bottom.
  rt->SetAnchors({0.5f, 0}, {0.5f, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetSizeDelta({300, 120});
  rt->SetAnchoredPosition({0, 40});
  auto corners = rt->GetWorldCorners();
  EXPECT_EQ(corners[0], (Vector3{390, 40, 0}));
  EXPECT_EQ(corners[2], (Vector3{690, 160, 0}));

  // Stretched across the width with insets: the size follows the parent.
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetSizeDelta({-40, 120});
  EXPECT_FLOAT_EQ(rt->GetRect().width, 1040);
  EXPECT_EQ(rt->OffsetMin(), (Vector2{20, 40}));
  EXPECT_EQ(rt->OffsetMax(), (Vector2{-20, 160}));

  // Moving the transform moves the anchored position.
  rt->SetPosition(rt->Position() + Vector3{0, 10, 0});
  EXPECT_EQ(rt->AnchoredPosition(), (Vector2{0, 50}));

  // A new screen size re-sizes the canvas; the anchored position stays, the rect follows.
  Screen::SetResolution(720, 1280);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(rt->GetRect().width, 680);
  EXPECT_EQ(rt->AnchoredPosition(), (Vector2{0, 50}));
  EXPECT_EQ(rt->GetWorldCorners()[0], (Vector3{20, 50, 0}));
}

TEST(CanvasScaler, MatchesTheReferenceResolutionByWidthHeightOrBetween) {
  struct Case {
    int width, height;
    float match;
    float factor;
  };
  const Case cases[] = {
      {1080, 1920, 0, 1},    {540, 960, 0, 0.5f},  {1080, 2340, 0, 1},
      {1080, 2340, 1, 1.21875f}, {1536, 2048, 0, 1.4222222f}, {1536, 2048, 1, 1.0666667f},
      {1536, 2048, 0.5f, 1.2316805f},
  };
  for (const Case& c : cases) {
    World world;
    Screen::SetResolution(c.width, c.height);
    Canvas* canvas = UIBuilder::MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-4) << c.width << "x" << c.height << " " << c.match;
    // The canvas's own rect is the screen in canvas units.
    EXPECT_NEAR(canvas->GetRectTransform()->GetRect().width, c.width / c.factor, 1e-2);
  }
}

TEST(Canvas, ACameraCanvasFillsItsCameraView) {
  World world;
  GameObject* camGo = GameObject::Create("UICamera");
  auto* camera = camGo->AddComponent<Camera>();
  camera->SetOrthographicSize(9.6f);
  Canvas* canvas = UIBuilder::MakeCanvas();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(10);
  RectTransform* rt = canvas->GetRectTransform();
  EXPECT_NEAR(rt->LossyScale().x, 0.01f, 1e-6);  // 1920 px tall over 19.2 units
  Button* button = UIBuilder::MakeButton("B", rt, {1080, 1920});
  Vector2 screen;
  ASSERT_TRUE(RectTransformUtility::ScreenPointOf(*button->gameObject(), screen));
  EXPECT_NEAR(screen.x, 1080, 1e-2);
  EXPECT_NEAR(screen.y, 1920, 1e-2);
}

TEST(Text, PreferredSizeIsDeterministicAndWrapsAtTheRectWidth) {
  World world;
  Canvas* canvas = UIBuilder::MakeCanvas();
  RectTransform* rt = RectTransform::CreateObject("Label", canvas->transform());
  auto* text = rt->gameObject()->AddComponent<Text>();
  rt->SetSizeDelta({1000, 100});
  text->SetFontSize(40);
  text->SetText("abcd efgh");
  // Half an em per narrow glyph: 9 glyphs of 20 px.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 180);
  float oneLine = text->PreferredHeight();
  rt->SetSizeDelta({100, 100});
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 2 * oneLine);
  EXPECT_EQ(text->LineCount(), 2);
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), oneLine);
  // Wide characters take a full em, markup takes nothing.
  text->SetText("<color=#ff0000>ステージ</color>");
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 160);
  text->SetColor({1, 1, 1, 0.5f});
  EXPECT_FLOAT_EQ(text->DrawnColor().a, 0.5f);
}

TEST(Image, SpriteNativeSizeFillAndRawImageUv) {
  World world;
  Sprite::Register("icon_star", 128, 64);
  Canvas* canvas = UIBuilder::MakeCanvas();
  RectTransform* rt = RectTransform::CreateObject("Star", canvas->transform());
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite("icon_star");
  image->SetNativeSize();
  EXPECT_EQ(rt->SizeDelta(), (Vector2{128, 64}));
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1);
  image->SetFillAmount(-1);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0);

  Texture::Register("bg_scroll", 512, 256);
  auto* raw = RectTransform::CreateObject("Bg", canvas->transform())->gameObject()->AddComponent<RawImage>();
  raw->SetTexture("bg_scroll");
  raw->SetUvRect({0.25f, 0, 0.5f, 1});
  raw->SetNativeSize();
  EXPECT_EQ(raw->GetRectTransform()->SizeDelta(), (Vector2{256, 256}));
}

}  // namespace
