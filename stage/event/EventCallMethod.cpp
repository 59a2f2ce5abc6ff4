/*
 * Bridges the stage's message interface to an event: each OnReceive invokes the call list, with no
 * latch in between.
 */
#include "stage/event/EventCallMethod.h"

namespace tessel::app::action::event {

void EventCallMethod::OnReceive() { _Event.Invoke(); }

void EventCallMethod::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Event", _Event);
}

TESSEL_REGISTER(EventCallMethod)

}  // namespace tessel::app::action::event
