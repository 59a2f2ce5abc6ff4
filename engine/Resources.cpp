#include "engine/Resources.h"

#include "engine/World.h"

namespace engine {

Registry<TemplateBuilder>& Resources::Builders() {
  static Registry<TemplateBuilder> builders("resource template");
  return builders;
}

void Resources::Register(std::string path, TemplateBuilder builder, engine::SourceLocation where) {
  Builders().Add(std::move(path), std::move(builder), where);
}

bool Resources::Has(std::string_view path) { return Builders().Has(path); }

const TemplateBuilder* Resources::FindBuilder(std::string_view path) { return Builders().Find(path); }

GameObject* Resources::Load(std::string_view path) { return World::Current().LoadTemplate(path); }

}  // namespace engine
