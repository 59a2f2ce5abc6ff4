#pragma once
// StageTable: questions about the active stage table that the stage controller and its popups share: the
// level's name, the stage of a level and number, the stages a clear releases and the stage that comes next.

#include "core/DataStage.h"
#include "core/StageLevel.h"

#include <vector>

namespace tessel::app::scene {

// "EASY", "NORMAL"...: the level's name in logs and analytics.
const char* LevelName(StageLevel level);

// The rows of the data manager's active table; null without a data manager or a table.
const std::vector<data::DataStage::OrderData>* ActiveStageRows();

// The stage number of the first row of `level` numbered `levelNo`; 0 when there is none.
int StageNoOf(StageLevel level, int levelNo);

// Up to three stages that a clear of this stage releases (none for DEBUG): the next three numbers of its
// level when every level is released, else the three rows that follow it in the table.
std::vector<int> ReleaseListAfter(int stageNo, StageLevel level, int levelNo);

// The stage after `level` `levelNo`: the next number of the level, else number 1 of the following level
// (EASY after NIGHTMARE; DEBUG stays DEBUG). stageNo is 0 when the table has no such row.
struct NextStage {
  int stageNo = 0;
  StageLevel level = StageLevel::EASY;
  int levelNo = 0;
  bool levelEnded = false;  // `levelNo` was the level's last number (or past it)
};
NextStage NextStageAfter(StageLevel level, int levelNo);

}  // namespace tessel::app::scene
