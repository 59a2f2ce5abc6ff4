/*
 * Clears the latch, then subscribes so that each collision-enter contact goes to the shared Sense,
 * with the subscription's lifetime tied to this component.
 */
#include "stage/event/EventCollisionEnter.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"

namespace tessel::app::action::event {

void EventCollisionEnter::Start() {
  ResetLatch();
  rx::OnCollisionEnter2DAsObservable(this).Subscribe([this](engine::Collision2D* other) { Sense(other->gameObject()); }).AddTo(this);
}

TESSEL_REGISTER(EventCollisionEnter)

}  // namespace tessel::app::action::event
