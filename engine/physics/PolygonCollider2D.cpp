#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/ShapeList.h"

#include <cmath>

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
  std::vector<Vector2> pentagon;
  for (int i = 0; i < 5; ++i) {
    float a = Mathf::PI / 2 + static_cast<float>(i) * 2 * Mathf::PI / 5;
    pentagon.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
  }
  paths_.push_back(std::move(pentagon));
}

const std::vector<Vector2>& PolygonCollider2D::Points() const { return GetPath(0); }

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(static_cast<size_t>(std::max(0, count)));
  GeometryChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
  static const std::vector<Vector2> kEmpty;
  if (index < 0 || index >= PathCount()) return kEmpty;
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0) return;
  if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = std::move(points);
  GeometryChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
  int n = 0;
  for (const auto& p : paths_) n += static_cast<int>(p.size());
  return n;
}

void PolygonCollider2D::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  auto paths = paths_;
  visitor.Field("m_Paths", paths);
  if (paths.size() != paths_.size() ||
      !std::equal(paths.begin(), paths.end(), paths_.begin(), [](const auto& a, const auto& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
      })) {
    paths_ = std::move(paths);
    GeometryChanged();
  }
}

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& shapes) const {
  std::vector<Vector2> mapped;
  for (const auto& path : paths_) {
    mapped.clear();
    for (Vector2 p : path) mapped.push_back(frame.Apply(p + Offset()));
    for (const auto& piece : ConvexDecomposition::Decompose(mapped, ShapeList::kMaxVertices)) {
      shapes.AddPolygon(piece.data(), static_cast<int>(piece.size()));
    }
  }
}

TESSEL_REGISTER(PolygonCollider2D)

}  // namespace engine
