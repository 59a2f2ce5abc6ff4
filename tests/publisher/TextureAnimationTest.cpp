// The scrolling texture: texture coordinates stretched over the object's scale on the first frame, then the
// offset moving by its speed in game time (frozen while paused); without a mesh it only warns.

#include "tests/publisher/PublisherFixture.h"

#include "core/TimeScaler.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "publisher/TextureAnimation.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using tessel::utility::TimeScaler;

// The component takes its mesh and renderer from its own object on the first frame, scales the
// texture coordinates once, then sets the material's offset to speed times the game time gathered
// in _Timer.
class TextureAnimationTest : public tessel::test::PublisherFixture {};

TEST_F(TextureAnimationTest, TheTextureRepeatsWithTheScaleAndScrollsInGameTime) {
  GameObject::Create("TimeScaler")->AddComponent<TimeScaler>();
  GameObject* go = GameObject::Create("Water");
  go->transform()->SetLocalScale({2, 3, 1});
  auto* filter = go->AddComponent<engine::MeshFilter>();
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  auto* anim = go->AddComponent<TextureAnimation>();
  anim->_Speed = {0.5f, -1};
  world->Step(0.1);
  EXPECT_EQ(anim->_MeshRender.Get(), renderer);
  // Each corner of the unit square is multiplied by the object's x and y scale, so (1, 1) becomes
  // (2, 3) and the texture repeats instead of stretching.
  EXPECT_EQ(filter->GetMesh()->Uv(), (std::vector<Vector2>{{0, 0}, {2, 3}, {2, 0}, {0, 3}}));
  // With the step above this makes ten of 0.1 s, so the timer reads 1 and the offset equals the
  // speed, (0.5, -1). The tolerance allows for rounding in the float sum.
  for (int i = 0; i < 9; ++i) world->Step(0.1);
  Vector2 offset = renderer->GetMaterial()->MainTextureOffset();
  EXPECT_NEAR(anim->_Timer, 1.0f, 1e-4f);
  EXPECT_NEAR(offset.x, 0.5f, 1e-4f);
  EXPECT_NEAR(offset.y, -1.0f, 1e-4f);
  TimeScaler::Pause();
  // Frames go on while paused, but game time doesn't, so the offset stays at 0.5.
  world->StepFrames(10);
  EXPECT_NEAR(renderer->GetMaterial()->MainTextureOffset().x, 0.5f, 1e-4f);
}

TEST_F(TextureAnimationTest, WithoutAMeshItWarnsAndDoesNothing) {
  GameObject* go = GameObject::Create("Bare");
  auto* anim = go->AddComponent<TextureAnimation>();
  anim->_Speed = {1, 1};
  world->StepFrames(3);
  EXPECT_TRUE(log->Contains("TextureAnimation on Bare has no mesh to scroll", engine::LogLevel::Warning));
  // The speed is not zero and three frames have passed, so a timer still at 0 shows that the
  // update does nothing without a mesh.
  EXPECT_EQ(anim->_Timer, 0);
}

}  // namespace
