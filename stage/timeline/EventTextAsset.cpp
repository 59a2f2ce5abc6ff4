/*
 * Builds a clip whose factory copies the whole asset, so later edits to the asset do not reach it.
 * Each build sets the fields that EventText's constructor does not take.
 */
#include "stage/timeline/EventTextAsset.h"

#include "stage/timeline/EventText.h"

namespace tessel::app::timeline {

engine::TimelineClip EventTextAsset::CreateClip(std::string name, double start, double duration) const {
  return {std::move(name), start, duration, [asset = *this] {
            auto text = std::make_unique<EventText>(asset._Event);
            text->TextId = asset._TextId;
            text->StopType = asset._StopType;
            text->Speed = asset._Speed;
            return text;
          }};
}

}  // namespace tessel::app::timeline
