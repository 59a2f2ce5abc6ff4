#include "core/PopupBg.h"
#include "engine/ui/UIBuilder.h"

#include "engine/ui/Image.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::core::ui::PopupBg;
using tessel::test::MakePopup;
using tessel::test::OtherPopup;
using tessel::test::ProbePopup;

namespace {

struct DimmerScene {
  DimmerScene() : world(0.05) {
    manager = tessel::test::MakePopupManager();
    Canvas* canvas = engine::UIBuilder::MakeCanvas("Canvas");
    dimmer = GameObject::Create("PopupBg", canvas->transform());
    GameObject* root = GameObject::Create("Root", dimmer->transform());
    image = GameObject::Create("Shade", root->transform())->AddComponent<Image>();
    image->SetColor({0, 0, 0, 0.6f});
    dimmer->AddComponent<PopupBg>();
    lower = MakePopup<ProbePopup>(canvas->transform());
    upper = MakePopup<OtherPopup>(canvas->transform());
  }
  bool Shown() const { return dimmer->transform()->Find("Root")->gameObject()->ActiveSelf(); }
  int Index() const { return dimmer->transform()->GetSiblingIndex(); }

  World world;
  tessel::app::manager::UIManager* manager;
  GameObject* dimmer;
  Image* image;
  ProbePopup* lower;
  OtherPopup* upper;
};

TEST(PopupBg, TheDimmerSettlesUnderTheTopPopupOfItsGroup) {
  DimmerScene s;
  s.world.Step();
  EXPECT_FALSE(s.Shown());  // hidden on its first frame with nothing open

  s.manager->Show("ProbePopup");
  s.world.Step();
  EXPECT_TRUE(s.Shown());
  EXPECT_LT(s.Index(), s.lower->SiblingIndex());
  EXPECT_FLOAT_EQ(s.image->GetColor().a, 0.6f);

  // A second popup of the group that only blocks input: the dimmer moves up beneath it, invisible.
  s.upper->bgMask = false;
  s.manager->Show("OtherPopup");
  s.world.Step();
  EXPECT_EQ(s.Index(), s.upper->SiblingIndex() - 1);
  EXPECT_GT(s.Index(), s.lower->SiblingIndex());
  EXPECT_FLOAT_EQ(s.image->GetColor().a, PopupBg::kBlockerAlpha);

  // The upper one closes: back beneath the lower one, with the mask alpha again.
  s.upper->Close();
  s.world.Step();
  EXPECT_EQ(s.Index(), s.lower->SiblingIndex() - 1);
  EXPECT_FLOAT_EQ(s.image->GetColor().a, 0.6f);

  s.lower->Close();
  s.world.Step();
  EXPECT_FALSE(s.Shown());
}

TEST(PopupBg, APopupThatWantsNoDimmerLeavesItHidden) {
  DimmerScene s;
  s.lower->enableBg = false;
  s.manager->Show("ProbePopup");
  s.world.StepFrames(2);
  EXPECT_FALSE(s.Shown());
}

}  // namespace
