#include "engine/render/Renderer.h"

#include "engine/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

int Renderer::SortingLayerID() const { return SortingLayer::NameToID(sortingLayerName_); }

void Renderer::SetSortingLayerID(int id) {
  std::string name = SortingLayer::IDToName(id);
  sortingLayerName_ = name.empty() ? "Default" : name;
}

Material* Renderer::GetMaterial() {
  if (!ownsMaterial_) {
    auto copy = std::make_shared<Material>(sharedMaterial_ ? *sharedMaterial_ : Material("Default"));
    copy->SetName(copy->Name() + " (Instance)");
    sharedMaterial_ = std::move(copy);
    ownsMaterial_ = true;
  }
  return sharedMaterial_.get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_ = false;
}

Bounds Renderer::GetBounds() const { return Bounds{transform()->Position(), {}}; }

void Renderer::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Property("m_Enabled", Enabled(), this, &Renderer::SetEnabled);
  visitor.Field("m_SortingLayerName", sortingLayerName_);
  visitor.Field("m_SortingOrder", sortingOrder_);
  // A copy draws with the same shared material; its own copy is made when it asks for one.
  std::string material = sharedMaterial_ && !ownsMaterial_ ? sharedMaterial_->Name() : std::string();
  std::string before = material;
  visitor.Field("m_Material", material);
  if (material != before) SetSharedMaterial(material.empty() ? nullptr : Material::Shared(material));
}

TESSEL_REGISTER(Renderer)

}  // namespace engine
