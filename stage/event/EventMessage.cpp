/*
 * Passes an event straight on: OnReceive sends the whole target list within the same call and
 * keeps no state.
 */
#include "stage/event/EventMessage.h"

#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventMessage::OnReceive() { SceneObjectExtension::SendEvent(_SceneObjects); }

void EventMessage::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_SceneObjects", _SceneObjects);
}

TESSEL_REGISTER(EventMessage)

}  // namespace tessel::app::action::event
