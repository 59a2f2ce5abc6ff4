/*
 * Chooses the active stage table and brings the saved shop and stage records into line with the
 * master data. Awake sets a provisional table, Start sets the short one and completes the shop
 * records, and init then makes the lasting choice and releases the opening stages. _DataStage
 * points at a member of this same object, and LevelDataStage reads whichever table it names at the
 * time of the call.
 */
#include "publisher/DataManager.h"

#include "core/SaveManager.h"
#include "publisher/ABTestManager.h"
#include "publisher/MarlowLogicManager.h"

#include <algorithm>

namespace tessel::app::manager {

void DataManager::Awake() {
  // A duplicate leaves here, so only the instance that stays is carried across scene loads.
  if (DestroyIfDuplicate()) return;
  engine::DontDestroyOnLoad(gameObject());
  // Readable from the creation hooks of a scene started without the boot scene; Start and init choose again.
  if (!_DataStage) _DataStage = &_DataStageLittle;
}

void DataManager::Start() {
  _DataStage = &_DataStageLittle;
  SaveManager* save = SaveManager::Instance();
  // The table is already set at this point, so stage lookups work even without a save manager.
  if (!save) return;
  std::vector<SaveManager::ShopData>& shop = save->Game().Shop;
  for (std::size_t i = 0; i < _DataShop.Order.size(); ++i) {
    const data::DataShop::Data& skin = _DataShop.Order[i];
    const int index = static_cast<int>(skin.Type);
    // Records are matched by skin type, not by position, so reordering the table does not detach a
    // saved record from its skin.
    auto record = std::find_if(shop.begin(), shop.end(), [&](const SaveManager::ShopData& s) { return s.Index == index; });
    if (record == shop.end()) {
      // The first row is owned and selected whatever its price. A later skin priced 100 starts
      // locked, one priced 0 starts owned, and neither is selected.
      shop.push_back({.Index = index, .IsReleased = i == 0 || skin.SetCoin <= 0, .IsSet = i == 0});
    } else if (!record->IsReleased && skin.SetCoin <= 0) {
      // Ownership is only ever granted here; raising a price again later does not take the skin
      // away.
      record->IsReleased = true;
    }
  }
  save->Save();
}

void DataManager::init() {
  _DataStage = ABTestManager::isShowTutorial ? &_DataStageLittle : &_DataStageAll;
  SaveManager* save = SaveManager::Instance();
  // Without a save manager this stays null and ends the inner loop at its condition, so only the
  // table choice takes effect.
  std::vector<SaveManager::StageData>* stages = save ? &save->Game().Stage : nullptr;
  const bool everyLevel = MarlowLogicManager::Instance()->isNormalReleaseStage();
  for (scene::StageLevel level : scene::kStageLevels) {
    if (level == scene::StageLevel::DEBUG || (!everyLevel && level != scene::StageLevel::EASY)) continue;
    const std::vector<data::DataStage::OrderData> rows = LevelDataStage(level);
    for (int n = 1; n <= kReleaseAtStart && stages; ++n) {
      // LevelNo counts stages within a level, while StageNo is the index into the save list: a row
      // with LevelNo 2 and StageNo 41 releases slot 41.
      auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.LevelNo == n; });
      if (row == rows.end()) continue;
      // A row pointing outside the save list is logged and passed over; no slot is created for it
      // here.
      if (row->StageNo < 0 || static_cast<std::size_t>(row->StageNo) >= stages->size()) {
        engine::Log::Warningf("DataManager: stage {} has no save slot", row->StageNo);
        continue;
      }
      (*stages)[static_cast<std::size_t>(row->StageNo)].IsRelease = true;
    }
  }
  if (save) save->Save();
}

std::vector<data::DataStage::OrderData> DataManager::LevelDataStage(scene::StageLevel level) const {
  std::vector<data::DataStage::OrderData> rows;
  if (!_DataStage) return rows;
  // The rows are copied, so a result already handed out does not change when init switches tables.
  std::copy_if(_DataStage->Order.begin(), _DataStage->Order.end(), std::back_inserter(rows),
               [&](const auto& r) { return r.Level == level; });
  return rows;
}

// _DataStage is not visited, because it is chosen at run time from the two visited tables.
void DataManager::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_DataStageLittle", _DataStageLittle);
  visitor.Field("_DataStageAll", _DataStageAll);
  visitor.Field("_DataShop", _DataShop);
  visitor.Field("_DataRoulette", _DataRoulette);
}

// Start sets the short table unconditionally, so it has to run before init is called; a later
// Start would undo init's choice. The order value serves that sequence.
TESSEL_REGISTER(DataManager, { c.Order(-100); })

}  // namespace tessel::app::manager
