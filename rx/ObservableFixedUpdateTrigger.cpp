#include "rx/ObservableFixedUpdateTrigger.h"

namespace rx {

void ObservableFixedUpdateTrigger::FixedUpdate() { fixedUpdate_.OnNext(Unit{}); }

void ObservableFixedUpdateTrigger::OnDestroy() { fixedUpdate_.OnCompleted(); }

TESSEL_REGISTER(ObservableFixedUpdateTrigger)

}  // namespace rx
