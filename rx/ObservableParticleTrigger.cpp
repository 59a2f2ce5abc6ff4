#include "rx/ObservableParticleTrigger.h"

namespace rx {

void ObservableParticleTrigger::OnParticleCollision(engine::GameObject& other) { collision_.OnNext(&other); }

void ObservableParticleTrigger::OnDestroy() { collision_.OnCompleted(); }

TESSEL_REGISTER(ObservableParticleTrigger)

}  // namespace rx
