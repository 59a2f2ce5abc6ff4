/*
 * Feeds trigger-exit contacts to Sense; AddTo ends the subscription with the component, since the
 * handler holds a raw this.
 */
#include "stage/event/EventTriggerExit.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"

namespace tessel::app::action::event {

void EventTriggerExit::Start() {
  ResetLatch();
  rx::OnTriggerExit2DAsObservable(this).Subscribe([this](engine::Collider2D* other) { Sense(other->gameObject()); }).AddTo(this);
}

TESSEL_REGISTER(EventTriggerExit)

}  // namespace tessel::app::action::event
