/*
 * Feeds trigger-enter contacts to Sense; AddTo ends the subscription with the component, since the
 * handler holds a raw this.
 */
#include "stage/event/EventTriggerEnter.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"

namespace tessel::app::action::event {

void EventTriggerEnter::Start() {
  ResetLatch();
  rx::OnTriggerEnter2DAsObservable(this).Subscribe([this](engine::Collider2D* other) { Sense(other->gameObject()); }).AddTo(this);
}

TESSEL_REGISTER(EventTriggerEnter)

}  // namespace tessel::app::action::event
