/*
 * Runs the home screen: Start prepares the view, subscribes to scene changes and the coin count,
 * builds the stage list, judges the invitation and wires the buttons. SetUp goes over the stage
 * table first to choose the video stages and the scroll target, then level by level to place the
 * cells with one running offset. The buttons share isTransition, which Transition raises when it
 * puts a scene on top and which drops when the home scene is announced again. Stages are started
 * through StageEntry.
 */
#include "screens/Top_D.h"

#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/ScreenUtility.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/Utility.h"
#include "metagame/Roulette.h"
#include "platform/Application.h"
#include "platform/SettingsStore.h"
#include "publisher/ChallengeDataManager.h"
#include "publisher/DataManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoUtils.h"
#include "publisher/PopupView.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/ad/AdRectangle.h"
#include "publisher/ad/AdVideo.h"
#include "rx/Sources.h"
#include "rx/Triggers.h"
#include "screens/StageEntry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

namespace tessel::app::scene {

using manager::SaveManager;
using manager::SoundManager;

namespace {

// GameAnalytics only.
constexpr int kGameAnalytics = 17;
// Placement of the roulette's paid spins and of the video before a later free-prize opening.
constexpr const char* kRoulettePlacement = "RewardRoulettestart";

template <class C>
void SetActive(const engine::Ref<C>& target, bool value) {
  if (C* c = target.Get()) {
    // A GameObject is switched directly, while a component is switched through the object that
    // owns it. The choice is made at compile time because the two types offer different members.
    if constexpr (std::is_same_v<C, engine::GameObject>) {
      c->SetActive(value);
    } else {
      c->gameObject()->SetActive(value);
    }
  }
}

engine::RectTransform* RectOf(engine::GameObject* go) {
  // Gives null for a missing object and also for one whose transform is not a rectangle, so
  // callers need only one check.
  return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

template <class C>
engine::RectTransform* RectOf(const engine::Ref<C>& target) {
  C* c = target.Get();
  if constexpr (std::is_same_v<C, engine::GameObject>) {
    return RectOf(c);
  } else {
    return c ? RectOf(c->gameObject()) : nullptr;
  }
}

// Moves the object's rectangle to y, keeping its x.
template <class C>
void PlaceY(const engine::Ref<C>& target, float y) {
  if (engine::RectTransform* rect = RectOf(target)) {
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
}

void PlayBgmTop() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(SoundManager::Bgm::Top, 1);
}

void PlayDecide() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(SoundManager::Se::Decide);
}

const data::DataStage* ActiveTable() {
  manager::DataManager* data = manager::DataManager::Instance();
  return data ? data->_DataStage : nullptr;
}

// The stage's save record; null without a save manager or for a number past the slots.
const SaveManager::StageData* Record(int stageNo) {
  SaveManager* save = SaveManager::Instance();
  if (!save || stageNo < 0 || static_cast<std::size_t>(stageNo) >= save->Game().Stage.size()) return nullptr;
  // Points into the save data itself, so use it at once and do not keep it across changes to the
  // list.
  return &save->Game().Stage[static_cast<std::size_t>(stageNo)];
}

bool IsReleasedAndNotCleared(int stageNo) {
  const SaveManager::StageData* record = Record(stageNo);
  // A stage without a record counts as not playable.
  return record && record->IsRelease && !record->IsClear;
}

void OpenRoulette() {
  Roulette::Show(kRoulettePlacement, [] {});
}

void ChangeToChallenge() {
  // Set before the scene is requested, so the choice of view is in place when the challenge scene
  // starts.
  ChallengeDataManager::challengeViewFlg = ChallengeDataManager::ChallengeViewFlag::MainView;
  if (manager::SceneManager* scenes = manager::SceneManager::Instance()) scenes->Change("Challenge", true);
}

}  // namespace

void Top_D::Start() {
  SetActive(_TopChallengeGo, ChallengeDataManager::GetIsChallengeModeFlg());
  SetInsets();
  // Init sets 1 when it routes a launch to this screen. Resetting it to 0 keeps the button-shown
  // events from being logged again when the screen is merely reloaded.
  if (MarlowUtilsTools::ToTopFlg == 1) {
    MarlowUtilsTools::ToTopFlg = 0;
    PelagoAnalyticsManager::Instance()->LogEvent(kGameAnalytics, "RewardRoulettestart_BtnShow");
    PelagoAnalyticsManager::Instance()->LogEventByPelago("Ad", "RewardRoulettestart", "BtnShow", "");
  }
  isTransition = false;
  if (manager::SceneManager* scenes = manager::SceneManager::Instance()) {
    // A scene put on top leaves this component alive, so Start does not run again on the way back.
    // This subscription lowers isTransition instead; without it the gated buttons would stay dead
    // after a visit to the shop.
    scenes->OnChangeScene()
        .Where([](const manager::SceneParam& e) { return e.Name == "Top_D"; })
        .Subscribe([this](const manager::SceneParam&) {
          isTransition = false;
          PlayBgmTop();
        })
        .AddTo(this);
  }
  if (SaveManager* save = SaveManager::Instance()) {
    // The lambda keeps this raw pointer, so the game data must stay at the same address for as
    // long as the subscription lives.
    SaveManager::GameData* game = &save->Game();
    rx::ObserveEveryValueChanged(this, [game](Top_D&) { return game->Coin; })
        .Subscribe([this](int coin) {
          if (engine::Text* label = _TextCoin.Get()) label->SetText(fmt::format("{}", coin));
        })
        .AddTo(this);
  }
  PlayBgmTop();
  SetUp();
  JudgeStartInvitation();
  MarlowUtilsTools::Change2NoBannerScene();
  WireButtons();
  ad::AdRectangle::Hide();
  // WireButtons has just given the debug button its handler; it is hidden all the same.
  SetActive(_BtnDebug, false);
}

void Top_D::SetInsets() {
  engine::RectTransform* rect = RectOf(_ContentScrollRect);
  if (!rect) return;
  const bool tall = utility::ScreenUtility::IsVerticallyLong();
  // OffsetMin moves the lower edge and OffsetMax the upper one, which is why the top values are
  // negative. On a tall screen the list keeps 142 free below and 340 above, otherwise 92 and 200.
  rect->SetOffsetMin({rect->OffsetMin().x, tall ? 142.0f : 92.0f});
  rect->SetOffsetMax({rect->OffsetMax().x, tall ? -340.0f : -200.0f});
}

void Top_D::JudgeStartInvitation() {
  if (ChallengeDataManager::hasJudgedStartCross) return;
  // Set at once, so later visits to the home screen in the same run skip both the invitation and
  // the cross-promotion.
  ChallengeDataManager::hasJudgedStartCross = true;
  // This call is not a plain query: a true answer has already been counted against today's limit,
  // so call it only when the view is really going to be shown.
  if (ChallengeDataManager::canShowChallengeActivityView()) {
    SetActive(ChallengeActivityView, true);
    PelagoAnalyticsManager* analytics = PelagoAnalyticsManager::Instance();
    analytics->LogEventByPelago("User_Processes", "level_Challenge_activity", "impression", "");
    return;
  }
  // The cross-promotion is the fallback for a run without an invitation, and its own mark limits
  // it further.
  if (!MarlowUtilsTools::_hasShowedStartCross) {
    PelagoAdManager::Instance()->ShowCrossPromotion();
    MarlowUtilsTools::_hasShowedStartCross = true;
  }
  SetActive(ChallengeActivityView, false);
}

void Top_D::SetUp() {
  // Removes the cells of an earlier build, so that SetUp can run again without doubling the list.
  for (const engine::Ref<presenter::StageSelectItemNew>& item : _ItemList) {
    if (presenter::StageSelectItemNew* cell = item.Get()) engine::Destroy(cell->gameObject());
  }
  _ItemList.clear();

  engine::GameObject* prefab = _PrefabItem.Get();
  engine::RectTransform* prefabRect = RectOf(prefab);
  engine::RectTransform* content = _Content.Get();
  const data::DataStage* table = ActiveTable();
  if (!prefabRect || !content || !table) {
    engine::Log::Errorf("Top_D: the stage list needs a cell template, a content and a stage table; it stays empty");
    return;
  }
  const float w = prefabRect->GetRect().width;
  const float h = prefabRect->GetRect().height;
  const float gx = GridSpace.x;
  const float gy = GridSpace.y;

  auto videoList = std::make_shared<std::vector<int>>();
  int scrollTarget = 0;
  bool targetFound = false;
  for (const data::DataStage::OrderData& row : table->Order) {
    // Stops early once both results are settled: the video list is full and the scroll target is
    // known.
    if (static_cast<int>(videoList->size()) >= videoEnterUnlockNum && targetFound) break;
    const SaveManager::StageData* record = Record(row.StageNo);
    // A row without a save record is passed over here, yet it still gets a cell in the second
    // pass.
    if (!record) continue;
    // Takes the first locked stages in table order, across all levels. With a limit of 2 and
    // stages 5, 6 and 7 locked in that order, 5 and 6 are opened to video.
    if (!record->IsRelease && static_cast<int>(videoList->size()) < videoEnterUnlockNum) {
      videoList->push_back(row.StageNo);
    }
    if (!targetFound && record->IsRelease && !record->IsClear) {
      scrollTarget = row.StageNo;
      targetFound = true;
    }
  }
  // All cells share this one list through a read-only pointer; it is complete before the first
  // cell receives it.
  const presenter::StageSelectItem::VideoIndexes shared = videoList;
  const bool crossOn = StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH_NEW.Get() == "on";

  // Both arrays are indexed by the position in StageLevelArr without a check, so they need an
  // entry for each of its levels, in the same order.
  const std::array<engine::Ref<engine::Image>*, 4> titles = {&title01, &title02, &title03, &title04};
  const std::array<engine::Ref<engine::GameObject>*, 4> crosses = {&cross01, &cross02, &cross03, &cross04};
  // Column centres in units of cell plus gap, symmetrical about the middle. A width of 240 and a
  // gap of 20 give x = -390, -130, 130 and 390.
  constexpr std::array<float, 4> kColumn = {-1.5f, -0.5f, 0.5f, 1.5f};
  // Never below 1, since the row and column sums divide by it.
  const int perRow = std::max(countPerRow, 1);
  // The distance from the top of the content down to the current group. It grows downwards while y
  // grows upwards, so positions are set with a minus sign.
  float e = TitleOffsetY;
  float s = 0;
  for (std::size_t g = 0; g < StageLevelArr.size(); ++g) {
    const Level level = StageLevelArr[g];
    int n = 0;
    PlaceY(*titles[g], -e);
    LevelType = level;
    for (const data::DataStage::OrderData& row : table->Order) {
      if (row.Level != level) continue;
      const int i = n++;
      engine::GameObject* go = engine::Instantiate(prefab, content);
      auto* cell = go->GetComponent<presenter::StageSelectItemNew>();
      if (!cell) {
        engine::Log::Errorf("Top_D: the cell template carries no StageSelectItemNew");
        // Every copy comes from the same template and would fail in the same way, so the build
        // ends here instead of logging once per stage.
        engine::Destroy(go);
        return;
      }
      cell->Set(i, row.StageNo, LevelType, shared);
      _ItemList.emplace_back(cell);
      // Cells fill row by row: with 4 per row, index 6 lands in column 2 of row 1, both counted
      // from 0.
      const int column = i % perRow;
      const int r = i / perRow;
      // Distance down to the cell's centre, hence the half height. With h = 240 and gy = 10, row 2
      // lies 120 + 500 + TitleHeight below e.
      const float d = e + h * 0.5f + (h + gy) * static_cast<float>(r) + TitleHeight;
      const float x = (w + gx) * kColumn[static_cast<std::size_t>(column) % kColumn.size()];
      if (engine::RectTransform* rect = RectOf(go)) rect->SetAnchoredPosition({x, -d});
      // The template is inactive, so a copy wakes only here, after Set. Switched on earlier, it
      // could start with the default stage number 0.
      if (!go->ActiveSelf()) go->SetActive(true);
      // Scrolling by s leaves the target's centre one and a half cells and a gap below the top, so
      // one full row stays visible above it.
      if (row.StageNo == scrollTarget) s = d - 1.5f * h - gy;
    }
    // Rounds up: 9 stages at 4 per row make (9 + 3) / 4 = 3 rows.
    const int k = (n + perRow - 1) / perRow;
    // Adds the rows, a gap for each and one more cell height. Three rows with h = 240 and gy = 10
    // move e down by 30 + 960 = 990.
    e = gy * static_cast<float>(k) + e + h * static_cast<float>(k + 1);
    if (crossOn) {
      PlaceY(*crosses[g], -(1.7f * h + e));
      // With h = 240 the block sits 408 below e and the next group starts at 408 - 83.6 = 324.4,
      // measured from the same point.
      e = 1.7f * h + e - 83.6f;
    } else {
      e = e + PartDeltaH;
    }
  }

  if (!videoList->empty()) {
    PelagoAnalyticsManager::Instance()->LogEvent(kGameAnalytics, "RewardEnterLockedLevelBtnShow");
    PelagoAnalyticsManager::Instance()->LogEventByPelago("Ad", "RewardEnterLockedLevel", "BtnShow", "");
  }

  // The height treats the whole table as a single grid: 90 stages at 4 per row count as 23 rows
  // with 22 gaps. The maximum with 0 keeps an empty table from subtracting a gap.
  const int rowsAll = (static_cast<int>(table->Order.size()) + perRow - 1) / perRow;
  engine::RectTransform* coming = RectOf(_ComingImage);
  const float ch = coming ? coming->GetRect().height : 0;
  float height = h * static_cast<float>(rowsAll) + gy * static_cast<float>(std::max(rowsAll - 1, 0)) + 5 * ch + 200 +
                 TopOffsetY + 540 + 190;
  if (crossOn) height += 1049.4f;
  content->SetSizeDelta({0, height});
  content->SetAnchoredPosition({0, 0});
  if (engine::ScrollRect* scroll = _ContentScrollRect.Get()) {
    // Comes after the size and the reset to the top, which would otherwise undo it. Without a cell
    // matching scrollTarget, s is still 0.
    if (engine::RectTransform* scrolled = scroll->Content()) scrolled->SetLocalPosition({0, s, 0});
  }
  // After the loop e marks the end of the last group, so the picture follows the whole list.
  PlaceY(_ComingImage, -e);
  PlayBgmTop();
}

void Top_D::Wire(const engine::Ref<engine::Button>& button, bool gated, std::function<void()> effect) {
  engine::Button* target = button.Get();
  // A button the scene does not assign is skipped without a message.
  if (!target) return;
  rx::OnClickAsObservable(target)
      .Where([this, gated](const rx::Unit&) { return !gated || !isTransition; })
      .ThrottleFirst(utility::Utility::ClickInterval)
      .Subscribe([effect = std::move(effect)](const rx::Unit&) { effect(); })
      .AddTo(this);
}

void Top_D::WireButtons() {
  Wire(_BtnShop, false, [this] { Transition("Shop"); });
  Wire(_BtnSetting, true, [this] { SetActive(_settingPanel, true); });
  Wire(_BtnReview, true, [] { PelagoUtils::OpenReviewURL(); });
  Wire(_BtnNormalLevel, true, [this] { EnterNextStage(); });
  Wire(_BtnFreePrize, false, [this] { OpenFreePrize(); });
  Wire(_BtnChallenge, false, [this] { EnterChallenge(); });
  Wire(_BtnChallengeActivityClose, false, [this] {
    PlayDecide();
    SetActive(ChallengeActivityView, false);
  });
  Wire(_BtnChallengeActivityEnter, false, [] {
    PlayDecide();
    PelagoAnalyticsManager::Instance()->LogEventByPelago("User_Processes", "level_Challenge_activity", "click", "");
    ChangeToChallenge();
  });
  Wire(_BtnSettingClose, true, [this] { SetActive(_settingPanel, false); });
  // This button and the next bypass Wire: they are neither gated nor throttled, and both end by
  // quitting.
  if (engine::Button* button = _BtnDeleteData.Get()) {
    rx::OnClickAsObservable(button)
        .Subscribe([](const rx::Unit&) {
          if (SaveManager* save = SaveManager::Instance()) save->DeleteData();
          platform::SettingsStore::Instance().DeleteAll();
          // The emptied settings are flushed before the quit.
          platform::SettingsStore::Instance().Save();
          platform::Application::Quit();
        })
        .AddTo(this);
  }
  if (engine::Button* button = _BtnReleaseStage.Get()) {
    rx::OnClickAsObservable(button)
        .Subscribe([](const rx::Unit&) {
          SaveManager* save = SaveManager::Instance();
          const data::DataStage* table = ActiveTable();
          if (save && table) {
            auto& stages = save->Game().Stage;
            for (const data::DataStage::OrderData& row : table->Order) {
              if (row.StageNo >= 0 && static_cast<std::size_t>(row.StageNo) < stages.size()) {
                // Cells read their lock state only once, in Start, so the tiles already on screen
                // do not change; the release shows after the next launch.
                stages[static_cast<std::size_t>(row.StageNo)].IsRelease = true;
              }
            }
            save->Save();
          }
          platform::Application::Quit();
        })
        .AddTo(this);
  }
  // The DEBUG list of stage select is not built yet; the button only moves to the scene.
  Wire(_BtnDebug, true, [this] { Transition("Select"); });
}

void Top_D::Transition(const char* scene) {
  // Raised before the change is requested, so gated buttons are already blocked while the scene
  // loads. Passing false puts the scene on top and keeps this one alive.
  isTransition = true;
  if (manager::SceneManager* scenes = manager::SceneManager::Instance()) scenes->Change(scene, false);
  PlaySe();
}

void Top_D::EnterNextStage() {
  manager::DataManager* data = manager::DataManager::Instance();
  if (!data) return;
  // The order of StageLevelArr decides: a playable stage of an earlier level wins over a later
  // one, wherever the two stand in the table. If no stage is released and uncleared, the tap does
  // nothing.
  for (Level level : StageLevelArr) {
    const std::vector<data::DataStage::OrderData> rows = data->LevelDataStage(level);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (!IsReleasedAndNotCleared(rows[i].StageNo)) continue;
      // The index is the place within the level's own rows, the same numbering SetUp gives the
      // cells, so both ways in log the same event name.
      EnterOneLevel(rows[i].StageNo, static_cast<int>(rows[i].Level), static_cast<int>(i));
      return;
    }
  }
}

void Top_D::OpenFreePrize() {
  SaveManager* save = SaveManager::Instance();
  // The first opening is free and the saved mark ends that. Later openings go through a video, as
  // does one without a save manager.
  if (save && !save->Config().IsRoulette) {
    OpenRoulette();
    save->Config().IsRoulette = true;
    save->Save();
    return;
  }
  ad::AdVideo::Show(kRoulettePlacement, &OpenRoulette, false);
}

void Top_D::EnterChallenge() {
  PlayDecide();
  // Logged before the check, so taps that only bring up the popup are counted as well.
  PelagoAnalyticsManager::Instance()->LogEventByPelago("User_Processes", "level_Challenge", "click", "");
  if (ChallengeDataManager::isAllChallengeClear()) {
    PopupView::Show(nullptr, false, utility::TextData::Get(ChallengeWaitNextTips), "", "", true);
    return;
  }
  ChangeToChallenge();
}

void Top_D::EnterOneLevel(int _stageNo, int _level, int _index) { StageEntry::EnterOneLevel(_stageNo, _level, _index); }

void Top_D::VisitFields(engine::FieldVisitor& visitor) {
  // The base fields are visited first. TitleOffsetY, TitleHeight, PartDeltaH and TopOffsetY shape
  // the layout too but are not visited here, unlike GridSpace.
  Super::VisitFields(visitor);
  visitor.Field("_BtnDebug", _BtnDebug);
  visitor.Field("_BtnDeleteData", _BtnDeleteData);
  visitor.Field("_BtnReleaseStage", _BtnReleaseStage);
  visitor.Field("_BtnShop", _BtnShop);
  visitor.Field("_TextCoin", _TextCoin);
  visitor.Field("_BtnSetting", _BtnSetting);
  visitor.Field("_BtnReview", _BtnReview);
  visitor.Field("_BtnSettingClose", _BtnSettingClose);
  visitor.Field("_settingPanel", _settingPanel);
  visitor.Field("_BtnFreePrize", _BtnFreePrize);
  visitor.Field("_BtnNormalLevel", _BtnNormalLevel);
  visitor.Field("_BtnChallenge", _BtnChallenge);
  visitor.Field("videoEnterUnlockNum", videoEnterUnlockNum);
  visitor.Field("countPerRow", countPerRow);
  visitor.Field("_PrefabItem", _PrefabItem);
  visitor.Field("_Content", _Content);
  visitor.Field("_ComingImage", _ComingImage);
  visitor.Field("_ContentScrollRect", _ContentScrollRect);
  visitor.Field("title01", title01);
  visitor.Field("title02", title02);
  visitor.Field("title03", title03);
  visitor.Field("title04", title04);
  visitor.Field("cross01", cross01);
  visitor.Field("cross02", cross02);
  visitor.Field("cross03", cross03);
  visitor.Field("cross04", cross04);
  visitor.Field("ChallengeActivityView", ChallengeActivityView);
  visitor.Field("_BtnChallengeActivityClose", _BtnChallengeActivityClose);
  visitor.Field("_BtnChallengeActivityEnter", _BtnChallengeActivityEnter);
  visitor.Field("_TopChallengeGo", _TopChallengeGo);
  visitor.Field("GridSpace", GridSpace);
}

TESSEL_REGISTER(Top_D)

}  // namespace tessel::app::scene
