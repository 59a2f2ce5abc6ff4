#include "rx/ObservableEnableTrigger.h"

namespace rx {

void ObservableEnableTrigger::OnEnable() { enable_.OnNext(Unit{}); }

void ObservableEnableTrigger::OnDisable() { disable_.OnNext(Unit{}); }

void ObservableEnableTrigger::OnDestroy() {
  enable_.OnCompleted();
  disable_.OnCompleted();
}

TESSEL_REGISTER(ObservableEnableTrigger)

}  // namespace rx
