#pragma once
// Resources: templates by path ("Pelago/PopupView", "Hint/Stage{0}"), each made by a registered builder
// the first time it is loaded in a world. A template is never active; Instantiate makes live copies.

#include "engine/SourceLocation.h"
#include "engine/Registry.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Builds a template's root object (with GameObject::Create) and returns it.
using TemplateBuilder = std::function<GameObject*()>;

class Resources {
 public:
  // Throws RegistryError when the path is registered already.
  static void Register(std::string path, TemplateBuilder builder,
                       engine::SourceLocation where = engine::SourceLocation::Current());
  static bool Has(std::string_view path);
  // The template, or null when no builder has that path.
  static GameObject* Load(std::string_view path);
  template <class T>
  static T* Load(std::string_view path);

  static const TemplateBuilder* FindBuilder(std::string_view path);
  // The table itself (scoped registrations of tests: engine::ScopedRegistration).
  static Registry<TemplateBuilder>& Builders();
};

// Registers a template from a static initialiser; a duplicated path stops the program at startup.
struct TemplateRegistration {
  TemplateRegistration(std::string path, TemplateBuilder builder,
                       engine::SourceLocation where = engine::SourceLocation::Current()) {
    RegisterAtStartup([&] { Resources::Register(std::move(path), std::move(builder), where); });
  }
};

}  // namespace engine

#include "engine/GameObject.h"

template <class T>
T* engine::Resources::Load(std::string_view path) {
  GameObject* go = Load(path);
  return go ? go->GetComponent<T>() : nullptr;
}
