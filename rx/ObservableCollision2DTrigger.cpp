#include "rx/ObservableCollision2DTrigger.h"

namespace rx {

void ObservableCollision2DTrigger::OnCollisionEnter2D(engine::Collision2D& collision) { enter_.OnNext(&collision); }

void ObservableCollision2DTrigger::OnCollisionStay2D(engine::Collision2D& collision) { stay_.OnNext(&collision); }

void ObservableCollision2DTrigger::OnCollisionExit2D(engine::Collision2D& collision) { exit_.OnNext(&collision); }

void ObservableCollision2DTrigger::OnDestroy() {
  enter_.OnCompleted();
  stay_.OnCompleted();
  exit_.OnCompleted();
}

TESSEL_REGISTER(ObservableCollision2DTrigger)

}  // namespace rx
