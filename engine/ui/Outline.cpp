#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& mesh) {
  if (!IsActiveAndEnabled()) return;
  size_t count = mesh.Vertices().size();
  Vector2 d = EffectDistance();
  std::vector<UIVertex>& vertices = mesh.MutableVertices();
  vertices.reserve(count * 5);
  ApplyShadow(vertices, 0, count, d.x, d.y);
  ApplyShadow(vertices, 0, count, d.x, -d.y);
  ApplyShadow(vertices, 0, count, -d.x, d.y);
  ApplyShadow(vertices, 0, count, -d.x, -d.y);
  Finish(mesh, count, 4);
}

TESSEL_REGISTER(Outline)

}  // namespace engine
