#include "rx/ObservableUpdateTrigger.h"

namespace rx {

void ObservableUpdateTrigger::Update() { update_.OnNext(Unit{}); }

void ObservableUpdateTrigger::OnDestroy() { update_.OnCompleted(); }

TESSEL_REGISTER(ObservableUpdateTrigger)

}  // namespace rx
