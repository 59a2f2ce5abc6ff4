#pragma once
// EffectPool: the pool of one effect template. A new instance is a copy of the template under the pool's
// parent; renting activates it and returning deactivates it. Rents and returns are traced (kind "effect").

#include "core/EffectBase.h"
#include "rx/ObjectPool.h"

namespace tessel::core::effect {

class EffectPool : public rx::ObjectPool<EffectBase> {
 public:
  EffectPool(engine::GameObject* prefab, engine::Transform* parent);

 protected:
  // Null when the template is gone or carries no EffectBase.
  EffectBase* CreateInstance() override;
  void OnBeforeRent(EffectBase* instance) override;
  void OnBeforeReturn(EffectBase* instance) override;

 private:
  engine::Ref<engine::GameObject> _Prefab;
  engine::Ref<engine::Transform> _ParenTransform;
};

}  // namespace tessel::core::effect
