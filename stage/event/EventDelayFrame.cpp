/*
 * Relays each event to its targets some frames later; the timer's handler owns a copy of the list,
 * so later edits of the field miss sends already waiting.
 */
#include "stage/event/EventDelayFrame.h"

#include "rx/Sources.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventDelayFrame::OnReceive() {
  rx::TimerFrame(_Delay).Subscribe(
      [targets = _SceneObjects](std::int64_t) { SceneObjectExtension::SendEvent(targets); });
}

void EventDelayFrame::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_SceneObjects", _SceneObjects);
  visitor.Field("_Delay", _Delay);
}

TESSEL_REGISTER(EventDelayFrame)

}  // namespace tessel::app::action::event
