#include "rx/ObservableDestroyTrigger.h"

#include "engine/GameObject.h"

namespace rx {

ObservableDestroyTrigger::~ObservableDestroyTrigger() { Fire(); }

ObservableDestroyTrigger* ObservableDestroyTrigger::GetOrAdd(const engine::GameObject* object) {
  if (!engine::IsAlive(object)) return nullptr;
  if (auto* trigger = object->GetComponent<ObservableDestroyTrigger>()) return trigger;
  return const_cast<engine::GameObject*>(object)->AddComponent<ObservableDestroyTrigger>();
}

void ObservableDestroyTrigger::AddDisposableOnDestroy(const Disposable& disposable) {
  if (fired_) {
    disposable.Dispose();
    return;
  }
  disposables_.Add(disposable);
}

void ObservableDestroyTrigger::OnDestroy() { Fire(); }

void ObservableDestroyTrigger::Fire() {
  if (fired_) return;
  fired_ = true;
  // Subscriptions end before the destroy event is told, so that no tied handler sees it.
  disposables_.Dispose();
  onDestroy_.OnNext(Unit{});
  onDestroy_.OnCompleted();
}

TESSEL_REGISTER(ObservableDestroyTrigger)

}  // namespace rx
