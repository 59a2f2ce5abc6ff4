#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Outline, CopiesTheMeshBehindItsGraphicWhileEnabled) {
  World world;
  Canvas* canvas = engine::UIBuilder::MakeCanvas();
  RectTransform* rt = RectTransform::CreateObject("Title", canvas->transform());
  auto* image = rt->gameObject()->AddComponent<Image>();
  EXPECT_EQ(image->GetMesh().CurrentVertCount(), 4);
  auto* outline = rt->gameObject()->AddComponent<Outline>();
  EXPECT_EQ(image->GetMesh().CurrentVertCount(), 20);  // four offset copies, then the quad itself
  EXPECT_EQ(image->GetMesh().GetUIVertex(19).color, Color::White());
  outline->SetEnabled(false);
  EXPECT_EQ(image->GetMesh().CurrentVertCount(), 4);
}

}  // namespace
