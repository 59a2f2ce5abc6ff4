/*
 * Relays each event after a one-shot timer. The handler owns a copy of the target list and never
 * touches the component, so overlapping waits stay independent.
 */
#include "stage/event/EventWait.h"

#include "rx/Sources.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventWait::OnReceive() {
  rx::Timer(_Sec).Subscribe([targets = _Sceneobjects](std::int64_t) { SceneObjectExtension::SendEvent(targets); });
}

void EventWait::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Sceneobjects", _Sceneobjects);
  visitor.Field("_Sec", _Sec);
}

TESSEL_REGISTER(EventWait)

}  // namespace tessel::app::action::event
