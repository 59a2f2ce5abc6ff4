// The hearts views: the dialog made from its template and destroyed when hidden, holding one pause that it
// gives back once however it goes; the heart HUD.

#include "tests/publisher/HeartsFixture.h"

#include "publisher/PopupView.h"
#include "publisher/StrengthBar.h"

namespace tessel::test {
namespace {

using View = NoEnoughStrengthView;

// Drives the hearts dialog and the heart HUD through launches with hearts on, and counts dialogs,
// pauses and analytics lines to see that opening and closing balance. A test opens the dialog with
// View::Show or a click on the HUD, then steps the world so that creation and destruction have
// taken effect before the checks. The view type and the pause count are reached through static
// calls, so whatever ends one dialog must leave them ready for the next.
class NoEnoughStrengthViewTest : public HeartsFixture {
 protected:
  // Traced() has already cut off "analytics ", so this second filter looks at what follows it and
  // keeps the lines written under "pelago ".
  std::vector<std::string> PelagoEvents() const {
    std::vector<std::string> out;
    for (const auto& line : Traced("analytics")) {
      if (line.starts_with("pelago ")) out.push_back(line);
    }
    return out;
  }
};

TEST_F(NoEnoughStrengthViewTest, ShowPausesOnceASecondShowDoesNothingAndHideGivesThePauseBack) {
  Launch(true);
  View::Show(View::StrengthViewType::NormalView);
  View::Show(View::StrengthViewType::NoEnoughStrengthView);
  world_->Step();
  EXPECT_EQ(DialogCount(), 1u);
  EXPECT_TRUE(View::IsOpening());
  // The second Show asked for the other type; had it been stored, the type would no longer match
  // the dialog on screen.
  EXPECT_EQ(*View::s_viewType, View::StrengthViewType::NormalView);
  EXPECT_EQ(utility::TimeScaler::Count(), 1);
  EXPECT_EQ(OpenDialog()->gameObject()->transform()->LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(PelagoEvents(), (std::vector<std::string>{R"(pelago event("User_Action", "physical1", "show", ""))"}));

  OpenDialog()->closeBtn->onClick().Invoke();
  // Comes before the next step, right after the button closed the dialog; the pause count must end
  // at 0 and not below.
  View::Hide();  // a second hide has nothing to give back
  world_->Step();
  EXPECT_EQ(DialogCount(), 0u);
  EXPECT_FALSE(View::IsOpening());
  EXPECT_EQ(utility::TimeScaler::Count(), 0);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(NoEnoughStrengthViewTest, AViewDestroyedByASceneLoadGivesItsPauseBackOnce) {
  // LoadScene finds the scene by this name, so the registration has to stay in scope for the whole
  // test.
  const engine::ScopedScene next("HeartsNext", [](engine::Scene&) { engine::GameObject::Create("Nothing"); });
  Launch(true);
  utility::TimeScaler::Pause();  // another pause, which must stay
  View::Show(View::StrengthViewType::NoEnoughStrengthView);
  world_->Step();
  ASSERT_EQ(utility::TimeScaler::Count(), 2);
  engine::SceneManager::LoadScene("HeartsNext");
  // The load destroys the view without a Hide(). The count goes from 2 to 1: the dialog's pause is
  // returned, and the other one survives because Launch() keeps the TimeScaler object across
  // loads.
  world_->StepFrames(2);
  EXPECT_EQ(DialogCount(), 0u);
  EXPECT_FALSE(View::IsOpening());
  EXPECT_EQ(utility::TimeScaler::Count(), 1);
  // With no dialog open, Hide() must not take away the pause that belongs to someone else.
  View::Hide();
  EXPECT_EQ(utility::TimeScaler::Count(), 1);
  View::Show(View::StrengthViewType::NormalView);  // a new one can open
  world_->Step();
  EXPECT_EQ(DialogCount(), 1u);
}

// With no video ready the notice says so, and the hearts come when the player confirms it.
TEST_F(NoEnoughStrengthViewTest, TheVideoButtonGrantsHeartsAlsoWhenNoVideoIsReady) {
  Launch(true);
  Hearts().SetStrengthValue(0);
  View::Show(View::StrengthViewType::NoEnoughStrengthView);
  world_->Step();
  OpenDialog()->OnRewardClick();
  world_->Step();
  ASSERT_NE(PopupView::instance(), nullptr);
  EXPECT_EQ(Hearts().StrengthValue(), 0);
  PopupView::instance()->OnOK();
  world_->StepFrames(2);
  // The count started at 0 and was still 0 while the notice was open, so this is exactly one
  // reward.
  EXPECT_EQ(Hearts().StrengthValue(), View::AdRewardStrengthNum);
  EXPECT_EQ(utility::TimeScaler::Count(), 1);  // only the dialog's own pause
  EXPECT_NE(OpenDialog(), nullptr);
}

TEST_F(NoEnoughStrengthViewTest, TheTitleAndTipsFollowTheViewType) {
  Launch(true);
  Hearts().SetStrengthValue(3);
  Hearts().AddStrength(0, false, 0);
  View::Show(View::StrengthViewType::NoEnoughStrengthView);
  // Run() moves the device clock by half a second in 30 frames, where Step() alone would leave it
  // standing. The countdown still reads its full two minutes.
  Run(0.5);
  ASSERT_NE(OpenDialog(), nullptr);
  // No text table is loaded here, so the terms read empty.
  EXPECT_EQ(OpenDialog()->tips->GetText(), ": 02:00");
  View::Hide();
  Hearts().SetStrengthValue(12);
  View::Show(View::StrengthViewType::NoEnoughStrengthView);
  world_->Step();
  EXPECT_EQ(OpenDialog()->tips->GetText(), "");  // no countdown above the limit
  View::Hide();
  View::Show(View::StrengthViewType::NormalView);
  world_->Step();
  EXPECT_EQ(OpenDialog()->tips->GetText(), "");
}

TEST_F(NoEnoughStrengthViewTest, TheHudShowsTheCountAndCountdownAndOpensTheMoreHeartsDialog) {
  Launch(true);
  Hearts().SetStrengthValue(4);
  Hearts().AddStrength(0, false, 0);
  engine::GameObject* hud = engine::GameObject::Create("StrengthBar");
  auto* bar = hud->AddComponent<StrengthBar>();
  // The HUD is built by hand here, so both texts must be bound before the first frame writes to
  // them.
  bar->strengthValue.Reset(engine::GameObject::Create("Count", hud->transform())->AddComponent<engine::Text>());
  bar->lastTimeText.Reset(engine::GameObject::Create("Time", hud->transform())->AddComponent<engine::Text>());
  // 61 seconds of a two-minute countdown leave 59, and no heart has been earned yet, so the count
  // stays at 4 of 10.
  Run(61);
  EXPECT_EQ(bar->strengthValue->GetText(), "4/10");
  EXPECT_EQ(bar->lastTimeText->GetText(), "00:59");
  bar->OnStrengthBarClick();
  world_->Step();
  EXPECT_EQ(DialogCount(), 1u);
  EXPECT_EQ(*View::s_viewType, View::StrengthViewType::NormalView);
  // The show comes before the click because OnStrengthBarClick opens the dialog first and reports
  // its own event afterwards.
  EXPECT_EQ(PelagoEvents(), (std::vector<std::string>{
                                     R"(pelago event("User_Action", "physical1", "impression", ""))",
                                     R"(pelago event("User_Action", "physical1", "show", ""))",
                                     R"(pelago event("User_Action", "physical1", "click", ""))"}));
}

}  // namespace
}  // namespace tessel::test
