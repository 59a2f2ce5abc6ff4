#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::SetEffectColor(Color color) {
  effectColor_ = color;
  MarkDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  effectDistance_ = distance;
  MarkDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
  useGraphicAlpha_ = use;
  MarkDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& vertices, size_t start, size_t end, float x, float y) const {
  for (size_t i = start; i < end; ++i) {
    UIVertex v = vertices[i];
    v.position.x += x;
    v.position.y += y;
    Color c = effectColor_;
    if (useGraphicAlpha_) c.a *= v.color.a;
    v.color = c;
    vertices.push_back(v);
  }
}

void Shadow::Finish(VertexHelper& mesh, size_t originals, int copies) {
  // Copies draw first, so they go before the originals; each copy keeps the originals' triangles.
  std::vector<UIVertex>& vertices = mesh.MutableVertices();
  std::vector<UIVertex> ordered(vertices.begin() + static_cast<long>(originals), vertices.end());
  ordered.insert(ordered.end(), vertices.begin(), vertices.begin() + static_cast<long>(originals));
  vertices = std::move(ordered);
  std::vector<int>& indices = mesh.MutableIndices();
  std::vector<int> base = indices;
  indices.clear();
  for (int k = 0; k <= copies; ++k) {
    for (int i : base) indices.push_back(i + k * static_cast<int>(originals));
  }
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
  if (!IsActiveAndEnabled()) return;
  size_t count = mesh.Vertices().size();
  ApplyShadow(mesh.MutableVertices(), 0, count, effectDistance_.x, effectDistance_.y);
  Finish(mesh, count, 1);
}

void Shadow::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_EffectColor", effectColor_);
  visitor.Field("m_EffectDistance", effectDistance_);
  visitor.Field("m_UseGraphicAlpha", useGraphicAlpha_);
}

TESSEL_REGISTER(Shadow)

}  // namespace engine
