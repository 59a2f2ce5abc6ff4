// The home screen: the list's layout (the worked example, the cross-promotion switch, uneven levels), the
// video list and scroll target, the first frame's duties, the coin counter, the insets, the classic entry
// and its five steps, the free prize, the button throttles and the transition guard, the debug buttons.

#include "tests/screens/HomeFixture.h"

#include "engine/render/Screen.h"
#include "platform/Application.h"
#include "publisher/ChallengeDataManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/StrengthDataManager.h"
#include "screens/Top_D.h"
#include "tests/support/screens/HomeScene.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tessel::test {
namespace {

using app::scene::Top_D;
using Outcome = publisher::sdk::ScriptedPublisherSdk::ShowOutcome;
using testing::ElementsAre;

// The cast gives null when the object has a plain transform instead of a RectTransform. Callers
// use the result at once, so pass only UI objects.
engine::RectTransform* RectOf(engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform()); }
template <class C>
engine::RectTransform* RectOf(const engine::Ref<C>& ref) {
  // The choice is made at compile time and the discarded branch is not instantiated, so the
  // gameObject() call need not compile for a Ref to a GameObject.
  if constexpr (std::is_same_v<C, engine::GameObject>) {
    return RectOf(ref.Get());
  } else {
    return RectOf(ref.Get()->gameObject());
  }
}
float Y(engine::RectTransform* rect) { return rect->AnchoredPosition().y; }

class Top_DTest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    // Targets a stack change can load in these tests. Stage1 is not in the list: the test that
    // asks for it checks the request and ends without settling.
    for (const char* name : {"Shop", "Select", "Roulette", "Challenge", "Stage6", "Stage13", "Stage60"})
      scenes.Add(name);
  }
  // Loads the home screen alone and runs its first frame.
  Top_D* Home() {
    // The first frame has already run when the pointer comes back, so whatever must influence it
    // (released stages, switches, screen size, stored settings) has to be set before this call.
    ChangeAndSettle("Top_D");
    return FindHome();
  }
  // The positions of the cells, in creation order.
  static std::vector<engine::Vector2> CellPositions(const Top_D& top) {
    // Follows the order of ItemList(), which runs through the levels one after another: with ten
    // stages per level, index 10 is the first cell of NORMAL.
    std::vector<engine::Vector2> out;
    for (const auto& cell : top.ItemList()) out.push_back(RectOf(cell.Get()->gameObject())->AnchoredPosition());
    return out;
  }
  // The home scene registered again, after a relaunch or with other options.
  void Rebuild(HomeSceneOptions options = {}) {
    // The old scene is destroyed first on purpose. Assigning directly would build the new
    // HomeScene while the old one still exists, and the old destructor would then run after the
    // new registration.
    home.reset();
    home = std::make_unique<HomeScene>(options);
  }
  // The assertion leaves only this helper when the button is missing; the calling test goes on and
  // fails at its later checks.
  void Click(const char* field) {
    engine::Button* button = HomeButton(field);
    ASSERT_NE(button, nullptr) << field;
    button->Press();
  }

  // Built with the fixture object, so the scene exists before SetUp() runs. Members are destroyed
  // in reverse order, so the scenes go before it.
  std::unique_ptr<HomeScene> home = std::make_unique<HomeScene>();
  StackScenes scenes;
};

// The expected numbers follow a grid of four columns, 216 apart in x and 219 in y. Cell 5 is
// column 1 of row 1: x = -324 + 216 = -108, y = -315 - 219 = -534. Cell 9 is column 1 of row 2, so
// y = -315 - 438 = -753.
TEST_F(Top_DTest, TheWorkedExampleLaysTheListOut) {
  // Stage 6, the sixth cell of EASY, is the first released and uncleared one.
  Release({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5});
  Top_D* top = Home();
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->ItemList().size(), 40u);
  const auto cells = CellPositions(*top);
  // The first cell of a level sits 100 + 135 below its title: 80 + 235 = 315 here, 975 + 235 =
  // 1210 for NORMAL.
  EXPECT_EQ(cells[0], (engine::Vector2{-324, -315}));
  EXPECT_EQ(cells[5], (engine::Vector2{-108, -534}));
  EXPECT_EQ(cells[9], (engine::Vector2{-108, -753}));
  EXPECT_EQ(cells[10], (engine::Vector2{-324, -(975 + 100 + 135)}));  // NORMAL's first cell
  // Ten stages fill three rows, and a level takes 238 + 3 * 219 = 895, which is the distance
  // between neighbouring titles and from the last title to the coming image.
  EXPECT_EQ(Y(RectOf(top->title01)), -80);
  EXPECT_EQ(Y(RectOf(top->title02)), -975);
  EXPECT_EQ(Y(RectOf(top->title03)), -1870);
  EXPECT_EQ(Y(RectOf(top->title04)), -2765);
  EXPECT_EQ(RectOf(top->_Content.Get()->gameObject())->SizeDelta(), (engine::Vector2{0, 3626}));
  // The scroll target is the sixth cell, in the second row of EASY. Without a released stage the
  // content stays at 0, as the next test checks.
  EXPECT_EQ(top->_ContentScrollRect.Get()->Content()->LocalPosition().y, 215);
  EXPECT_EQ(Y(RectOf(top->_ComingImage)), -3660);
  // The switch is off: the blocks stay where the scene put them.
  EXPECT_EQ(Y(RectOf(top->cross01)), 0);
  EXPECT_EQ(Top_D::LevelType.Get(), Top_D::Level::NIGHTMARE);
}

// A level takes 238 plus 219 for each started row of four, even when it is empty. In the uneven
// case five stages need two rows (80 + 676 = 756), none adds 238 (994), three need one row (1451),
// and the last empty level brings the coming image to 1689. With the switch on, each level takes
// 218.4 more: 895 + 218.4 = 1113.4 between titles, and the block lies 1197 below its own title.
TEST_F(Top_DTest, TheCrossPromotionSwitchAndUnevenLevelsMoveTheRunningOffset) {
  struct Case {
    const char* name;
    std::vector<int> perLevel;  // stages of EASY, NORMAL, HARD, NIGHTMARE
    bool switchOn;
    std::vector<float> titles;   // y of the four titles
    std::vector<float> crosses;  // y of the four blocks
    float coming, height;
  };
  const Case kCases[] = {
      {"switch on",
       {10, 10, 10, 10},
       true,
       {-80, -1193.4f, -2306.8f, -3420.2f},
       {-1277, -2390.4f, -3503.8f, -4617.2f},
       -4533.6f,
       4675.4f},
      {"five, none, three, none", {5, 0, 3, 0}, false, {-80, -756, -994, -1451}, {0, 0, 0, 0}, -1689, 1874},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<Row> table;
    const Level levels[] = {Level::EASY, Level::NORMAL, Level::HARD, Level::NIGHTMARE};
    // Stage numbers start at 10 * g + 1, so they stay unique however many stages a level has: HARD
    // with three stages gets 21, 22 and 23.
    for (int g = 0; g < 4; ++g) {
      for (int i = 0; i < c.perLevel[static_cast<std::size_t>(g)]; ++i) {
        table.push_back({.StageNo = 10 * g + i + 1, .Level = levels[g], .LevelNo = i + 1});
      }
    }
    Relaunch(table);
    Rebuild();
    // Set before Home(), because the blocks and titles are placed while the home screen comes up.
    StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH_NEW = std::string(c.switchOn ? "on" : "off");
    Top_D* top = Home();
    ASSERT_NE(top, nullptr);
    const std::vector<float> titles = {Y(RectOf(top->title01)), Y(RectOf(top->title02)), Y(RectOf(top->title03)),
                                       Y(RectOf(top->title04))};
    const std::vector<float> crosses = {Y(RectOf(top->cross01)), Y(RectOf(top->cross02)), Y(RectOf(top->cross03)),
                                        Y(RectOf(top->cross04))};
    // The fractional steps add up from level to level in floats, so the positions are compared
    // with a tolerance.
    for (std::size_t g = 0; g < 4; ++g) {
      EXPECT_NEAR(titles[g], c.titles[g], 0.01f) << g;
      EXPECT_NEAR(crosses[g], c.crosses[g], 0.01f) << g;
    }
    EXPECT_NEAR(Y(RectOf(top->_ComingImage)), c.coming, 0.01f);
    EXPECT_NEAR(RectOf(top->_Content.Get()->gameObject())->SizeDelta().y, c.height, 0.01f);
    // No released stage: nothing to scroll to.
    EXPECT_EQ(top->_ContentScrollRect.Get()->Content()->LocalPosition().y, 0);
  }
}

// Stages 1 to 8 are released, so the five run over a level border: 9 and 10 end EASY, 11 to 13
// begin NORMAL. A count restarted per level would give other stages.
TEST_F(Top_DTest, TheVideoListHoldsTheFirstFiveLockedStagesOfTheWholeTable) {
  Release({1, 2, 3, 4, 5, 6, 7, 8});
  Top_D* top = Home();
  std::vector<int> video;
  for (const auto& cell : top->ItemList()) {
    if (cell.Get()->IsCanEnterWithVideo(true)) video.push_back(cell.Get()->StageNo());
  }
  EXPECT_THAT(video, ElementsAre(9, 10, 11, 12, 13));
  // Five cells offer the video, yet the impression is reported once, as three analytics lines.
  EXPECT_THAT(Analytics("RewardEnterLockedLevel"),
              ElementsAre("ga design(\"event:RewardEnterLockedLevelBtnShow\")",
                          "pelago event(\"Ad\", \"RewardEnterLockedLevel\", \"BtnShow\", \"\")",
                          "ga design(\"Ad:RewardEnterLockedLevel:BtnShow\")"));
  // Every cell holds its position within its level.
  EXPECT_EQ(top->ItemList()[12].Get()->Index(), 2);
  EXPECT_EQ(top->ItemList()[12].Get()->GetLevel(), Top_D::Level::NORMAL);
}

TEST_F(Top_DTest, TheFirstFrameClearsTheRoutingFlagTurnsBannersOffAndAsksForTheCrossPromotionOncePerRun) {
  // Both values start opposite to what the first frame should leave, so the checks below can't
  // pass on defaults.
  MarlowUtilsTools::ToTopFlg = 1;
  MarlowUtilsTools::isCanShowBanner = true;
  Top_D* top = Home();
  EXPECT_EQ(MarlowUtilsTools::ToTopFlg.Get(), 0);
  EXPECT_THAT(Analytics("RewardRoulettestart"),
              ElementsAre("ga design(\"event:RewardRoulettestart_BtnShow\")",
                          "pelago event(\"Ad\", \"RewardRoulettestart\", \"BtnShow\", \"\")",
                          "ga design(\"Ad:RewardRoulettestart:BtnShow\")"));
  EXPECT_FALSE(MarlowUtilsTools::isCanShowBanner.Get());
  EXPECT_TRUE(MarlowUtilsTools::_hasShowedStartCross.Get());
  EXPECT_TRUE(ChallengeDataManager::hasJudgedStartCross.Get());
  EXPECT_FALSE(top->ChallengeActivityView.Get()->ActiveSelf());
  EXPECT_FALSE(HomeButton("_BtnDebug")->gameObject()->ActiveSelf());
  EXPECT_FALSE(top->_TopChallengeGo.Get()->ActiveSelf());  // the challenge mode is off by default
  EXPECT_EQ(Played("bgm_top"), 1);

  // A second visit in the same run: no impression, no second judgement; the invitation keeps the scene's
  // state (the test scene builds it shown).
  ChangeAndSettle("Shop");
  trace.clear();
  // Put back to false so that a second judgement would show: it would set the flag again, while
  // hasJudgedStartCross, still true from the first visit, is what should prevent it.
  MarlowUtilsTools::_hasShowedStartCross = false;
  top = Home();
  EXPECT_TRUE(Analytics("RewardRoulettestart").empty());
  EXPECT_FALSE(MarlowUtilsTools::_hasShowedStartCross.Get());
  EXPECT_TRUE(top->ChallengeActivityView.Get()->ActiveSelf());
}

TEST_F(Top_DTest, TheCoinCounterFollowsTheCoins) {
  Top_D* top = Home();
  EXPECT_EQ(top->_TextCoin.Get()->GetText(), "150");
  // The save is changed directly and nothing tells the screen, so one frame must be enough for the
  // counter to pick up the new value.
  Save().Game().Coin = 1234;
  world->Step();
  EXPECT_EQ(top->_TextCoin.Get()->GetText(), "1234");
}

TEST_F(Top_DTest, TheScrollViewsInsetsFollowTheScreensShape) {
  struct Case {
    int width, height;
    float bottom, top;
  };
  // The taller insets begin at a height of twice the width. 2160 / 1080 is exactly 2 and gets
  // them; 1999 / 1000 is 1.999 and still gets the same insets as 1920 / 1080.
  for (const Case& c : {Case{1080, 2160, 142, -340}, Case{1080, 1920, 92, -200}, Case{1000, 1999, 92, -200}}) {
    SCOPED_TRACE(c.height);
    Relaunch(FourByTen());
    Rebuild();
    // The resolution has to be in place before the home screen loads, since the insets are read
    // after its first frames without a later resize.
    engine::Screen::SetResolution(c.width, c.height);
    Top_D* top = Home();
    engine::RectTransform* rect = RectOf(top->_ContentScrollRect);
    EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{10, c.bottom}));
    EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{-10, c.top}));
  }
}

TEST_F(Top_DTest, TheClassicButtonEntersTheFirstOpenStageInLevelOrderWithTheFiveSteps) {
  // NORMAL's rows come first in the table, yet EASY is searched first.
  Relaunch({{.StageNo = 50, .Level = Level::NORMAL, .LevelNo = 1},
            {.StageNo = 51, .Level = Level::EASY, .LevelNo = 1},
            {.StageNo = 60, .Level = Level::EASY, .LevelNo = 2}});
  Rebuild();
  // Stage 50 is open but belongs to NORMAL, and 51 is cleared, so the search through EASY ends at
  // 60. Its analytics name is level_1_2: first level, second stage.
  Release({50, 51, 60}, {51});
  Home();
  // Seeded after Home(), whose first frame turns banners off, and with values the entry must
  // change; otherwise the reset checks below would prove nothing.
  MarlowUtilsTools::hasGetHintThisLevel = true;
  MarlowUtilsTools::HasAchiveSavePointNo = 3;
  MarlowUtilsTools::failCountN = 7;
  MarlowUtilsTools::isCanShowBanner = false;
  trace.clear();
  Click("_BtnNormalLevel");
  // All five steps ran before the stage exists: the change is only asked for.
  Lines order;
  // Keeps just the stack change and the analytics lines, in their order: the change is requested
  // before the entry is reported.
  for (const std::string& line : trace) {
    if (line.starts_with("stack change") || line.starts_with("analytics")) order.push_back(line);
  }
  EXPECT_THAT(order, ElementsAre("stack change Stage60 single", "analytics ga design(\"event:AllUser_level_1_2\")",
                                 "analytics pelago event(\"User_Processes\", \"level_1_2\", \"AllUser\", \"\")",
                                 "analytics ga design(\"User_Processes:level_1_2:AllUser\")"));
  EXPECT_FALSE(MarlowUtilsTools::hasGetHintThisLevel.Get());
  EXPECT_EQ(MarlowUtilsTools::HasAchiveSavePointNo.Get(), 0);
  EXPECT_TRUE(MarlowUtilsTools::isCanShowBanner.Get());
  EXPECT_EQ(MarlowUtilsTools::failCountN.Get(), 0);
  EXPECT_TRUE(StrengthDataManager::Instance()->isNewLevelStart);
  EXPECT_EQ(Played("se_decide"), 0);  // no sound of its own
  // The request is carried out here; until now the home screen was still the active scene.
  Settle();
  EXPECT_EQ(scenes_->ActiveName(), "Stage60");
}

TEST_F(Top_DTest, TheClassicButtonDoesNothingWhenEveryReleasedStageIsCleared) {
  Release({1, 2, 3}, {1, 2, 3});
  Home();
  trace.clear();
  Click("_BtnNormalLevel");
  // A few frames are allowed to pass so that a delayed request would be caught too.
  world->StepFrames(3);
  EXPECT_TRUE(StackRequests().empty());
  EXPECT_TRUE(Analytics("AllUser_level").empty());
}

TEST_F(Top_DTest, TheFreePrizeOpensTheRouletteAtOnceTheFirstTimeAndAfterAVideoLater) {
  // A video is ready from the start, so the first opening without one is due to the prize never
  // having been used, not to a missing video.
  sdk->SetReady("BrinmoorRV", true);
  Home();
  trace.clear();
  Click("_BtnFreePrize");
  Click("_BtnFreePrize");  // inside the throttle window
  EXPECT_THAT(StackRequests(), ElementsAre("change Roulette additive"));
  // This flag is stored with the save and marks the free opening as used, which is why both cases
  // below go through the video.
  EXPECT_TRUE(Save().Config().IsRoulette);
  EXPECT_FALSE(Traced("save").empty());
  ChangeAndSettle("Top_D");

  struct Case {
    const char* name;
    Outcome outcome;
    Lines changes;
  };
  const Case kCases[] = {{"video watched", Outcome::Rewarded, {"change Roulette additive"}},
                         {"video cancelled", Outcome::Cancelled, {}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    sdk->ScriptNextShow(c.outcome);
    // Lets the throttle window pass; otherwise a click soon after the previous one could be
    // dropped and look like a cancelled video.
    world->StepSeconds(0.2);
    trace.clear();
    Click("_BtnFreePrize");
    EXPECT_TRUE(StackRequests().empty());  // the video comes first
    // The outcome of the video arrives some frames after the click, and only a rewarded one leads
    // to the roulette.
    world->StepFrames(3);
    EXPECT_EQ(StackRequests(), c.changes);
    // A popup left by this case would still be up during the next one.
    if (PopupView::instance()) PopupView::instance()->OnClose();
    ChangeAndSettle("Top_D");
  }
}

TEST_F(Top_DTest, AShopTransitionClosesTheGatedButtonsUntilTheHomeScreenIsOnTopAgain) {
  Release({1, 2});
  Top_D* top = Home();
  trace.clear();
  Click("_BtnShop");
  EXPECT_TRUE(top->IsTransition());
  EXPECT_THAT(StackRequests(), ElementsAre("change Shop additive"));
  EXPECT_EQ(Played("se_decide"), 1);
  Settle();
  // The overlay plays its own music.
  app::manager::SoundManager::Instance()->StopBgm(app::manager::SoundManager::Bgm::Top, 0);
  // The wait rules out the throttle: when the clicks below do nothing, it is the transition guard
  // that holds them back.
  world->StepSeconds(0.2);
  trace.clear();
  for (const char* gated : {"_BtnNormalLevel", "_BtnSetting", "_BtnReview", "_BtnDebug"}) Click(gated);
  world->StepFrames(2);
  EXPECT_TRUE(StackRequests().empty());
  EXPECT_FALSE(top->_settingPanel.Get()->ActiveSelf());
  EXPECT_TRUE(Traced("app").empty());  // no review page

  ChangeAndSettle("Top_D");  // back down the stack: the home screen is shown again
  // The guard opens when the home screen is shown again, not when the shop has finished loading:
  // it was still closed after Settle() above.
  EXPECT_FALSE(top->IsTransition());
  EXPECT_EQ(Played("bgm_top"), 1);
  trace.clear();
  // These clicks follow one another without a wait because the throttle window belongs to the
  // single button, not to the screen.
  Click("_BtnSetting");
  EXPECT_TRUE(top->_settingPanel.Get()->ActiveSelf());
  Click("_BtnReview");
  EXPECT_EQ(Traced("app").size(), 1u);
  Click("_BtnSettingClose");
  EXPECT_FALSE(top->_settingPanel.Get()->ActiveSelf());
  Click("_BtnNormalLevel");
  EXPECT_THAT(StackRequests(), ElementsAre("change Stage1 single"));
}

// The close button works right after the settings button, so the two have separate windows. A
// second click on the settings button is dropped until 0.11 seconds have passed.
TEST_F(Top_DTest, EveryButtonPassesOneClickPerThrottleWindow) {
  Top_D* top = Home();
  trace.clear();
  Click("_BtnSetting");
  Click("_BtnSettingClose");
  Click("_BtnSettingClose");
  EXPECT_FALSE(top->_settingPanel.Get()->ActiveSelf());
  Click("_BtnSetting");  // inside the window of the first: dropped
  EXPECT_FALSE(top->_settingPanel.Get()->ActiveSelf());
  world->StepSeconds(0.11);
  Click("_BtnSetting");
  EXPECT_TRUE(top->_settingPanel.Get()->ActiveSelf());

  // The debug button's transition, twice in one window, asks for one change.
  top->_BtnDebug.Get()->gameObject()->SetActive(true);
  Click("_BtnDebug");
  Click("_BtnDebug");
  EXPECT_THAT(StackRequests(), ElementsAre("change Select additive"));
}

TEST_F(Top_DTest, TheDebugButtonsReleaseEveryStageOrWipeTheSaveAndQuit) {
  // The two buttons pressed here need the scene built with this option.
  Rebuild({.debugButtons = true});
  Home();
  Click("_BtnReleaseStage");
  EXPECT_TRUE(platform::Application::QuitRequested());
  for (const Row& row : FourByTen()) EXPECT_TRUE(Slot(row.StageNo).IsRelease) << row.StageNo;
  // Stage 41 is not in the table of forty, so releasing every stage must leave its slot alone.
  EXPECT_FALSE(Slot(41).IsRelease);
  EXPECT_TRUE(std::filesystem::exists(data_.Path() / "game.bin"));

  // Gives the wipe a setting to remove, since it has to empty the settings store as well as delete
  // both save files.
  platform::SettingsStore::Instance().SetInt("some_key", 3);
  Click("_BtnDeleteData");
  EXPECT_FALSE(std::filesystem::exists(data_.Path() / "game.bin"));
  EXPECT_FALSE(std::filesystem::exists(data_.Path() / "system.bin"));
  EXPECT_FALSE(platform::SettingsStore::Instance().HasKey("some_key"));
}

// The challenge mode switched on with an invitation due on this launch.
void TurnTheChallengeModeOn(platform::MemorySettingsStore& store) {
  // Call this before Home(): the first frame decides whether the invitation or the cross-promotion
  // is shown.
  store.SetString(ChallengeDataManager::ChallengeServerValueKey, "1");
  store.SetInt(ChallengeDataManager::LaunchCountKey, 3);
}

TEST_F(Top_DTest, ADueInvitationTakesThePlaceOfTheCrossPromotion) {
  TurnTheChallengeModeOn(*store);
  Top_D* top = Home();
  EXPECT_TRUE(top->_TopChallengeGo.Get()->ActiveSelf());
  EXPECT_TRUE(top->ChallengeActivityView.Get()->ActiveSelf());
  EXPECT_THAT(Analytics("level_Challenge_activity"),
              ElementsAre("pelago event(\"User_Processes\", \"level_Challenge_activity\", \"impression\", \"\")",
                          "ga design(\"User_Processes:level_Challenge_activity:impression\")"));
  // The invitation was shown instead, so the cross-promotion was not asked for and its flag stays
  // false.
  EXPECT_FALSE(MarlowUtilsTools::_hasShowedStartCross.Get());

  trace.clear();
  Click("_BtnChallengeActivityClose");
  EXPECT_FALSE(top->ChallengeActivityView.Get()->ActiveSelf());
  EXPECT_EQ(Played("se_decide"), 1);
  EXPECT_TRUE(StackRequests().empty());

  // The invitation's enter button, reached again by showing it.
  top->ChallengeActivityView.Get()->SetActive(true);
  // Starts from another view, so MainView can only come from the click.
  ChallengeDataManager::challengeViewFlg = ChallengeDataManager::ChallengeViewFlag::ClearView;
  Click("_BtnChallengeActivityEnter");
  EXPECT_EQ(ChallengeDataManager::challengeViewFlg.Get(), ChallengeDataManager::ChallengeViewFlag::MainView);
  // The quotes in the filter match the comma-separated event form; a line that joins its parts
  // with colons would not be selected.
  EXPECT_THAT(Analytics("level_Challenge_activity\", \"click"),
              ElementsAre("pelago event(\"User_Processes\", \"level_Challenge_activity\", \"click\", \"\")"));
  EXPECT_THAT(StackRequests(), ElementsAre("change Challenge single"));
}

TEST_F(Top_DTest, TheChallengeButtonEntersTheChallengeOrSaysToWaitWhenAllAreCleared) {
  struct Case {
    const char* name;
    int clearedIndex;
    Lines changes;
    const char* popup;
  };
  // The stored index decides: at 2 the click enters the challenge, at 5 it shows the popup and
  // requests no change.
  const Case kCases[] = {{"levels left", 2, {"change Challenge single"}, ""},
                         {"all cleared", 5, {}, "wait for the next"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Relaunch(FourByTen());
    Rebuild();
    TurnTheChallengeModeOn(*store);
    store->SetInt(ChallengeDataManager::PLChallengeClearedLevelIndexKey, c.clearedIndex);
    // A value other than MainView, so the last check can tell whether the click changed it.
    ChallengeDataManager::challengeViewFlg = ChallengeDataManager::ChallengeViewFlag::RelifeView;
    Home();
    trace.clear();
    Click("_BtnChallenge");
    EXPECT_EQ(Played("se_decide"), 1);
    // The closing quote keeps the invitation's level_Challenge_activity lines out of the result.
    EXPECT_THAT(Analytics("\"level_Challenge\""),
                ElementsAre("pelago event(\"User_Processes\", \"level_Challenge\", \"click\", \"\")"));
    EXPECT_EQ(StackRequests(), c.changes);
    EXPECT_EQ(PopupText(), c.popup);
    // The view flag must be MainView exactly when a change was requested, so the popup case has to
    // leave it as it was.
    EXPECT_EQ(ChallengeDataManager::challengeViewFlg.Get() == ChallengeDataManager::ChallengeViewFlag::MainView,
              c.changes.size() == 1);
  }
}

}  // namespace
}  // namespace tessel::test
