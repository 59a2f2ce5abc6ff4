#pragma once
// GameObject: a named object in a scene with a Transform, a tag, a layer (0..31), an active flag and its
// components. Objects are owned by the world; keep them across frames as Ref<GameObject>.

#include "engine/Component.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // A new active object in the active scene (or under `parent`), with only a Transform. While a scene or a
  // template is being built, it goes there instead and wakes with it.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  Transform* transform() const { return transform_; }
  GameObject* gameObject() { return this; }
  Scene* GetScene() const { return scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activation runs Awake and OnEnable (deactivation OnDisable) of the subtree inside this call.
  void SetActive(bool active);

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Adds a component; on an active object its Awake and OnEnable run before this returns. Adding a
  // Transform subclass (RectTransform) replaces the object's Transform.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // By registered class; null when the class cannot be created.
  Component* AddComponent(const ComponentClass& cls);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then descendants depth first. Inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // By short class name, subclasses included.
  Component* GetComponent(std::string_view className) const;
  // By registered class, subclasses included.
  Component* GetComponent(const ComponentClass& cls) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls `method` on every component of this object that registered it, enabled or not; an inactive object
  // has none. True when one did; with none, an error is logged unless the options say otherwise.
  bool SendMessage(std::string_view method, MessageArg arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // An editor-bound call of a UI event: like SendMessage, but it reaches the object's components whether
  // or not the object is active, as bound calls do.
  bool CallPersistent(std::string_view method, const MessageArg& arg);
  // SendMessage to this object and every active descendant.
  void BroadcastMessage(std::string_view method, MessageArg arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // An active object by name or by path: "Mid/Leaf" matches a "Leaf" under a "Mid" at any depth, "/Top/Leaf"
  // only from a root. Null when none.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Depth-first pre-order walk of this object and its descendants.
  template <class F>
  void ForEachInTree(F&& f, bool includeInactive = true);

 private:
  friend class World;
  explicit GameObject(std::string name);
  Component* Attach(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> replacement);

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  size_t worldIndex_ = 0;
};

// ---- templates -------------------------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(component));
  } else {
    Attach(std::move(component));
  }
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class F>
void GameObject::ForEachInTree(F&& f, bool includeInactive) {
  if (!includeInactive && !activeInHierarchy_) return;
  f(*this);
  // Copy-free walk: children may not change during the walk.
  for (Transform* child : transform_->Children()) child->gameObject()->ForEachInTree(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->Children()) {
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->ForEachInTree(
      [&](GameObject& go) {
        for (const auto& c : go.components_) {
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->Parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
