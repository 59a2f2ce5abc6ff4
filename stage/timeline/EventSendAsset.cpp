/*
 * Builds a clip whose factory holds its own copy of the reference name, so it does not need the
 * asset afterwards.
 */
#include "stage/timeline/EventSendAsset.h"

#include "stage/timeline/EventSend.h"

namespace tessel::app::timeline {

engine::TimelineClip EventSendAsset::CreateClip(std::string name, double start, double duration) const {
  return {std::move(name), start, duration, [reference = _Event] { return std::make_unique<EventSend>(reference); }};
}

}  // namespace tessel::app::timeline
