/*
 * Resolves the clip's target when the graph starts, then sends its event on the first play.
 */
#include "stage/timeline/EventSend.h"

#include "engine/timeline/PlayableDirector.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::timeline {

void EventSend::OnGraphStart(engine::Playable& playable) {
  Event = dynamic_cast<engine::GameObject*>(playable.Director().GetReferenceValue(_Reference));
}

void EventSend::OnBehaviourPlay(engine::Playable&, const engine::FrameData&) {
  if (_IsRun) return;
  // Set before sending, so a play caused by the event itself cannot send twice.
  _IsRun = true;
  action::SceneObjectExtension::SendEvent(Event.Get());
}

}  // namespace tessel::app::timeline
