#pragma once
// ExecuteEvents: delivers one event to the components of an object that implement its handler
// interface, in component order; GetEventHandler finds the nearest object at or above that has one.
// Exceptions from handlers are logged with the object's name and the delivery goes on. UI events check each
// handler as its turn comes (Execute); stage events fix the list first (ExecuteListed).
//
//   ExecuteEvents::Execute<IPointerClickHandler>(go, [&](auto& h) { h.OnPointerClick(data); });

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

class ExecuteEvents {
 public:
  // Whether a component may receive events: a behaviour must be enabled on an active object.
  static bool ShouldSendTo(const Component& component) {
    return component.gameObject()->ActiveInHierarchy() && component.Enabled();
  }

  template <class Handler>
  static bool CanHandle(const GameObject* object) {
    if (!object) return false;
    for (const auto& c : object->Components()) {
      if (dynamic_cast<Handler*>(c.get()) && ShouldSendTo(*c)) return true;
    }
    return false;
  }

  // True when at least one component handled it.
  template <class Handler, class F>
  static bool Execute(GameObject* object, F&& call) {
    if (!object || object->IsDestroyed()) return false;
    bool handled = false;
    Ref<GameObject> alive(object);
    // Index-based: a handler may add components, or destroy the object.
    for (size_t i = 0; alive && i < object->Components().size(); ++i) {
      Component* c = object->Components()[i].get();
      auto* handler = dynamic_cast<Handler*>(c);
      if (!handler || !ShouldSendTo(*c)) continue;
      handled = true;
      World::Guard(c, "event handler", [&] { call(*handler); });
    }
    return handled;
  }

  // Like Execute, but the handlers are listed before the first call: a handler that disables another, or
  // deactivates the object, does not stop the later ones of this delivery, and one enabled or added
  // meanwhile does not join it. A handler destroyed meanwhile is skipped.
  template <class Handler, class F>
  static bool ExecuteListed(GameObject* object, F&& call) {
    if (!object || object->IsDestroyed()) return false;
    std::vector<Ref<Component>> listed;
    for (const auto& c : object->Components()) {
      if (dynamic_cast<Handler*>(c.get()) && ShouldSendTo(*c)) listed.emplace_back(c.get());
    }
    for (const auto& ref : listed) {
      Component* c = ref.Get();
      if (!c) continue;
      World::Guard(c, "event handler", [&] { call(*dynamic_cast<Handler*>(c)); });
    }
    return !listed.empty();
  }

  template <class Handler>
  static GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->Parent()) {
      if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
  }

  // Executes on the nearest object at or above that handles it; that object, or null.
  template <class Handler, class F>
  static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, call);
    return target;
  }
};

}  // namespace engine
