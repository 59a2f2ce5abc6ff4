#include "core/EffectSystem.h"

namespace tessel::core::effect {

void EffectSystem::PoolData::VisitFields(engine::FieldVisitor& visitor) {
  visitor.Field("Prefab", Prefab);
  visitor.Field("Num", Num);
}

void EffectSystem::Start() {
  for (const PoolData& data : _Prefabs) {
    auto pool = std::make_shared<EffectPool>(data.Prefab.Get(), transform());
    // One batch of Num: every instance is made now.
    pool->PreloadAsync(data.Num, std::max(data.Num, 1)).Subscribe();
    _Pooler.push_back(std::move(pool));
  }
}

void EffectSystem::OnDestroy() {
  for (auto& pool : _Pooler) pool->Dispose();
  _Pooler.clear();
}

engine::GameObject* EffectSystem::Activate(int type, engine::Vector3 worldPosition, engine::Vector3 rotation,
                                           engine::Transform* parent) {
  if (type < 0 || type >= PoolCount()) return nullptr;
  std::shared_ptr<EffectPool> pool = _Pooler[static_cast<std::size_t>(type)];
  EffectBase* effect = pool->Rent();
  if (!effect) return nullptr;
  engine::Transform* t = effect->transform();
  t->SetPosition(worldPosition);
  t->SetEulerAngles(rotation);
  if (parent) t->SetParent(parent, true);
  engine::Ref<EffectSystem> self(this);
  engine::Ref<EffectBase> rented(effect);
  effect->OnFinished = [self, rented, pool] {
    if (!rented) return;
    if (self) rented->transform()->SetParent(self->transform(), true);
    pool->Return(rented.Get());
  };
  return effect->gameObject();
}

void EffectSystem::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Prefabs", _Prefabs);
}

TESSEL_REGISTER(EffectSystem)

}  // namespace tessel::core::effect
