#pragma once
// EventSendAsset: the clip asset that fires a stage event: `_Event` names the exposed reference of the
// object to send to, resolved through the timeline player's references when the timeline is built.

#include "engine/timeline/TimelineAsset.h"

#include <string>

namespace tessel::app::timeline {

class EventSendAsset {
 public:
  // The clip over [start, start + duration) seconds; each build of the timeline makes its own EventSend.
  engine::TimelineClip CreateClip(std::string name, double start, double duration) const;

  std::string _Event;  // exposed reference name
};

}  // namespace tessel::app::timeline
