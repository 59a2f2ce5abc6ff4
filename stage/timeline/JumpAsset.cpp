/*
 * Builds a clip whose factory shares the asset's parameter record, so changes to that record reach
 * its behaviours as well.
 */
#include "stage/timeline/JumpAsset.h"

#include "stage/timeline/Jump.h"

namespace tessel::app::timeline {

engine::TimelineClip JumpAsset::CreateClip(std::string name, double start, double duration) const {
  return {std::move(name), start, duration, [parameter = _Parameter] { return std::make_unique<Jump>(parameter); }};
}

}  // namespace tessel::app::timeline
