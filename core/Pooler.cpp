#include "core/Pooler.h"

namespace tessel::utility {

Pooler::Pooler(engine::GameObject* original, engine::Transform* parent, int num) : _Parent(parent), _Original(original) {
  for (int i = 0; i < num; ++i) {
    engine::GameObject* copy = MakeCopy();
    if (!copy) break;
    copy->SetActive(false);
    _Stack.emplace_back(copy);
  }
}

engine::GameObject* Pooler::MakeCopy() {
  if (!_Original) return nullptr;
  return engine::Instantiate(_Original.Get(), _Parent.Get(), false);
}

engine::GameObject* Pooler::Get(bool noCreate) {
  engine::GameObject* go = nullptr;
  if (_Stack.empty()) {
    if (noCreate) return nullptr;
    go = MakeCopy();
  } else {
    go = _Stack.back().Get();
    _Stack.pop_back();
  }
  if (!go || go->IsDestroyPending()) return nullptr;
  go->SetActive(true);
  return go;
}

void Pooler::Free(engine::GameObject* go) {
  if (!go) return;
  if (destroyed_) {
    engine::Destroy(go);
    return;
  }
  go->SetActive(false);
  go->transform()->SetParent(_Parent.Get(), true);
  _Stack.emplace_back(go);
}

void Pooler::Destroy() {
  while (!_Stack.empty()) {
    if (engine::GameObject* go = _Stack.back().Get()) engine::Destroy(go);
    _Stack.pop_back();
  }
  _Parent.Reset();
  _Original.Reset();
  destroyed_ = true;
}

}  // namespace tessel::utility
