#pragma once
// EffectBase: a pooled particle effect. As it is created it gathers the particle systems on its object and
// below and deactivates itself; while active, once none of them is alive it calls OnFinished and
// deactivates itself again.

#include "engine/Engine.h"

#include <functional>
#include <vector>

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace tessel::core::effect {

class EffectBase : public engine::MonoBehaviour {
  TESSEL_COMPONENT(EffectBase, engine::MonoBehaviour)

 public:
  // Called once the effect's particles have all died (the effect system returns it to its pool).
  std::function<void()> OnFinished;

  void Awake() override;
  void Start() override {}
  void Update() override;

 protected:
  std::vector<engine::Ref<engine::ParticleSystem>> _Particles;
};

}  // namespace tessel::core::effect
