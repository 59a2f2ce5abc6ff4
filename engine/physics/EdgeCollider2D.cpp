#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeList.h"

#include <algorithm>
#include <cmath>

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = std::max(0.0f, radius);
  GeometryChanged();
}

void EdgeCollider2D::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  auto points = points_;
  visitor.Field("m_Points", points);
  float radius = edgeRadius_;
  visitor.Field("m_EdgeRadius", radius);
  if (points.size() != points_.size() || !std::equal(points.begin(), points.end(), points_.begin())) {
    SetPoints(std::move(points));
  }
  if (radius != edgeRadius_) SetEdgeRadius(radius);
}

void EdgeCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& shapes) const {
  float radius = edgeRadius_ * frame.RadiusScale();
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    shapes.AddEdge(frame.Apply(points_[i] + Offset()), frame.Apply(points_[i + 1] + Offset()), radius);
  }
}

TESSEL_REGISTER(EdgeCollider2D)

}  // namespace engine
