#pragma once
// EventSend: the behaviour of an event clip: the first time its clip starts playing in a build of the
// timeline it sends `Event`; later starts (a resume inside the clip, a loop) do nothing.

#include "engine/Engine.h"
#include "engine/timeline/PlayableBehaviour.h"

#include <string>

namespace tessel::app::timeline {

class EventSend : public engine::PlayableBehaviour {
 public:
  explicit EventSend(std::string reference) : _Reference(std::move(reference)) {}

  void OnGraphStart(engine::Playable& playable) override;
  void OnBehaviourPlay(engine::Playable& playable, const engine::FrameData& info) override;

  engine::Ref<engine::GameObject> Event;  // resolved when the timeline is built
  bool _IsRun = false;

 private:
  std::string _Reference;
};

}  // namespace tessel::app::timeline
