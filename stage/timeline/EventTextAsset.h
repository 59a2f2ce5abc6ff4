#pragma once
// EventTextAsset: the clip asset of a typed text: the exposed reference `_Event` names the object that
// carries the typewriter, `_TextId` the localized text, `_StopType` where the timeline waits for the
// reader, `_Speed` the typing speed.

#include "engine/timeline/TimelineAsset.h"
#include "stage/timeline/StopType.h"

#include <string>

namespace tessel::app::timeline {

class EventTextAsset {
 public:
  engine::TimelineClip CreateClip(std::string name, double start, double duration) const;

  std::string _Event;  // exposed reference name
  std::string _TextId;
  StopType _StopType = StopType::Start;
  float _Speed = 10;  // characters per second
};

}  // namespace tessel::app::timeline
