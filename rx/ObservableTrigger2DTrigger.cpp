#include "rx/ObservableTrigger2DTrigger.h"

namespace rx {

void ObservableTrigger2DTrigger::OnTriggerEnter2D(engine::Collider2D& other) { enter_.OnNext(&other); }

void ObservableTrigger2DTrigger::OnTriggerStay2D(engine::Collider2D& other) { stay_.OnNext(&other); }

void ObservableTrigger2DTrigger::OnTriggerExit2D(engine::Collider2D& other) { exit_.OnNext(&other); }

void ObservableTrigger2DTrigger::OnDestroy() {
  enter_.OnCompleted();
  stay_.OnCompleted();
  exit_.OnCompleted();
}

TESSEL_REGISTER(ObservableTrigger2DTrigger)

}  // namespace rx
