#pragma once
// UIEvent: a widget's callback list (a button's onClick, a toggle's onValueChanged). Listeners added from
// code run in the order added, then the persistent calls a scene builder bound (target object, method
// name, optional fixed argument: the engine's by-name message call). A listener may add or remove
// listeners while the event runs; the change takes effect from the next Invoke. An exception from one
// listener is logged and the others still run.
//
//   button->onClick().AddListener([this] { OnRetry(); });
//   button->onClick().AddPersistentCall(popup->gameObject(), "OnClose");

#include "engine/ComponentClass.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls `method` on every component of `target` that registered it. Without a fixed argument, an event
  // with one bool, int, float or string argument passes its own value (the engine's dynamic call).
  void AddPersistentCall(GameObject* target, std::string method, MessageArg argument = {}) {
    persistent_.push_back({Ref<GameObject>(target), std::move(method), std::move(argument)});
  }
  int PersistentCallCount() const { return static_cast<int>(persistent_.size()); }
  void RemovePersistentCalls() { persistent_.clear(); }

  // The persistent calls are editor data: copies of an object call into the copy (listeners added from
  // code are not copied, as in the engine).
  void VisitFields(FieldVisitor& visitor) { visitor.Field("m_Calls", persistent_); }

  void Invoke(Args... args) {
    // Snapshots, taken before anything runs: listeners may change the lists, or destroy the widget that
    // owns this event.
    std::vector<Entry> snapshot = listeners_;
    std::vector<PersistentCall> calls = persistent_;
    for (Entry& e : snapshot) {
      World::Guard(nullptr, "UIEvent listener", [&] { e.listener(args...); });
    }
    for (PersistentCall& call : calls) {
      GameObject* target = call.target.Get();
      if (!target) continue;  // destroyed targets are skipped, as the engine does
      MessageArg arg = call.argument;
      if constexpr (sizeof...(Args) == 1) {
        if (std::holds_alternative<std::monostate>(arg)) arg = ToArg(args...);
      }
      World::Guard(target, call.method.c_str(), [&] { target->CallPersistent(call.method, arg); });
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    MessageArg argument;
    void VisitFields(FieldVisitor& visitor) {
      visitor.Field("m_Target", target);
      visitor.Field("m_MethodName", method);
      // The argument as its kind (0 none, 1 bool, 2 int, 3 float, 4 string) and every value slot.
      int kind = static_cast<int>(argument.index());
      bool b = kind == 1 && std::get<bool>(argument);
      int i = kind == 2 ? std::get<int>(argument) : 0;
      float f = kind == 3 ? std::get<float>(argument) : 0.0f;
      std::string text = kind == 4 ? std::get<std::string>(argument) : std::string();
      visitor.Field("m_Mode", kind);
      visitor.Field("m_BoolArgument", b);
      visitor.Field("m_IntArgument", i);
      visitor.Field("m_FloatArgument", f);
      visitor.Field("m_StringArgument", text);
      switch (kind) {
        case 1: argument = b; break;
        case 2: argument = i; break;
        case 3: argument = f; break;
        case 4: argument = text; break;
        default: argument = std::monostate{};
      }
    }
  };

  template <class A>
  static MessageArg ToArg(const A& a) {
    if constexpr (std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                  std::is_same_v<A, std::string>) {
      return MessageArg{a};
    } else {
      return MessageArg{};
    }
  }

  std::vector<Entry> listeners_;
  std::vector<PersistentCall> persistent_;
  int nextId_ = 1;
};

}  // namespace engine
