#pragma once
// StageLevel: the difficulty levels, the vocabulary of the stage table, the stage controller, the popups and
// the analytics. The stage controller names it as its own nested `Level`; it stands here so that the tables
// below the stage layer can use it.

#include <array>
#include <cstdint>

namespace tessel::app::scene {

// No level has the value 0.
enum class StageLevel : std::int32_t { DEBUG = -1, EASY = 1, NORMAL = 2, HARD = 3, NIGHTMARE = 4 };

// Every level, in value order.
inline constexpr std::array<StageLevel, 5> kStageLevels = {StageLevel::DEBUG, StageLevel::EASY, StageLevel::NORMAL,
                                                           StageLevel::HARD, StageLevel::NIGHTMARE};

}  // namespace tessel::app::scene
