#pragma once
// Singleton<T>: the base of the long-lived managers. Instance() finds the live manager of type T and never
// creates one; managers come from the boot scene or from a manager setter's templates.

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/PerWorld.h"
#include "engine/World.h"

namespace tessel::core {

template <class T>
class Singleton : public engine::MonoBehaviour {
 public:
  // The cached manager while it is alive; otherwise the first component of type T (subclasses count) on
  // an active object of the loaded scenes, keep-alive scene first, which is then cached. Null when there
  // is none. A manager whose destruction is pending counts as gone.
  static T* Instance();

  // Forgets the cached manager; it destroys nothing, and the next Instance() looks the manager up again.
  void Destroy() { Cached().Reset(); }

 protected:
  // The rule every manager follows as it wakes: when another manager of this type is already the
  // instance, this one destroys its own object and the caller stops. Returns true in that case.
  bool DestroyIfDuplicate();

 private:
  static engine::Ref<T>& Cached();
};

// ---- templates -------------------------------------------------------------------------------------

template <class T>
engine::Ref<T>& Singleton<T>::Cached() {
  static engine::PerWorld<engine::Ref<T>> instance;
  return *instance;
}

template <class T>
T* Singleton<T>::Instance() {
  engine::Ref<T>& cached = Cached();
  if (T* live = cached.Get(); live && live->IsLive()) return live;
  T* found = nullptr;
  if (engine::World* world = engine::World::CurrentOrNull()) {
    world->ForEachObject(
        [&](engine::GameObject& go) {
          if (found || go.IsDestroyPending()) return;
          for (const auto& component : go.Components()) {
            auto* candidate = dynamic_cast<T*>(component.get());
            if (candidate && candidate->IsLive()) {
              found = candidate;
              return;
            }
          }
        },
        false);
  }
  cached.Reset(found);
  return found;
}

template <class T>
bool Singleton<T>::DestroyIfDuplicate() {
  T* instance = Instance();
  if (!instance || static_cast<const engine::Component*>(instance) == this) return false;
  engine::Destroy(gameObject());
  return true;
}

}  // namespace tessel::core
