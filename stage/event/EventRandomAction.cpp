/*
 * Passes each event to one randomly picked entry; earlier picks are not remembered, so repeats can
 * occur.
 */
#include "stage/event/EventRandomAction.h"

#include "platform/Random.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventRandomAction::OnReceive() {
  // An empty list has no index to draw, so it must end here.
  if (_Action.empty()) return;
  int index = platform::Random::Range(0, static_cast<int>(_Action.size()));
  SceneObjectExtension::SendEvent(_Action[static_cast<size_t>(index)].Get());
}

void EventRandomAction::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Action", _Action);
}

TESSEL_REGISTER(EventRandomAction)

}  // namespace tessel::app::action::event
