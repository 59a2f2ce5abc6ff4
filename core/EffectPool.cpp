#include "core/EffectPool.h"

#include "engine/ObjectPath.h"

namespace tessel::core::effect {

namespace {
void TraceEffect(const char* what, const EffectBase& effect) {
  if (engine::Trace::Enabled()) engine::Trace::Emit("effect", std::string(what) + " " + engine::ObjectPath(*effect.gameObject()));
}
}  // namespace

EffectPool::EffectPool(engine::GameObject* prefab, engine::Transform* parent) : _Prefab(prefab), _ParenTransform(parent) {}

EffectBase* EffectPool::CreateInstance() {
  if (!_Prefab) return nullptr;
  engine::GameObject* copy = engine::Instantiate(_Prefab.Get(), _ParenTransform.Get(), false);
  if (!copy) return nullptr;
  auto* effect = copy->GetComponent<EffectBase>();
  if (!effect) {
    engine::Log::Errorf("EffectPool: template {} has no EffectBase", _Prefab->Name());
    engine::Destroy(copy);
  }
  return effect;
}

void EffectPool::OnBeforeRent(EffectBase* instance) {
  rx::ObjectPool<EffectBase>::OnBeforeRent(instance);
  TraceEffect("rent", *instance);
}

void EffectPool::OnBeforeReturn(EffectBase* instance) {
  rx::ObjectPool<EffectBase>::OnBeforeReturn(instance);
  TraceEffect("return", *instance);
}

}  // namespace tessel::core::effect
