#pragma once
// The component registry: each component class registers its short class name, its execution order, the
// hooks it overrides and the methods callable by name (the engine's message call). The namespace is the
// class's own C++ namespace (anonymous namespaces left out). A short class name is registered once: a
// second class of the same name anywhere in the program stops it at startup with both places named.
//
// In the class body:      TESSEL_COMPONENT(Player, engine::MonoBehaviour)
// In the .cpp (inside the class's namespace):
//                         TESSEL_REGISTER(Player, {
//                           c.Order(-10);
//                           c.Method("Jump", &Player::Jump);
//                         })
//                         TESSEL_REGISTER(Player)            // nothing to configure

#include "engine/SourceLocation.h"
#include "engine/Registry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;

// The argument of a by-name call: none, bool, int, float or string.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string>;
// Whether a by-name call that reaches no receiver logs an error.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

enum HookBits : unsigned {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookContacts = 1u << 3,  // any of the OnCollision*2D / OnTrigger*2D hooks
  kHookOnGUI = 1u << 4,
  kHookAll = 0xffffffffu,
};

class ComponentClass {
 public:
  using Factory = std::unique_ptr<Component> (*)();
  using Invoker = std::function<void(Component&, const MessageArg&)>;

  const std::string& Name() const { return name_; }
  const std::string& Namespace() const { return namespace_; }
  std::string FullName() const { return namespace_.empty() ? name_ : namespace_ + "::" + name_; }
  // Script execution order: lower runs first; 0 by default.
  int ExecutionOrder() const { return order_; }
  unsigned Hooks() const { return hooks_; }
  const ComponentClass* Base() const { return base_; }
  bool CanCreate() const { return factory_ != nullptr; }
  std::unique_ptr<Component> Create() const;
  bool IsA(const ComponentClass& other) const;
  bool IsA(std::string_view shortName) const;
  // The method by name on this class or the nearest base that has it; null when none.
  const Invoker* FindMethod(std::string_view name) const;

  // Registration (used by TESSEL_REGISTER).
  ComponentClass& Order(int order) {
    order_ = order;
    return *this;
  }
  template <class T>
  ComponentClass& Method(std::string name, void (T::*method)()) {
    methods_[std::move(name)] = [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); };
    return *this;
  }
  template <class T, class A>
  ComponentClass& Method(std::string name, void (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<Arg, bool> || std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                      std::is_same_v<Arg, std::string>,
                  "message methods take no argument or one bool, int, float or string");
    methods_[std::move(name)] = [method](Component& c, const MessageArg& arg) {
      (static_cast<T&>(c).*method)(ConvertArg<Arg>(arg));
    };
    return *this;
  }

  ComponentClass(std::string name, std::string ns, Factory factory, unsigned hooks, const ComponentClass* base);

 private:
  template <class Arg>
  static Arg ConvertArg(const MessageArg& arg);

  std::string name_;
  std::string namespace_;
  Factory factory_;
  unsigned hooks_;
  const ComponentClass* base_;
  int order_ = 0;
  std::map<std::string, Invoker, std::less<>> methods_;
};

class ComponentRegistry {
 public:
  // Throws RegistryError when a class of that short name is registered already.
  static ComponentClass& Define(std::string name, std::string ns, ComponentClass::Factory factory,
                                unsigned hooks, const ComponentClass* base,
                                engine::SourceLocation where = engine::SourceLocation::Current());
  // By short class name ("SaveManager") or full name ("tessel::core::SaveManager"); null when unknown.
  static const ComponentClass* Find(std::string_view name);
  static const std::vector<const ComponentClass*>& All();
};

template <class Arg>
Arg ComponentClass::ConvertArg(const MessageArg& arg) {
  if (const Arg* v = std::get_if<Arg>(&arg)) return *v;
  if constexpr (std::is_same_v<Arg, std::string>) {
    return {};
  } else {
    if (const int* i = std::get_if<int>(&arg)) return static_cast<Arg>(*i);
    if (const float* f = std::get_if<float>(&arg)) return static_cast<Arg>(*f);
    if (const bool* b = std::get_if<bool>(&arg)) return static_cast<Arg>(*b);
    return Arg{};
  }
}

namespace detail {
// The namespace of a type from its compiler-given name ("tessel::utility::Timer" -> "tessel::utility"),
// anonymous namespaces left out.
std::string NamespaceFromTypeName(std::string_view prettyFunction);
template <class T>
std::string NamespaceOf() {
  return NamespaceFromTypeName(__PRETTY_FUNCTION__);
}

template <class T>
std::unique_ptr<Component> MakeComponent() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return std::unique_ptr<Component>(new T());
  }
}
template <class T>
ComponentClass::Factory FactoryOf() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return &MakeComponent<T>;
  }
}
}  // namespace detail

}  // namespace engine

// A hook counts as overridden when the class (or a base below Component) declares it.
#define TESSEL_HOOK_BIT(T, Hook, Bit) \
  (std::is_same_v<decltype(&T::Hook), decltype(&::engine::Component::Hook)> ? 0u : unsigned(Bit))

#define TESSEL_COMPONENT(Type, BaseType)                                                  \
 public:                                                                                  \
  using Super = BaseType;                                                                 \
  static const ::engine::ComponentClass& StaticClass();                                   \
  const ::engine::ComponentClass& GetClass() const override { return StaticClass(); }    \
  static unsigned TesselHookMask();                                                       \
                                                                                          \
 private:

#define TESSEL_REGISTER(Type, ...)                                                                       \
  unsigned Type::TesselHookMask() {                                                                      \
    return TESSEL_HOOK_BIT(Type, FixedUpdate, ::engine::kHookFixedUpdate) |                              \
           TESSEL_HOOK_BIT(Type, Update, ::engine::kHookUpdate) |                                        \
           TESSEL_HOOK_BIT(Type, LateUpdate, ::engine::kHookLateUpdate) |                                \
           TESSEL_HOOK_BIT(Type, OnGUI, ::engine::kHookOnGUI) |                                           \
           TESSEL_HOOK_BIT(Type, OnCollisionEnter2D, ::engine::kHookContacts) |                          \
           TESSEL_HOOK_BIT(Type, OnCollisionStay2D, ::engine::kHookContacts) |                           \
           TESSEL_HOOK_BIT(Type, OnCollisionExit2D, ::engine::kHookContacts) |                           \
           TESSEL_HOOK_BIT(Type, OnTriggerEnter2D, ::engine::kHookContacts) |                            \
           TESSEL_HOOK_BIT(Type, OnTriggerStay2D, ::engine::kHookContacts) |                             \
           TESSEL_HOOK_BIT(Type, OnTriggerExit2D, ::engine::kHookContacts);                              \
  }                                                                                                      \
  const ::engine::ComponentClass& Type::StaticClass() {                                                  \
    static const ::engine::ComponentClass& cls = [] () -> ::engine::ComponentClass& {                   \
      const auto where = engine::SourceLocation::Current();                                               \
      ::engine::ComponentClass& defined = ::engine::RegisterAtStartup([&]() -> ::engine::ComponentClass& { \
        return ::engine::ComponentRegistry::Define(#Type, ::engine::detail::NamespaceOf<Type>(),         \
                                                   ::engine::detail::FactoryOf<Type>(),                  \
                                                   Type::TesselHookMask(), &Type::Super::StaticClass(),  \
                                                   where);                                               \
      });                                                                                                \
      [[maybe_unused]] auto configure = []([[maybe_unused]] ::engine::ComponentClass& c) { __VA_ARGS__; }; \
      configure(defined);                                                                                \
      return defined;                                                                                    \
    }();                                                                                                 \
    return cls;                                                                                          \
  }                                                                                                      \
  [[maybe_unused]] static const ::engine::ComponentClass& tessel_registered_##Type = Type::StaticClass();
