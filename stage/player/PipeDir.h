#pragma once
// PipeDir: a direction of travel through a pipe: into the entry pipe, or out of the exit pipe.

#include <cstdint>

namespace tessel::app::action::event {

enum class PipeDir : std::int32_t { Downward = 0, Upward = 1, Rightward = 2, Leftward = 3 };

}  // namespace tessel::app::action::event
