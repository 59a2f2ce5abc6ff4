#pragma once
// PLSingleton<T>: the publisher's find-or-create holder of one game-logic manager per type.
// PLSingletonComponent<T>: the component base of those managers, reaching the holder.

#include "engine/Engine.h"

namespace pelago::gamelogic {

template <class T>
class PLSingleton {
 public:
  // The held manager while it is alive; else the first live T in the loaded scenes (not kept across loads:
  // it goes with its scene); else a new hidden object named after T with a T, kept across scene loads.
  static T* GetInstance();

 private:
  static engine::Ref<T>& Held();
};

template <class T>
class PLSingletonComponent : public engine::MonoBehaviour {
 public:
  static T* Instance() { return PLSingleton<T>::GetInstance(); }
  static T* GetInstance() { return PLSingleton<T>::GetInstance(); }

  virtual void Dispose() {}
};

// ---- templates -------------------------------------------------------------------------------------

template <class T>
engine::Ref<T>& PLSingleton<T>::Held() {
  static engine::PerWorld<engine::Ref<T>> instance;
  return *instance;
}

template <class T>
T* PLSingleton<T>::GetInstance() {
  auto live = [](const T* t) { return t && t->IsLive(); };
  engine::Ref<T>& held = Held();
  if (T* t = held.Get(); live(t)) return t;
  for (T* candidate : engine::FindObjectsOfType<T>()) {
    if (live(candidate)) {
      held.Reset(candidate);
      return candidate;
    }
  }
  engine::GameObject* go = engine::GameObject::Create(T::StaticClass().Name());
  go->SetHideFlags(engine::HideFlags::HideInHierarchy);
  T* created = go->AddComponent<T>();
  engine::DontDestroyOnLoad(go);
  held.Reset(created);
  return created;
}

}  // namespace pelago::gamelogic
