/*
 * Clears the latch, then subscribes so that each collision-exit contact goes to the shared Sense,
 * with the subscription's lifetime tied to this component.
 */
#include "stage/event/EventCollisionExit.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"

namespace tessel::app::action::event {

void EventCollisionExit::Start() {
  ResetLatch();
  rx::OnCollisionExit2DAsObservable(this).Subscribe([this](engine::Collision2D* other) { Sense(other->gameObject()); }).AddTo(this);
}

TESSEL_REGISTER(EventCollisionExit)

}  // namespace tessel::app::action::event
