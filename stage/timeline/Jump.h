#pragma once
// Jump: the behaviour of a hop clip. The first time its clip plays in a build of the timeline the target hops
// `Count` times: up 0.5 units in 0.15 s (ease-out sine), down in 0.05 s (ease-in sine) started as the rise
// ends, with 0.1 s between hops. With `IsStop` the timeline is paused from then until the last gap is over.

#include "engine/timeline/PlayableBehaviour.h"
#include "stage/timeline/JumpAsset.h"

#include <memory>

namespace tessel::app::timeline {

class Jump : public engine::PlayableBehaviour {
 public:
  static constexpr float JumpOffset = 0.5f;  // world units
  static constexpr float kRise = 0.15f;      // seconds
  static constexpr float kFall = 0.05f;      // seconds
  static constexpr float kGap = 0.1f;        // seconds after each rise

  explicit Jump(std::shared_ptr<JumpAsset::Parameter> parameter) : Parameter(std::move(parameter)) {}

  void OnGraphStart(engine::Playable& playable) override;
  void OnBehaviourPlay(engine::Playable& playable, const engine::FrameData& info) override;

  std::shared_ptr<JumpAsset::Parameter> Parameter;  // the asset's record, shared
  bool _IsOnce = false;
};

}  // namespace tessel::app::timeline
