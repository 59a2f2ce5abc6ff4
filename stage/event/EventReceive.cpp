/*
 * Relays events one at a time, with _IsComplete as the gate.
 */
#include "stage/event/EventReceive.h"

#include "rx/Sources.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventReceive::OnReceive() {
  if (!_IsComplete) return;
  // Closed before the send, so an event looping back through the targets ends at the check above.
  _IsComplete = false;
  if (_Delay == 0) {
    SceneObjectExtension::SendEvent(_Target);
    _IsComplete = true;
    return;
  }
  // The component may be gone when the timer fires; then only the flag write is skipped.
  engine::Ref<EventReceive> self(this);
  rx::Timer(_Delay, rx::Clock::Real).Subscribe([self, targets = _Target](std::int64_t) {
    SceneObjectExtension::SendEvent(targets);
    if (self) self->_IsComplete = true;
  });
}

void EventReceive::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Target", _Target);
  visitor.Field("_Delay", _Delay);
  visitor.Field("_IsComplete", _IsComplete);
}

TESSEL_REGISTER(EventReceive)

}  // namespace tessel::app::action::event
