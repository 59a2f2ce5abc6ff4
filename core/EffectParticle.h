#pragma once
// EffectParticle: an effect that starts all its particle systems each time its object is enabled.

#include "core/EffectBase.h"

namespace tessel::core::effect {

class EffectParticle : public EffectBase {
  TESSEL_COMPONENT(EffectParticle, EffectBase)

 public:
  void OnEnable() override;
};

}  // namespace tessel::core::effect
