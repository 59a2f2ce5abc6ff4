#pragma once
// StopType: where a text clip holds its timeline until the text has been read: at the clip's start or end.

namespace tessel::app::timeline {

enum class StopType { Start = 0, End = 1 };

}  // namespace tessel::app::timeline
