#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::GetBounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
  if (!mesh || mesh->Vertices().empty()) return Renderer::GetBounds();
  Bounds b{transform()->TransformPoint(mesh->Vertices().front()), {}};
  for (const Vector3& v : mesh->Vertices()) b.Encapsulate(transform()->TransformPoint(v));
  return b;
}

TESSEL_REGISTER(MeshRenderer)

}  // namespace engine
