#include "core/EffectParticle.h"

#include "engine/particles/ParticleSystem.h"

namespace tessel::core::effect {

void EffectParticle::OnEnable() {
  for (const engine::Ref<engine::ParticleSystem>& system : _Particles) {
    if (system) system->Play(false);
  }
}

TESSEL_REGISTER(EffectParticle)

}  // namespace tessel::core::effect
