#include "core/EffectBase.h"

#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace tessel::core::effect {

void EffectBase::Awake() {
  _Particles.clear();
  for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) _Particles.emplace_back(system);
  gameObject()->SetActive(false);
}

void EffectBase::Update() {
  bool alive = std::any_of(_Particles.begin(), _Particles.end(),
                           [](const engine::Ref<engine::ParticleSystem>& p) { return p && p->IsAlive(true); });
  if (alive) return;
  if (OnFinished) {
    std::function<void()> finished = OnFinished;  // it may set a new OnFinished
    finished();
  }
  gameObject()->SetActive(false);
}

TESSEL_REGISTER(EffectBase)

}  // namespace tessel::core::effect
