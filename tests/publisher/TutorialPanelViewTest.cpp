// The tutorial panel: nothing at all while the tutorial switch is off; with it on, the press sequence of
// each tutorial through its steps (dots, tips, close button, animator triggers), the close at the right
// press with its "guide" event, and one panel at a time.

#include "tests/publisher/AdFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/ABTestManager.h"
#include "publisher/TutorialPanelView.h"

#include <fmt/format.h>

namespace {

using tessel::utility::TimeScaler;
using Type = TutorialPanelView::TutorialType;
using engine::GameObject;

class TutorialPanelViewTest : public tessel::test::AdFixture {
 protected:
  static TutorialPanelView* View() { return LiveView<TutorialPanelView>(); }
  static GameObject* Find(std::string_view name) {
    return engine::GameObject::Find(fmt::format("TutorialPanelView(Clone)/{}", name));
  }
  static char OnOff(const engine::GameObject* go) { return go && go->ActiveSelf() ? '1' : '0'; }
  // The panel as the player sees it: "dots 0100 row 1 tip 1 close 0", or "closed".
  static std::string State() {
    TutorialPanelView* v = View();
    if (!v) return "closed";
    std::string dots;
    for (const auto& dot : v->greenDotsArr) dots += OnOff(dot.Get()->gameObject());
    std::string tips;
    for (const auto& tip : v->bellowTipsArr) tips += OnOff(tip.Get());
    return fmt::format("dots {} row {} tips {} close {}", dots, OnOff(v->dotsObj.Get()), tips,
                       OnOff(v->closeBtn.Get()->gameObject()));
  }
  void Press(std::string_view button) {
    GameObject* go = Find(button);
    ASSERT_NE(go, nullptr) << button << " is not shown";
    go->GetComponent<engine::Button>()->Press();
    world->Step();
  }
};

TEST_F(TutorialPanelViewTest, WithTheSwitchOffShowCreatesNothing) {
  StartAds();
  std::size_t roots = engine::SceneManager::GetActiveScene()->GetRootGameObjects().size();
  TutorialPanelView::Show(Type::Scene01Type);
  TutorialPanelView::Show(Type::Scene02Type);
  world->Step();
  EXPECT_FALSE(TutorialPanelView::IsOpen());
  EXPECT_TRUE(engine::FindObjectsOfType<TutorialPanelView>(true).empty());
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetRootGameObjects().size(), roots);
  EXPECT_TRUE(Traced("anim").empty());
  EXPECT_TRUE(sdk->Calls().empty());
}

TEST_F(TutorialPanelViewTest, EachTutorialWalksItsStepsAndClosesAtTheRightPress) {
  struct Case {
    Type type;
    std::vector<std::string> states;  // after the first frame, then after each press of the next button
    std::vector<std::string> triggers;
    std::string guide;
  };
  const Case kCases[] = {
      {Type::Scene01Type,
       {"dots 1000 row 1 tips 10000 close 0", "dots 0100 row 1 tips 01000 close 0",
        "dots 0010 row 1 tips 00100 close 0", "dots 0001 row 1 tips 00010 close 1", "closed"},
       {"goLeft", "goRight", "goJump", "goTips"},
       "1"},
      {Type::Scene02Type, {"dots 0000 row 0 tips 00001 close 1", "closed"}, {"goRunAndJump"}, "2"},
  };
  StartAds();
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    *ABTestManager::isShowTutorial = true;
    sdk->ClearCalls();
    trace.clear();
    TutorialPanelView::Show(c.type);
    TutorialPanelView::Show(c.type == Type::Scene01Type ? Type::Scene02Type : Type::Scene01Type);
    EXPECT_EQ(engine::FindObjectsOfType<TutorialPanelView>().size(), 1u);
    world->Step();
    std::vector<std::string> states{State()};
    while (View() && states.size() < 8) {
      Press("FullButton");  // swallows the tap
      Press("NextButton");
      states.push_back(State());
    }
    EXPECT_EQ(states, c.states);
    std::vector<std::string> triggers;
    for (const std::string& line : Traced("anim")) triggers.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(triggers, c.triggers);
    EXPECT_EQ(sdk->Described(),
              std::vector<std::string>{fmt::format(R"(helper#1 pelagoEventLog("Basic", "guide", "{}", ""))", c.guide)});
    EXPECT_FALSE(TutorialPanelView::IsOpen());
  }
}

TEST_F(TutorialPanelViewTest, TheCloseButtonShownAtTheLastStepClosesAndGivesBackNoPause) {
  StartAds();
  *ABTestManager::isShowTutorial = true;
  TimeScaler::Pause();  // someone else's pause, e.g. the hint popup's
  TutorialPanelView::Show(Type::Scene01Type);
  world->Step();
  for (int i = 0; i < 3; ++i) Press("NextButton");
  Press("CloseButton");
  EXPECT_FALSE(TutorialPanelView::IsOpen());
  EXPECT_EQ(sdk->Described(), std::vector<std::string>{R"(helper#1 pelagoEventLog("Basic", "guide", "1", ""))"});
  EXPECT_EQ(TimeScaler::Count(), 1);
  TutorialPanelView::Hide();
  EXPECT_EQ(TimeScaler::Count(), 1);
  // A closed panel leaves the way open for the next.
  TutorialPanelView::Show(Type::Scene02Type);
  EXPECT_TRUE(TutorialPanelView::IsOpen());
}

}  // namespace
