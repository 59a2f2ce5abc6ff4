#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::GetMesh() {
  if (!owns_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    owns_ = true;
  }
  return mesh_.get();
}

void MeshFilter::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  std::string name = mesh_ && !owns_ ? mesh_->Name() : std::string();
  std::string before = name;
  visitor.Field("m_Mesh", name);
  if (name != before) SetSharedMesh(name.empty() ? nullptr : Mesh::Shared(name));
}

TESSEL_REGISTER(MeshFilter)

}  // namespace engine
