/*
 * Sets up one stage from its scene name, the stage table and the save data. Init finds the stage
 * number first, since the level lookup and the save slot depend on it, and then records a first
 * entry. Start later fires the opening events, puts back the saved checkpoint, and sets the
 * background and tutorial for the level. Saved state is reached through Slot, which gives null for
 * a stage without a slot, so such a stage still plays.
 */
#include "stage/Stage.h"

#include "publisher/ABTestManager.h"
#include "publisher/Analytics.h"
#include "publisher/DataManager.h"
#include "publisher/PelagoUtils.h"
#include "publisher/TutorialPanelView.h"
#include "publisher/ad/AdRectangle.h"
#include "rx/Sources.h"
#include "rx/Triggers.h"
#include "stage/SceneObjectExtension.h"
#include "stage/StageTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tessel::app::scene {

using action::SceneObjectExtension;
using manager::SaveManager;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& target, bool value) {
  if (engine::GameObject* go = target.Get()) go->SetActive(value);
}

}  // namespace

void Stage::LevelColor::VisitFields(engine::FieldVisitor& visitor) {
  visitor.Field("_Level", _Level);
  visitor.Field("_Color", _Color);
}

void Stage::Active::VisitFields(engine::FieldVisitor& visitor) {
  visitor.Field("_TargetList", _TargetList);
  visitor.Field("_Value", _Value);
}

void Stage::CheckPoint::VisitFields(engine::FieldVisitor& visitor) {
  visitor.Field("_No", _No);
  visitor.Field("_ActiveList", _ActiveList);
  visitor.Field("_Action", _Action);
}

// Compares the enum values, so the order of kStageLevels does not matter; the list must not be
// empty, as its first entry is the starting value.
int Stage::MaxLevelNum() {
  int max = static_cast<int>(kStageLevels.front());
  for (Level level : kStageLevels) max = std::max(max, static_cast<int>(level));
  return max;
}

Stage::Level Stage::LastLevel() { return static_cast<Level>(MaxLevelNum()); }

int Stage::AdbrixLevelNum(Level level) {
  const int value = static_cast<int>(level);
  // Maps 1, 2, 3 to 3, 5, 7 and 4 to 8; other values give 0.
  if (value >= 1 && value <= 3) return 2 * value + 1;
  if (value == 4) return 8;
  return 0;
}

void Stage::Init() {
  ReadStageNo();
  ReadLevel();
  SaveManager* save = SaveManager::Instance();
  const int slots = save ? static_cast<int>(save->Game().Stage.size()) : 0;
  // Both bounds matter: the number may exceed the slots present in the save, and a scene name can
  // also yield a negative one. Slot relies on this flag before it indexes.
  _HasSlot = save && _StageNo >= 0 && _StageNo < std::min(MaxStage, slots);
  if (_HasSlot) {
    save->Game().StartPlayStageNo = _StageNo;
    // Needs the level and _HasSlot from above, because it reports the one and reaches the slot
    // through the other.
    RecordFirstEntry();
  } else if (save) {
    engine::Log::Errorf("Stage: stage {} is past the {} save slots; its saved state is left alone", _StageNo, slots);
  }
  // Clearing the flag in LateUpdate leaves a tap marked during Update visible to the rest of that
  // frame's updates.
  rx::LateUpdateAsObservable(this).Subscribe([this](rx::Unit) { _IsTapHud = false; }).AddTo(this);
  engine::Time::SetTargetFrameRate(kStageFrameRate);
  // Puts the general frame rate back for whatever scene follows. The callback captures nothing, so
  // it does not touch the dying component.
  rx::OnDestroyAsObservable(this).Subscribe([](rx::Unit) { engine::Time::SetTargetFrameRate(kGameFrameRate); });
  ad::AdRectangle::Hide();
  if (_TextCoin) {
    // The balance is polled rather than pushed, so the label follows a change from any source. The
    // manager is looked up at each poll, and 0 is shown without one.
    rx::ObserveEveryValueChanged(this, [](Stage&) {
      SaveManager* manager = SaveManager::Instance();
      return manager ? manager->Game().Coin : 0;
    }).Subscribe([this](int coin) {
        if (engine::Text* label = _TextCoin.Get()) label->SetText(std::to_string(coin));
      }).AddTo(this);
  }
}

void Stage::ReadStageNo() {
  const std::string_view name = SceneName();
  const std::string_view prefix = Prefix;
  // A scene without the prefix keeps the _StageNo it already has, without an error.
  if (!name.starts_with(prefix)) return;
  const std::string_view digits = name.substr(prefix.size());
  int number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest of the name must be a number: "12" is taken, while "12b", an empty rest or a
  // value too large for int is refused and _StageNo stays.
  if (error != std::errc() || end != digits.data() + digits.size()) {
    engine::Log::Errorf("Stage: scene name {} holds no stage number; playing it as stage {}", name, _StageNo);
    return;
  }
  _StageNo = number;
}

void Stage::ReadLevel() {
  manager::DataManager* data = manager::DataManager::Instance();
  const data::DataStage* table = data ? data->_DataStage : nullptr;
  if (table) {
    for (const data::DataStage::OrderData& row : table->Order) {
      // The first row with this stage number wins.
      if (row.StageNo != _StageNo) continue;
      _LevelType = row.Level;
      _LevelNo = row.LevelNo;
      return;
    }
  }
  engine::Log::Errorf("Stage: stage {} is not in the active stage table; its level is left at {} {}", _StageNo,
                      LevelName(_LevelType), _LevelNo);
}

// Looks the slot up afresh on each call. Before Init has set _HasSlot the result is null.
SaveManager::StageData* Stage::Slot() const {
  SaveManager* save = SaveManager::Instance();
  if (!_HasSlot || !save) return nullptr;
  return &save->Game().Stage[static_cast<size_t>(_StageNo)];
}

void Stage::RecordFirstEntry() {
  SaveManager::StageData* slot = Slot();
  // IsEnter limits the start event to one per slot; it is saved right away so that a restart does
  // not report the stage again.
  if (!slot || slot->IsEnter) return;
  Analytics::GameAnalytics::NewProgressionEvent(Analytics::GameAnalytics::Status::Start, LevelName(_LevelType),
                                                fmt::format("{:04}", _LevelNo), "Level_Progress");
  slot->IsEnter = true;
  SaveManager::Instance()->Save();
}

void Stage::Start() {
  Super::Start();
  const SaveManager::StageData* slot = Slot();
  // Copied before the start events, since their receivers could change the slot. Without a slot it
  // is 0, which still restores entries numbered 0.
  const int checkPointNo = slot ? slot->CheckPointNo : 0;
  SceneObjectExtension::SendEvent(_StartAct);
  // Comes after the start events so that the checkpoint's states override what those switched.
  RestoreCheckPoint(checkPointNo);
  ColourBackground();
  ShowTutorialHands();
}

void Stage::RestoreCheckPoint(int checkPointNo) {
  // By index, and the entry looked up again after its events, which run other components' code.
  for (size_t i = 0; i < _CheckPointList.size(); ++i) {
    // Several entries may share a number; all of them are applied in list order. Within an entry
    // the events go first, so _ActiveList has the last word on what is active.
    if (_CheckPointList[i]._No != checkPointNo) continue;
    SceneObjectExtension::SendEvent(_CheckPointList[i]._Action);
    if (i >= _CheckPointList.size()) break;
    for (const Active& active : _CheckPointList[i]._ActiveList) {
      for (const engine::Ref<engine::GameObject>& target : active._TargetList) SetActive(target, active._Value);
    }
  }
}

void Stage::ColourBackground() {
  auto entry = std::find_if(_LevelColor.begin(), _LevelColor.end(),
                            [this](const LevelColor& c) { return c._Level == _LevelType; });
  // Without an entry for the level the background keeps its present colour.
  if (entry == _LevelColor.end()) {
    engine::Log::Errorf("Stage: stage {} has no background colour for {}", _StageNo, LevelName(_LevelType));
    return;
  }
  if (engine::Image* bg = _Bg.Get()) bg->SetColor(entry->_Color);
}

void Stage::ShowTutorialHands() {
  const bool tutorial = *ABTestManager::isShowTutorial && _LevelType == Level::EASY;
  const bool level1 = tutorial && _LevelNo == 1;
  const bool level2 = tutorial && _LevelNo == 2;
  // Set in both directions, so hands left active in the scene are hidden on other levels.
  SetActive(tutorialRightHand_Level1, level1);
  SetActive(tutorialRightHand_Level2, level2);
  SetActive(tutorialJumpHand, level2);
  // The key is queried only on its own level, as && stops earlier elsewhere.
  if (level1 && PelagoUtils::IfFirstCheckPlayerPrefs("Tutorial01HasShow")) {
    TutorialPanelView::Show(TutorialPanelView::TutorialType::Scene01Type);
  } else if (level2 && PelagoUtils::IfFirstCheckPlayerPrefs("Tutorial02HasShow")) {
    TutorialPanelView::Show(TutorialPanelView::TutorialType::Scene02Type);
  }
}

// Adds this run's coins to the slot in memory; writing the save is left to the caller.
// _GetStarCoin is not emptied, so a second call would append the same entries again.
void Stage::SaveGetStarCoin() {
  if (_GetStarCoin.empty()) return;
  if (SaveManager::StageData* slot = Slot()) {
    slot->StarCoin.insert(slot->StarCoin.end(), _GetStarCoin.begin(), _GetStarCoin.end());
  }
}

// Some keys differ from their members, such as "StageNo" for _StageNo, so renaming a member must
// not change its key.
void Stage::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Bg", _Bg);
  visitor.Field("_TextCoin", _TextCoin);
  visitor.Field("_LevelColor", _LevelColor);
  visitor.Field("StageNo", _StageNo);
  visitor.Field("IsDisableControl", _IsDisableControl);
  visitor.Field("IsTapHud", _IsTapHud);
  visitor.Field("StarCoin", StarCoin);
  visitor.Field("GetStarCoin", _GetStarCoin);
  visitor.Field("tutorialRightHand_Level1", tutorialRightHand_Level1);
  visitor.Field("tutorialRightHand_Level2", tutorialRightHand_Level2);
  visitor.Field("tutorialJumpHand", tutorialJumpHand);
  visitor.Field("tutorialPane", tutorialPane);
  visitor.Field("LevelType", _LevelType);
  visitor.Field("LevelNo", _LevelNo);
  visitor.Field("_CheckPointList", _CheckPointList);
  visitor.Field("_StartAct", _StartAct);
}

TESSEL_REGISTER(Stage)

}  // namespace tessel::app::scene
