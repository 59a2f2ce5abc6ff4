#include "core/ScrollUV.h"
#include "engine/Engine.h"

#include "core/ScrollUVCanvas.h"
#include "core/Splash.h"
#include "core/TimeScaler.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::utility::ScrollUV;
using tessel::utility::ScrollUVCanvas;
using tessel::utility::Splash;
using tessel::utility::TimeScaler;

namespace {

TEST(ScrollUV, OffsetsWrapIntoZeroToOneBothWays) {
  struct Case {
    Vector2 in, out;
  };
  const Case cases[] = {{{0.25f, 0.5f}, {0.25f, 0.5f}}, {{1.25f, 2.0f}, {0.25f, 0}}, {{-0.25f, -1.5f}, {0.75f, 0.5f}},
                        {{-1e-9f, 0}, {0, 0}}};
  for (const Case& c : cases) {
    Vector2 w = ScrollUV::Wrap(c.in);
    EXPECT_FLOAT_EQ(w.x, c.out.x);
    EXPECT_FLOAT_EQ(w.y, c.out.y);
    EXPECT_LT(w.x, 1.0f);
    EXPECT_GE(w.x, 0.0f);
  }
}

TEST(ScrollUV, ScrollsTheMainTextureInGameTime) {
  World world(0.25);
  GameObject::Create("TimeScaler")->AddComponent<TimeScaler>();
  GameObject* go = GameObject::Create("Sea");
  auto* renderer = go->AddComponent<MeshRenderer>();
  go->AddComponent<ScrollUV>()->_Speed = {1.0f, -0.5f};
  world.StepFrames(3);
  Vector2 offset = renderer->GetMaterial()->GetTextureOffset("_MainTex");
  EXPECT_FLOAT_EQ(offset.x, 0.75f);
  EXPECT_FLOAT_EQ(offset.y, 0.625f);
  TimeScaler::Pause();
  world.StepFrames(4);
  EXPECT_EQ(renderer->GetMaterial()->GetTextureOffset("_MainTex"), offset);
}

TEST(ScrollUVCanvas, TilesOneTexelPerUnitAndScrolls) {
  World world(0.25);
  Texture::Register("tile", 64, 32);
  RectTransform* rect = RectTransform::CreateObject("Back");
  rect->SetSizeDelta({256, 64});
  auto* image = rect->gameObject()->AddComponent<RawImage>();
  image->SetTexture("tile");
  rect->gameObject()->AddComponent<ScrollUVCanvas>()->_Speed = {0.5f, 0};
  world.Step();
  Rect uv = image->UvRect();
  EXPECT_FLOAT_EQ(uv.width, 4);
  EXPECT_FLOAT_EQ(uv.height, 2);
  EXPECT_FLOAT_EQ(uv.x, 0.125f);
  world.StepFrames(7);  // 2 s at 0.5 a second: back to 0
  EXPECT_NEAR(image->UvRect().x, 0.0f, 1e-5f);
}

const SceneRegistration kSplashNext("SplashNext", 90, [](Scene&) { GameObject::Create("Next"); });

TEST(Splash, FadesOutAtTheFirstSceneChangeThenGoes) {
  World world(0.125);
  GameObject* go = GameObject::Create("Splash");
  DontDestroyOnLoad(go);
  go->SetActive(false);
  auto* cover = go->AddComponent<Image>();
  auto* splash = go->AddComponent<Splash>();
  splash->_Splash = cover;
  go->SetActive(true);
  world.StepFrames(5);
  EXPECT_FLOAT_EQ(cover->GetColor().a, 1);
  SceneManager::LoadScene("SplashNext");
  world.Step();
  EXPECT_FLOAT_EQ(cover->GetColor().a, 0.75f);  // 0.125 of 0.5 s
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(cover->GetColor().a, 0.25f);
  Ref<GameObject> ref = go;
  world.Step();
  EXPECT_FALSE(ref);
}

}  // namespace
