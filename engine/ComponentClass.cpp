/*
 * Keeps the program-wide table of component classes and answers lookups by name, ancestry and
 * message method. TESSEL_REGISTER calls Define during static initialisation, and its reference to
 * Super::StaticClass makes a base register before its derived class. Lookups of ancestry and
 * methods then follow the base pointers from the most derived class upwards.
 */
#include "engine/ComponentClass.h"

#include "engine/Component.h"

#include <algorithm>

namespace engine {
namespace {
struct Classes {
  // Owns the classes by pointer, so the addresses held in the list, in base links and in
  // StaticClass references stay valid as the table grows.
  Registry<std::unique_ptr<ComponentClass>> byName{"component class"};
  std::vector<const ComponentClass*> all;  // in registration order
};
// Built on first use, because registrations in different source files run in no fixed order and
// the first of them must find the table ready.
Classes& TheRegistry() {
  static Classes classes;
  return classes;
}
}  // namespace

ComponentClass::ComponentClass(std::string name, std::string ns, Factory factory, unsigned hooks,
                               const ComponentClass* base)
    : name_(std::move(name)), namespace_(std::move(ns)), factory_(factory), hooks_(hooks), base_(base) {}

std::unique_ptr<Component> ComponentClass::Create() const { return factory_ ? factory_() : nullptr; }

// Compares addresses, which works because each class has one registered instance; a class also
// counts as its own kind.
bool ComponentClass::IsA(const ComponentClass& other) const {
  for (const ComponentClass* c = this; c; c = c->base_) {
    if (c == &other) return true;
  }
  return false;
}

bool ComponentClass::IsA(std::string_view shortName) const {
  for (const ComponentClass* c = this; c; c = c->base_) {
    if (c->name_ == shortName) return true;
  }
  return false;
}

// The nearest class wins, so a derived registration hides a base method of the same name. The
// pointer refers into that class's map.
const ComponentClass::Invoker* ComponentClass::FindMethod(std::string_view name) const {
  for (const ComponentClass* c = this; c; c = c->base_) {
    if (auto it = c->methods_.find(name); it != c->methods_.end()) return &it->second;
  }
  return nullptr;
}

ComponentClass& ComponentRegistry::Define(std::string name, std::string ns, ComponentClass::Factory factory,
                                          unsigned hooks, const ComponentClass* base, engine::SourceLocation where) {
  Classes& r = TheRegistry();
  // The name is copied here because the next call moves it into the table as the key.
  auto made = std::make_unique<ComponentClass>(name, std::move(ns), factory, hooks, base);
  ComponentClass& defined = *r.byName.Add(std::move(name), std::move(made), where);
  // Reached only when Add has not thrown, so a rejected duplicate leaves no entry in the ordered
  // list.
  r.all.push_back(&defined);
  return defined;
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) {
  const Classes& r = TheRegistry();
  // Short names resolve through the table; a full name such as "tessel::touch::Swipe" needs the
  // scan below.
  if (const auto* byShortName = r.byName.Find(name)) return byShortName->get();
  for (const ComponentClass* c : r.all) {
    if (c->Name() == name || c->FullName() == name) return c;
  }
  return nullptr;
}

const std::vector<const ComponentClass*>& ComponentRegistry::All() { return TheRegistry().all; }

namespace detail {
// For "[with T = a::{anonymous}::C; ...]" the type is "a::{anonymous}::C", the part before its
// last separator is "a::{anonymous}", and the result is "a". A text without "T = " or a type
// outside a namespace gives an empty string.
std::string NamespaceFromTypeName(std::string_view pretty) {
  // GCC: "... [with T = a::b::C; ...]", clang: "... [T = a::b::C]".
  size_t start = pretty.find("T = ");
  if (start == std::string_view::npos) return {};
  start += 4;
  size_t end = pretty.find_first_of(";]", start);
  std::string_view type = pretty.substr(start, end - start);
  size_t last = type.rfind("::");
  if (last == std::string_view::npos) return {};
  std::string ns;
  std::string_view rest = type.substr(0, last);
  while (!rest.empty()) {
    size_t sep = rest.find("::");
    std::string_view part = rest.substr(0, sep);
    // The two spellings are those of GCC and clang; dropping them keeps full names the same under
    // either compiler.
    if (part != "{anonymous}" && part != "(anonymous namespace)") {
      if (!ns.empty()) ns += "::";
      ns += part;
    }
    if (sep == std::string_view::npos) break;
    rest = rest.substr(sep + 2);
  }
  return ns;
}
}  // namespace detail

}  // namespace engine
