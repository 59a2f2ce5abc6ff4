#pragma once
// The built-in content's master data: the stage tables, the skins and the roulette sectors, handed to the
// boot scene's data manager.

#include "core/StageLevel.h"

#include <vector>

namespace tessel::app::manager {
class DataManager;
}

namespace tessel::scenes {

// The full table holds ten stages of each level (EASY 101-110, NORMAL 201-210, HARD 301-310, NIGHTMARE
// 401-410); the short table the first five EASY ones. Five skins, the first free; eight sectors.
void SetBuiltInMasterData(app::manager::DataManager& manager);
// The stage numbers of the first `count` rows of `level` in the full table, in table order.
std::vector<int> BuiltInStageNumbers(app::scene::StageLevel level, int count);

}  // namespace tessel::scenes
