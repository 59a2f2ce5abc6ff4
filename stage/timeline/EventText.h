#pragma once
// EventText: the behaviour of a text clip. The first time its clip plays it types the localized text on the
// typewriter of `Event`; with StopType Start the timeline waits at the clip's start until the text has been
// read, with End it plays on and waits at the clip's end only if the text has not been read by then.

#include "engine/Engine.h"
#include "engine/timeline/PlayableBehaviour.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"
#include "stage/timeline/StopType.h"

#include <memory>
#include <string>

namespace engine {
class PlayableDirector;
}

namespace tessel::app::timeline {

class EventText : public engine::PlayableBehaviour {
 public:
  explicit EventText(std::string reference);
  ~EventText() override;

  void OnGraphStart(engine::Playable& playable) override;
  void OnBehaviourPlay(engine::Playable& playable, const engine::FrameData& info) override;
  void OnBehaviourPause(engine::Playable& playable, const engine::FrameData& info) override;

  engine::Ref<engine::PlayableDirector> Director;
  engine::Ref<engine::GameObject> Event;
  std::string TextId;
  timeline::StopType StopType = StopType::Start;
  float Speed = 10;  // characters per second
  bool _IsPlay = false;
  // True once the text has been read; shared with the typewriter's callback, which may outlive the clip.
  std::shared_ptr<rx::ReactiveProperty<bool>> _StreamFinish;

 private:
  void ResumeWhenRead(timeline::StopType when);

  std::string _Reference;
  rx::CompositeDisposable _Disposables;
};

}  // namespace tessel::app::timeline
