#pragma once
// EffectSystem: keeps one pool of particle effects per template listed in the editor, places an effect
// on request and takes it back once all its particles have died. Subclasses name the effect kinds and
// call Activate with the kind's number, the template's place in `_Prefabs`. The pools and their instances
// live and die with the effect system.

#include "core/EffectPool.h"
#include "core/Singleton.h"

#include <memory>
#include <vector>

namespace tessel::core::effect {

class EffectSystem : public Singleton<EffectSystem> {
  TESSEL_COMPONENT(EffectSystem, Singleton<EffectSystem>)

 public:
  // One effect template and how many instances are made in advance.
  struct PoolData {
    engine::Ref<engine::GameObject> Prefab;  // carries an EffectBase
    int Num = 1;
    void VisitFields(engine::FieldVisitor& visitor);
  };

  std::vector<PoolData> _Prefabs;

  // Builds the pools, in the order of `_Prefabs`, each with its instances made in advance.
  void Start() override;
  // Disposes every pool (its instances are destroyed).
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 protected:
  // An effect of template `type` at `worldPosition` with the Euler angles `rotation` (degrees), under
  // `parent` when given (keeping its world position); it goes back to its pool by itself when done.
  // Null when `type` is out of range or no instance can be had.
  engine::GameObject* Activate(int type, engine::Vector3 worldPosition, engine::Vector3 rotation,
                               engine::Transform* parent = nullptr);
  int PoolCount() const { return static_cast<int>(_Pooler.size()); }

 private:
  // Shared with the rented effects, which go back to their pool (destroyed, once it is disposed).
  std::vector<std::shared_ptr<EffectPool>> _Pooler;
};

}  // namespace tessel::core::effect
