#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) { World::Current().SetObjectActive(*this, active); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Errorf("A game object can only be in one layer. The layer needs to be in the range [0...31], not {}", layer);
    return;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  World::Current().LayerChanged(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  return World::Current().AttachComponent(*this, std::move(component));
}

Component* GameObject::AddComponent(const ComponentClass& cls) {
  std::unique_ptr<Component> component = cls.Create();
  if (!component) {
    Log::Errorf("Cannot add a component of the abstract or unknown class {} to {}", cls.Name(), Name());
    return nullptr;
  }
  if (auto* t = dynamic_cast<Transform*>(component.get())) {
    component.release();
    ReplaceTransform(std::unique_ptr<Transform>(t));
    return t;
  }
  return Attach(std::move(component));
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  replacement->gameObject_ = this;
  replacement->TakeOver(*transform_);
  transform_ = replacement.get();
  components_[0] = std::move(replacement);
  if (activeInHierarchy_) {
    components_[0]->awoken_ = true;
    components_[0]->SetEnableCalled(true);
  }
}

Component* GameObject::GetComponent(std::string_view className) const {
  for (const auto& c : components_) {
    if (c->GetClass().IsA(className)) return c.get();
  }
  return nullptr;
}

Component* GameObject::GetComponent(const ComponentClass& cls) const {
  for (const auto& c : components_) {
    if (c->GetClass().IsA(cls)) return c.get();
  }
  return nullptr;
}

namespace {
// By-name calls: disabled components still receive; inactive objects have no receivers. The list is made
// before the first call, and a receiver destroyed meanwhile is skipped.
void CollectReceivers(GameObject& go, std::string_view method, std::vector<Ref<Component>>& out,
                      bool evenInactive = false) {
  if (!evenInactive && !go.ActiveInHierarchy()) return;
  for (const auto& c : go.Components()) {
    if (c->GetClass().FindMethod(method)) out.emplace_back(c.get());
  }
}

bool CallReceivers(const std::vector<Ref<Component>>& receivers, std::string_view method, const MessageArg& arg,
                   SendMessageOptions options, const char* what) {
  if (receivers.empty()) {
    if (options == SendMessageOptions::RequireReceiver) Log::Errorf("{} {} has no receiver!", what, method);
    return false;
  }
  for (const auto& ref : receivers) {
    Component* c = ref.Get();
    if (!c) continue;
    World::Guard(c, what, [&] { (*c->GetClass().FindMethod(method))(*c, arg); });
  }
  return true;
}
}  // namespace

bool GameObject::SendMessage(std::string_view method, MessageArg arg, SendMessageOptions options) {
  std::vector<Ref<Component>> receivers;
  CollectReceivers(*this, method, receivers);
  return CallReceivers(receivers, method, arg, options, "SendMessage");
}

bool GameObject::CallPersistent(std::string_view method, const MessageArg& arg) {
  std::vector<Ref<Component>> receivers;
  CollectReceivers(*this, method, receivers, true);
  return CallReceivers(receivers, method, arg, SendMessageOptions::RequireReceiver, "Persistent call");
}

void GameObject::BroadcastMessage(std::string_view method, MessageArg arg, SendMessageOptions options) {
  std::vector<Ref<Component>> receivers;
  ForEachInTree([&](GameObject& go) { CollectReceivers(go, method, receivers); }, false);
  CallReceivers(receivers, method, arg, options, "BroadcastMessage");
}

namespace {
// Whether the object's own name and its ancestors' names, read upward, are the path's parts read backward;
// a rooted path must also end at a root.
bool MatchesPath(const GameObject& go, std::string_view path, bool rooted) {
  const Transform* t = go.transform();
  while (true) {
    size_t slash = path.rfind('/');
    std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!t || t->gameObject()->Name() != part) return false;
    t = t->Parent();
    if (slash == std::string_view::npos) return !rooted || !t;
    path = path.substr(0, slash);
  }
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (rooted) nameOrPath.remove_prefix(1);
  if (nameOrPath.empty()) return nullptr;
  GameObject* found = nullptr;
  World::Current().ForEachObject(
      [&](GameObject& go) {
        if (!found && MatchesPath(go, nameOrPath, rooted)) found = &go;
      },
      false);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Current().ForEachObject(
      [&](GameObject& go) {
        if (!found && go.CompareTag(tag)) found = &go;
      },
      false);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World::Current().ForEachObject(
      [&](GameObject& go) {
        if (go.CompareTag(tag)) out.push_back(&go);
      },
      false);
  return out;
}

}  // namespace engine
