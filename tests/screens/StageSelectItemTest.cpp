// The stage cell: its look for each state of its stage's save record, the star slots, the shadow number
// of the two cell kinds, and its tap: a plain entry, the video entry with the install's first confirmation,
// a failed video, and the throttle.

#include "tests/screens/HomeFixture.h"

#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StrengthDataManager.h"
#include "screens/StageSelectItem.h"
#include "screens/StageSelectItemNew.h"
#include "tests/support/screens/HomeScene.h"

#include <gmock/gmock.h>

namespace tessel::test {
namespace {

using app::presenter::StageSelectItem;
using app::presenter::StageSelectItemNew;
using Outcome = publisher::sdk::ScriptedPublisherSdk::ShowOutcome;
using testing::ElementsAre;

// Makes stage cells from one shared template, feeds them save records and video lists, and checks
// their look and what a tap sets off. A cell takes its record when it is started, so a test writes
// the slot first, then calls MakeCell, then reads the parts or taps. Effects of a tap are read
// from the trace, the popup and the stored preferences, which is why the trace is cleared between
// making a cell and tapping it. The helper here gives an empty name for a null image or one
// without a sprite.
std::string SpriteName(const engine::Image* image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
}

// A null object counts as hidden, and only the object's own active flag is read, not that of its
// parents.
bool Shown(const engine::GameObject* go) { return go && go->ActiveSelf(); }

class StageSelectItemTest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    scenes.Add("Stage7");
    scenes.Add("Stage33");
    canvas = engine::GameObject::Create("Canvas");
    // Entering a stage loads it alone, which would destroy the canvas and the template under it.
    // Tests that make another cell after a scene change need both to survive.
    engine::DontDestroyOnLoad(canvas);
    prefab = MakeCellTemplate(canvas->transform(), {200, 200});
  }

  // A cell made from the template and started, as a list makes it.
  StageSelectItemNew* MakeCell(int index, int stageNo, Level level, std::vector<int> video = {}) {
    engine::GameObject* go = engine::Instantiate(prefab->gameObject(), canvas->transform());
    auto* cell = go->GetComponent<StageSelectItemNew>();
    // Set comes before activation and the first step, so the cell has its index, stage and video
    // list when it starts.
    cell->Set(index, stageNo, level, std::make_shared<const std::vector<int>>(std::move(video)));
    go->SetActive(true);
    world->Step();
    return cell;
  }
  void Tap(StageSelectItem* cell) {
    cell->_Button.Get()->Press();
    // The press is handled at once, but a popup or a video result may need frames to come through.
    world->StepFrames(3);
  }

  // These are the loadable test scenes, not the scene manager, which the base fixture keeps as
  // scenes_.
  StackScenes scenes;
  engine::GameObject* canvas = nullptr;
  StageSelectItemNew* prefab = nullptr;
};

TEST_F(StageSelectItemTest, EachStateOfTheRecordGivesItsLook) {
  struct Case {
    const char* name;
    // Zero-based: the cell prints index + 1 and an open one takes the background of that index, so
    // 3 gives "4" and bg3. The special mark falls on every fifth cell of these cases: 4, 9 and 14
    // print 5, 10 and 15.
    int index;
    Level level;
    bool released, cleared, inVideoList;
    // What the cell shows.
    bool white, lock, clear, interactable, special, video, shadow;
    // An empty name stands for no sprite at all.
    const char* bg;
    const char* specialSprite;
  };
  // The template's background has no sprite; a locked cell keeps it.
  const Case kCases[] = {
      {"released, first of EASY", 0, Level::EASY, true, false, false,
       true, false, false, true, false, false, true, "bg0", "specialNormal"},
      {"cleared, fourth of NORMAL", 3, Level::NORMAL, true, true, false,
       true, false, true, true, false, false, true, "bg3", "specialNormal"},
      {"released, fifth of HARD", 4, Level::HARD, true, false, false,
       true, false, false, true, true, false, true, "bg4", "specialNormal"},
      {"locked, tenth of NIGHTMARE", 9, Level::NIGHTMARE, false, false, false,
       false, true, false, false, true, false, false, "", "specialGray"},
      {"locked, cleared record, in the video list", 14, Level::EASY, false, true, true,
       false, true, false, true, true, true, false, "", "specialGray"},
      {"released, second of a DEBUG list", 1, Level::DEBUG, true, false, false,
       true, false, false, true, false, false, true, "bg1", "specialNormal"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // All cases share slot 7 within one launch, so the record is wiped first; otherwise a release
    // or clear would carry over to the next case.
    Slot(7) = {};
    Slot(7).IsRelease = c.released;
    Slot(7).IsClear = c.cleared;
    // The list is never empty: stage 3 is in it each time, so the cell has to look for its own
    // stage rather than test for any entry.
    const std::vector<int> video = c.inVideoList ? std::vector<int>{3, 7} : std::vector<int>{3};
    StageSelectItemNew* cell = MakeCell(c.index, 7, c.level, video);
    EXPECT_EQ(cell->_Text.Get()->GetText(), std::to_string(c.index + 1));
    EXPECT_EQ(cell->_TextShadow.Get()->GetText(), std::to_string(c.index + 1));
    // Compared with a bool, so a locked cell must differ from white, not merely go unchecked.
    EXPECT_EQ(cell->_Text.Get()->GetColor() == engine::Color::White(), c.white);
    EXPECT_EQ(Shown(cell->_Lock.Get()), c.lock);
    EXPECT_EQ(Shown(cell->_Clear.Get()), c.clear);
    EXPECT_EQ(cell->_Button.Get()->Interactable(), c.interactable);
    EXPECT_EQ(Shown(cell->_specialSprite.Get()->gameObject()), c.special);
    EXPECT_EQ(SpriteName(cell->_specialSprite.Get()), c.specialSprite);
    EXPECT_EQ(Shown(cell->_videoSprite.Get()->gameObject()), c.video);
    EXPECT_EQ(Shown(cell->_TextShadow.Get()->gameObject()), c.shadow);
    EXPECT_EQ(SpriteName(cell->_Bg.Get()), c.bg);
    EXPECT_EQ(cell->IsCanEnterWithVideo(true), c.inVideoList);
    // False even in the case whose list holds stage 7, so being listed is not enough without the
    // argument.
    EXPECT_FALSE(cell->IsCanEnterWithVideo(false));
  }
}

TEST_F(StageSelectItemTest, CollectedStarCoinsFillTheirActiveSlotsOnly) {
  struct Case {
    const char* name;
    // Each value is the index of the slot it fills. Order and repeats do not matter: {2, 0} fills
    // the first and last slots, {1, 1} only the middle one.
    std::vector<int> starCoin;
    bool slot2Active;
    std::vector<std::string> sprites;
  };
  const Case kCases[] = {
      {"none", {}, true, {"starEmpty", "starEmpty", "starEmpty"}},
      {"kinds 0 and 2", {2, 0}, true, {"star", "starEmpty", "star"}},
      {"kind 1 twice", {1, 1}, true, {"starEmpty", "star", "starEmpty"}},
      {"an inactive slot keeps its sprite", {0, 1, 2}, false, {"star", "star", "starEmpty"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Release({7});
    Slot(7).StarCoin = c.starCoin;
    // Changed on the template so that the copy already has the slot inactive when it starts. Each
    // case sets it again, because the template is shared.
    prefab->_StarImage[2].Get()->gameObject()->SetActive(c.slot2Active);
    StageSelectItemNew* cell = MakeCell(0, 7, Level::EASY);
    std::vector<std::string> sprites;
    for (const auto& slot : cell->_StarImage) sprites.push_back(SpriteName(slot.Get()));
    EXPECT_EQ(sprites, c.sprites);
  }
}

TEST_F(StageSelectItemTest, OnlyTheNewCellHidesItsShadowWhileLocked) {
  // The older cell kind on the same template parts, the newer one switched off.
  engine::GameObject* go = engine::Instantiate(prefab->gameObject(), canvas->transform());
  auto* newer = go->GetComponent<StageSelectItemNew>();
  // Both components sit on the same object and share its two texts. Left enabled, the newer one
  // could hide the shadow and spoil the result.
  newer->SetEnabled(false);
  auto* older = go->AddComponent<StageSelectItem>();
  older->_TextShadow = newer->_TextShadow;
  older->_Text = newer->_Text;
  // A null video list is accepted here. Stage 7 was not released, so this cell is locked just like
  // the newer one below.
  older->Set(0, 7, Level::EASY, nullptr);
  go->SetActive(true);
  world->Step();
  EXPECT_TRUE(Shown(older->_TextShadow.Get()->gameObject()));
  EXPECT_EQ(older->_TextShadow.Get()->GetText(), "1");

  StageSelectItemNew* locked = MakeCell(0, 7, Level::EASY);
  EXPECT_FALSE(Shown(locked->_TextShadow.Get()->gameObject()));
}

TEST_F(StageSelectItemTest, ATapOnAnOpenCellEntersItsStageOncePerThrottleWindow) {
  Release({7});
  // The three values start away from their reset state, so the checks after the tap show that
  // entering a stage puts them back.
  MarlowUtilsTools::hasGetHintThisLevel = true;
  MarlowUtilsTools::HasAchiveSavePointNo = 2;
  MarlowUtilsTools::failCountN = 4;
  StageSelectItemNew* cell = MakeCell(2, 7, Level::NORMAL);
  trace.clear();
  cell->_Button.Get()->Press();
  cell->_Button.Get()->Press();  // inside the 0.1 s window: dropped
  EXPECT_EQ(Played("se_decide"), 1);
  EXPECT_THAT(StackRequests(), ElementsAre("change Stage7 single"));
  // The name is built from the level and the place in it, not from the stage number: NORMAL gives
  // 2, index 2 gives 3, and stage 7 does not appear.
  EXPECT_THAT(Analytics("level_2_3"), ElementsAre("ga design(\"event:AllUser_level_2_3\")",
                                                   "pelago event(\"User_Processes\", \"level_2_3\", \"AllUser\", \"\")",
                                                   "ga design(\"User_Processes:level_2_3:AllUser\")"));
  EXPECT_FALSE(MarlowUtilsTools::hasGetHintThisLevel.Get());
  EXPECT_EQ(MarlowUtilsTools::HasAchiveSavePointNo.Get(), 0);
  EXPECT_TRUE(MarlowUtilsTools::isCanShowBanner.Get());
  EXPECT_TRUE(StrengthDataManager::Instance()->isNewLevelStart);
  EXPECT_EQ(MarlowUtilsTools::failCountN.Get(), 0);
  // After the window a second tap passes again.
  world->StepSeconds(0.2);
  cell->_Button.Get()->Press();
  EXPECT_EQ(Played("se_decide"), 2);
}

TEST_F(StageSelectItemTest, ADebugListCellLogsLevelMinusOne) {
  Release({7});
  // DEBUG has no place among the four numbered levels and is logged as -1; index 1 still gives 2.
  StageSelectItemNew* cell = MakeCell(1, 7, Level::DEBUG);
  trace.clear();
  Tap(cell);
  EXPECT_THAT(Analytics("AllUser"), ElementsAre("ga design(\"event:AllUser_level_-1_2\")",
                                                "pelago event(\"User_Processes\", \"level_-1_2\", \"AllUser\", \"\")",
                                                "ga design(\"User_Processes:level_-1_2:AllUser\")"));
}

TEST_F(StageSelectItemTest, ALockedCellOutsideTheVideoListIgnoresTaps) {
  // The list holds 8 while the cell is stage 7, so neither the record nor the list opens it.
  StageSelectItemNew* cell = MakeCell(0, 7, Level::EASY, {8});
  trace.clear();
  Tap(cell);
  EXPECT_EQ(Played("se_decide"), 0);
  EXPECT_TRUE(StackRequests().empty());
}

TEST_F(StageSelectItemTest, TheFirstVideoEntryAsksFirstAndTheNextGoesStraightToTheVideo) {
  sdk->SetReady("BrinmoorRV", true);
  StageSelectItemNew* cell = MakeCell(2, 33, Level::NIGHTMARE, {33});
  trace.clear();
  Tap(cell);
  EXPECT_EQ(PopupText(), "watch to unlock");
  EXPECT_TRUE(PopupView::instance()->closeButton.Get()->ActiveSelf());
  EXPECT_TRUE(StackRequests().empty());
  // Showing the question does not store the flag. It turns 1 only after the confirmation and the
  // completed video, so an unanswered question is asked again.
  EXPECT_EQ(PelagoUtils::GetPlayerPrefsIntByKey(StageSelectItem::kVideoEnterUnlockLevelFlag, 0), 0);

  PopupView::instance()->OnOK();
  world->StepFrames(3);
  EXPECT_THAT(StackRequests(), ElementsAre("change Stage33 single"));
  EXPECT_THAT(Analytics("AllUser_level"), ElementsAre("ga design(\"event:AllUser_level_4_3\")"));
  EXPECT_EQ(PelagoUtils::GetPlayerPrefsIntByKey(StageSelectItem::kVideoEnterUnlockLevelFlag, 0), 1);
  // The entry does not release the stage.
  EXPECT_FALSE(Slot(33).IsRelease);

  // Leaves Stage33 first, so the second entry is a real scene change. The new cell is still
  // locked, since the first entry paid for one visit only.
  ChangeAndSettle("Stage7");
  StageSelectItemNew* again = MakeCell(2, 33, Level::NIGHTMARE, {33});
  EXPECT_TRUE(Shown(again->_Lock.Get()));
  EXPECT_TRUE(Shown(again->_videoSprite.Get()->gameObject()));
  sdk->SetReady("BrinmoorRV", true);  // the next video has loaded
  trace.clear();
  Tap(again);
  // No text means no question was shown: the stored flag sends this tap straight to the video.
  EXPECT_EQ(PopupText(), "");
  EXPECT_THAT(StackRequests(), ElementsAre("change Stage33 single"));
}

TEST_F(StageSelectItemTest, AVideoThatDoesNotCompleteEntersNothing) {
  struct Case {
    const char* name;
    bool ready;
    Outcome outcome;
  };
  const Case kCases[] = {{"cancelled", true, Outcome::Cancelled},
                         {"open failed", true, Outcome::OpenFailed},
                         {"not ready", false, Outcome::Rewarded}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // With the flag already stored, the tap skips the question, so any popup text seen below comes
    // from the video attempt.
    PelagoUtils::SavePlayerPrefsIntByKeyValue(StageSelectItem::kVideoEnterUnlockLevelFlag, 1);
    sdk->SetReady("BrinmoorRV", c.ready);
    // The last case scripts a rewarded result but has no video ready: readiness alone must stop
    // the entry, whatever the script says.
    sdk->ScriptNextShow(c.outcome);
    StageSelectItemNew* cell = MakeCell(0, 33, Level::NIGHTMARE, {33});
    trace.clear();
    Tap(cell);
    EXPECT_TRUE(StackRequests().empty());
    EXPECT_TRUE(Analytics("AllUser_level").empty());
    EXPECT_NE(PopupText(), "");  // the ad layer's own notice
    // Closes the notice so that its text cannot satisfy the check of the next case.
    PopupView::instance()->OnClose();
    world->Step();
  }
}

TEST_F(StageSelectItemTest, ClosingTheConfirmationDoesNothing) {
  StageSelectItemNew* cell = MakeCell(0, 33, Level::NIGHTMARE, {33});
  Tap(cell);
  trace.clear();
  PopupView::instance()->OnClose();
  world->StepFrames(3);
  EXPECT_TRUE(StackRequests().empty());
  EXPECT_EQ(engine::Time::TimeScale(), 1);  // no video was asked for
  // Closing leaves the flag unset, so the next tap on a video cell asks again.
  EXPECT_EQ(PelagoUtils::GetPlayerPrefsIntByKey(StageSelectItem::kVideoEnterUnlockLevelFlag, 0), 0);
}

}  // namespace
}  // namespace tessel::test
