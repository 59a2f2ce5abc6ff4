/*
 * Answers questions about stage order by scanning the active table's rows afresh on each call,
 * keeping no state of its own. StageNoOf turns a level and number into a stage number, and both
 * ReleaseListAfter and NextStageAfter build on it. A missing manager or table gives 0 or an empty
 * list.
 */
#include "stage/StageTable.h"

#include "publisher/DataManager.h"
#include "publisher/MarlowLogicManager.h"
#include "stage/Stage.h"

namespace tessel::app::scene {

const char* LevelName(StageLevel level) {
  switch (level) {
    case StageLevel::DEBUG: return "DEBUG";
    case StageLevel::EASY: return "EASY";
    case StageLevel::NORMAL: return "NORMAL";
    case StageLevel::HARD: return "HARD";
    case StageLevel::NIGHTMARE: return "NIGHTMARE";
  }
  return "";
}

const std::vector<data::DataStage::OrderData>* ActiveStageRows() {
  manager::DataManager* data = manager::DataManager::Instance();
  return data && data->_DataStage ? &data->_DataStage->Order : nullptr;
}

int StageNoOf(StageLevel level, int levelNo) {
  if (const auto* rows = ActiveStageRows()) {
    for (const data::DataStage::OrderData& row : *rows) {
      if (row.Level == level && row.LevelNo == levelNo) return row.StageNo;
    }
  }
  return 0;
}

std::vector<int> ReleaseListAfter(int stageNo, StageLevel level, int levelNo) {
  std::vector<int> list;
  const auto* rows = ActiveStageRows();
  if (!rows || level == StageLevel::DEBUG) return list;
  MarlowLogicManager* logic = MarlowLogicManager::Instance();
  if (logic && logic->isNormalReleaseStage()) {
    for (int i = 1; i <= 3; ++i) {
      // A number the level lacks is skipped, not replaced, so near a level's end the list holds
      // fewer than three.
      if (int next = StageNoOf(level, levelNo + i); next > 0) list.push_back(next);
    }
    return list;
  }
  size_t c = 0;  // the last row of this stage; the first row when the stage is not in the table
  // Row order decides here, so the list may cross into another level: a stage at index 5 releases
  // the rows at 6, 7 and 8.
  for (size_t i = 0; i < rows->size(); ++i) {
    if ((*rows)[i].StageNo == stageNo) c = i;
  }
  for (size_t i = c + 1; i <= c + 3 && i < rows->size(); ++i) list.push_back((*rows)[i].StageNo);
  return list;
}

NextStage NextStageAfter(StageLevel level, int levelNo) {
  int lastNo = 0;
  if (const auto* rows = ActiveStageRows()) {
    for (const data::DataStage::OrderData& row : *rows) {
      // Each match overwrites the one before, so this ends as the number on the level's final row,
      // which is its highest only while numbers ascend in the table.
      if (row.Level == level) lastNo = row.LevelNo;
    }
  }
  NextStage next{0, level, levelNo + 1};
  if (levelNo >= lastNo) {
    next.levelEnded = true;
    if (level != StageLevel::DEBUG) {
      // NIGHTMARE, value 4, fails the test and wraps to EASY.
      next.level = static_cast<int>(level) < Stage::MaxLevelNum() ? static_cast<StageLevel>(static_cast<int>(level) + 1)
                                                                  : StageLevel::EASY;
    }
    next.levelNo = 1;
  }
  next.stageNo = StageNoOf(next.level, next.levelNo);
  return next;
}

}  // namespace tessel::app::scene
