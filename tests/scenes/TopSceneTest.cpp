// The home scene as the game holds it: its controller finds every part it needs, the list fills the
// content with one cell per stage on the grid, the cells read their records, and its buttons lead on.

#include "tests/screens/HomeFixture.h"

#include "core/TimeScaler.h"
#include "scenes/TopScene.h"
#include "screens/Top_D.h"

#include <gmock/gmock.h>

namespace tessel::test {
namespace {

using app::scene::Top_D;
using scenes::TopScene;
using testing::ElementsAre;

class TopSceneTest : public HomeFixture {
 protected:
  Top_D* Home() {
    ChangeAndSettle(TopScene::kName);
    return engine::FindObjectOfType<Top_D>();
  }
  StackScenes stages;
};

TEST_F(TopSceneTest, TheListHoldsOneCellPerStageOnTheGrid) {
  Release({1, 2});
  Top_D* top = Home();
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->ItemList().size(), 40u);
  const float w = TopScene::kCellSize.x;
  const float h = TopScene::kCellSize.y;
  auto position = [](const Top_D& home, std::size_t i) {
    auto* rect = dynamic_cast<engine::RectTransform*>(home.ItemList()[i].Get()->gameObject()->transform());
    return rect->AnchoredPosition();
  };
  EXPECT_EQ(position(*top, 0), (engine::Vector2{-(w + 16) * 1.5f, -(80 + h / 2 + 135)}));
  EXPECT_EQ(position(*top, 7), (engine::Vector2{(w + 16) * 1.5f, -(80 + h / 2 + h + 19 + 135)}));
  for (const auto& cell : top->ItemList()) {
    EXPECT_EQ(cell.Get()->transform()->Parent(), top->_Content.Get());
    EXPECT_TRUE(cell.Get()->gameObject()->ActiveSelf());
  }
  // The template stays hidden; the invitation and the settings panel start closed.
  EXPECT_FALSE(top->_PrefabItem.Get()->ActiveSelf());
  EXPECT_FALSE(top->ChallengeActivityView.Get()->ActiveSelf());
  EXPECT_FALSE(top->_settingPanel.Get()->ActiveSelf());
  EXPECT_NE(engine::FindObjectOfType<utility::TimeScaler>(), nullptr);
  EXPECT_EQ(top->_TextCoin.Get()->GetText(), "150");
}

TEST_F(TopSceneTest, TheCellsShowTheirRecords) {
  Release({1, 2}, {1});
  Top_D* top = Home();
  const auto& cells = top->ItemList();
  auto* cleared = cells[0].Get();
  EXPECT_TRUE(cleared->_Clear.Get()->ActiveSelf());
  EXPECT_FALSE(cleared->_Lock.Get()->ActiveSelf());
  EXPECT_EQ(cleared->_Bg.Get()->GetSprite()->Name(), "Top/Cell/Easy0");
  EXPECT_EQ(cells[1].Get()->_Bg.Get()->GetSprite()->Name(), "Top/Cell/Easy1");
  // Stages 3 to 7 are the video list.
  EXPECT_TRUE(cells[2].Get()->_videoSprite.Get()->gameObject()->ActiveSelf());
  EXPECT_TRUE(cells[2].Get()->_Button.Get()->Interactable());
  EXPECT_FALSE(cells[7].Get()->_videoSprite.Get()->gameObject()->ActiveSelf());
  EXPECT_FALSE(cells[7].Get()->_Button.Get()->Interactable());
  EXPECT_TRUE(cells[4].Get()->_specialSprite.Get()->gameObject()->ActiveSelf());
  EXPECT_EQ(cells[4].Get()->_specialSprite.Get()->GetSprite()->Name(), "Top/Cell/SpecialGray");
}

TEST_F(TopSceneTest, TheClassicButtonAndACellEnterTheirStages) {
  stages.Add("Stage2");
  stages.Add("Stage1");
  Release({1, 2}, {1});
  Top_D* top = Home();
  trace.clear();
  top->_BtnNormalLevel.Get()->Press();
  EXPECT_THAT(StackRequests(), ElementsAre("change Stage2 single"));
  Settle();
  Home()->ItemList()[0].Get()->_Button.Get()->Press();
  EXPECT_THAT(StackRequests(), ElementsAre("change Stage2 single", "change Top_D single", "change Stage1 single"));
}

}  // namespace
}  // namespace tessel::test
