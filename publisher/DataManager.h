#pragma once
// DataManager: the master data of the whole run: the short and the full stage table, the skins and the
// roulette. It chooses the active stage table, seeds one save record per skin and releases the first
// stages. It lives with the publisher layer because the table choice and the release rule are the A/B
// switches of ABTestManager and MarlowLogicManager; the stage layer and the screens above read it.
//
// Start order: its own first-frame step (short table, shop records) runs before the boot scene's, which
// calls init(); so init()'s choice is the one that stands for the run.

#include "core/DataRoulette.h"
#include "core/DataShop.h"
#include "core/DataStage.h"
#include "core/Singleton.h"

#include <vector>

namespace tessel::app::manager {

class DataManager : public core::Singleton<DataManager> {
  TESSEL_COMPONENT(DataManager, core::Singleton<DataManager>)

 public:
  // Stages of each level released at start.
  static constexpr int kReleaseAtStart = 3;

  // Short table when ABTestManager::isShowTutorial, else the full one; releases stages 1 to 3 of EASY (of
  // every level but DEBUG when MarlowLogicManager::isNormalReleaseStage()); saves. Never locks a stage.
  void init();
  // The rows of the active table at `level`, in table order; empty before a table is active.
  std::vector<data::DataStage::OrderData> LevelDataStage(scene::StageLevel level) const;

  // The duplicate rule, then kept across scene loads.
  void Awake() override;
  // Short table; a ShopData per skin (a skin whose price fell to 0 becomes owned); saves.
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  data::DataStage _DataStageLittle;
  data::DataStage _DataStageAll;
  data::DataShop _DataShop;
  data::DataRoulette _DataRoulette;  // nothing reads it through the manager
  // The active table, one of the two above; null until the first-frame step. Every stage lookup goes here.
  const data::DataStage* _DataStage = nullptr;
};

}  // namespace tessel::app::manager
