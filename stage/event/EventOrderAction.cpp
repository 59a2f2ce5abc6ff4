/*
 * Walks a list by a position kept in a visited field.
 */
#include "stage/event/EventOrderAction.h"

#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventOrderAction::OnReceive() {
  if (_Actions.empty() || !Enabled() || _Index < 0 || _Index >= static_cast<int>(_Actions.size())) return;
  engine::GameObject* next = _Actions[static_cast<size_t>(_Index)].Get();
  // Moved on before the send, so an event that comes back during it takes the following entry.
  ++_Index;
  SceneObjectExtension::SendEvent(next);
}

void EventOrderAction::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Actions", _Actions);
  visitor.Field("_Index", _Index);
}

TESSEL_REGISTER(EventOrderAction)

}  // namespace tessel::app::action::event
