/*
 * Types a clip's text and pauses or resumes the director around it. The graph start resolves the
 * director and the object that the play callback then uses. Play starts the typewriter, whose
 * callback sets `_StreamFinish`, and subscriptions to that property resume the director.
 */
#include "stage/timeline/EventText.h"

#include "core/TextData.h"
#include "engine/timeline/PlayableDirector.h"
#include "stage/timeline/EventTextAnimation.h"

namespace tessel::app::timeline {

EventText::EventText(std::string reference)
    : _StreamFinish(std::make_shared<rx::ReactiveProperty<bool>>(false)), _Reference(std::move(reference)) {}

EventText::~EventText() { _Disposables.Dispose(); }

void EventText::OnGraphStart(engine::Playable& playable) {
  Director = &playable.Director();
  Event = dynamic_cast<engine::GameObject*>(playable.Director().GetReferenceValue(_Reference));
}

void EventText::ResumeWhenRead(timeline::StopType when) {
  // A reactive property hands its current value to a new subscriber, so text already read resumes
  // the director at once. The `when` test silences the subscription that does not match this
  // clip's stop type.
  _StreamFinish->Subscribe([this, when](bool read) {
    if (read && StopType == when && Director) Director->Resume();
  }).AddTo(_Disposables);
}

void EventText::OnBehaviourPlay(engine::Playable&, const engine::FrameData&) {
  if (_IsPlay) return;
  _IsPlay = true;
  if (StopType == StopType::Start && Director) Director->Pause();
  auto* typewriter = Event ? Event->GetComponent<EventTextAnimation>() : nullptr;
  if (typewriter) {
    // Held weakly, so a tap after the behaviour is destroyed does nothing.
    std::weak_ptr<rx::ReactiveProperty<bool>> finish = _StreamFinish;
    typewriter->Run(utility::TextData::Get(TextId), Speed, [finish] {
      if (auto read = finish.lock()) read->SetValue(true);
    });
  } else {
    engine::Log::Warningf("EventText \"{}\": no typewriter on the clip's object", TextId);
  }
  ResumeWhenRead(StopType::Start);
}

void EventText::OnBehaviourPause(engine::Playable& playable, const engine::FrameData&) {
  // A pause at time 0 or before the first play is not the clip's end, so it adds no wait.
  if (playable.GetTime() == 0 || !_IsPlay) return;
  if (StopType == StopType::End && Director) Director->Pause();
  ResumeWhenRead(StopType::End);
}

}  // namespace tessel::app::timeline
