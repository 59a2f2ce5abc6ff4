#include "rx/ObservableLateUpdateTrigger.h"

namespace rx {

void ObservableLateUpdateTrigger::LateUpdate() { lateUpdate_.OnNext(Unit{}); }

void ObservableLateUpdateTrigger::OnDestroy() { lateUpdate_.OnCompleted(); }

TESSEL_REGISTER(ObservableLateUpdateTrigger)

}  // namespace rx
