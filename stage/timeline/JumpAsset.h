#pragma once
// JumpAsset: the clip asset of a character's hop: the exposed reference `Target` names the character,
// `Count` the hops; with `IsStop` the timeline waits until the last hop is done.

#include "engine/Engine.h"
#include "engine/timeline/TimelineAsset.h"

#include <memory>
#include <string>

namespace engine {
class PlayableDirector;
}

namespace tessel::app::timeline {

class JumpAsset {
 public:
  struct Parameter {
    std::string Target;  // exposed reference name
    int Count = 1;       // hops
    bool IsStop = false;
    engine::Ref<engine::PlayableDirector> Director;  // filled when the timeline is built
  };

  // The clip; its Jump behaviours share this asset's record.
  engine::TimelineClip CreateClip(std::string name, double start, double duration) const;

  std::shared_ptr<Parameter> _Parameter = std::make_shared<Parameter>();
};

}  // namespace tessel::app::timeline
