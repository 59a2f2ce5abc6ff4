#pragma once
// Registry<Entry>: the one registry type behind every table of named things the game registers (component
// classes, scenes, resource templates, script commands, native stand-ins, configuration keys). A name is
// registered once: a second registration throws RegistryError naming the name and both places
// ("file:line"), instead of one silently replacing the other. Registrations made from static initialisers go
// through RegisterAtStartup, which turns that error into a message on standard error and an abort, so a
// duplicated name stops every program that links both.
//
//   engine::Registry<Builder>& Builders() { static engine::Registry<Builder> r("scene"); return r; }
//   Builders().Add("Init", &BuildInit);                    // where: the caller's file and line
//   ScopedRegistration s(Builders(), "Probe", builder);    // tests: gone when `s` is

#include <map>
#include "engine/SourceLocation.h"
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A name registered twice, or a registration the table refuses.
class RegistryError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// "file:line" of a registration.
std::string WhereText(const engine::SourceLocation& where);

// Prints the error of `register` (a RegistryError) and aborts; otherwise returns what it returns.
[[noreturn]] void AbortOnRegistryError(const RegistryError& error);
template <class F>
decltype(auto) RegisterAtStartup(F&& registerNow) {
  try {
    return registerNow();
  } catch (const RegistryError& e) {
    AbortOnRegistryError(e);
  }
}

template <class Entry>
class Registry {
 public:
  // `kind` names the table in errors ("component class", "scene").
  explicit Registry(std::string kind) : kind_(std::move(kind)) {}
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // Registers `entry` under `name`; throws RegistryError when the name is taken. Entries keep their address
  // until removed.
  Entry& Add(std::string name, Entry entry, engine::SourceLocation where = engine::SourceLocation::Current()) {
    return Add(std::move(name), std::move(entry), WhereText(where));
  }
  Entry& Add(std::string name, Entry entry, std::string where) {
    if (auto it = items_.find(name); it != items_.end()) {
      throw RegistryError(kind_ + " \"" + name + "\" is registered twice: at " + it->second.where + " and at " +
                          where);
    }
    auto [it, inserted] = items_.emplace(std::move(name), Item{std::move(entry), std::move(where)});
    return it->second.entry;
  }
  // Forgets `name` (scoped registrations of tests); false when it was not registered.
  bool Remove(std::string_view name) {
    auto it = items_.find(name);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }

  const Entry* Find(std::string_view name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : &it->second.entry;
  }
  Entry* Find(std::string_view name) {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : &it->second.entry;
  }
  bool Has(std::string_view name) const { return items_.contains(name); }
  // "file:line" of the registration; empty when unknown.
  std::string Where(std::string_view name) const {
    auto it = items_.find(name);
    return it == items_.end() ? std::string() : it->second.where;
  }
  // Every name, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, item] : items_) names.push_back(name);
    return names;
  }
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& [name, item] : items_) f(name, item.entry);
  }
  const std::string& Kind() const { return kind_; }

 private:
  struct Item {
    Entry entry;
    std::string where;
  };
  std::string kind_;
  std::map<std::string, Item, std::less<>> items_;
};

// A registration that ends with its scope (tests): registers at construction, removes at destruction.
template <class Entry>
class ScopedRegistration {
 public:
  ScopedRegistration(Registry<Entry>& registry, std::string name, Entry entry,
                     engine::SourceLocation where = engine::SourceLocation::Current())
      : registry_(registry), name_(name) {
    registry_.Add(std::move(name), std::move(entry), where);
  }
  ~ScopedRegistration() { registry_.Remove(name_); }
  ScopedRegistration(const ScopedRegistration&) = delete;
  ScopedRegistration& operator=(const ScopedRegistration&) = delete;

 private:
  Registry<Entry>& registry_;
  std::string name_;
};

}  // namespace engine
