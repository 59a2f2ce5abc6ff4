#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeList.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

void CircleCollider2D::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Property("m_Radius", radius_, this, &CircleCollider2D::SetRadius);
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& shapes) const {
  shapes.AddCircle(frame.Apply(Offset()), std::fabs(radius_) * frame.RadiusScale());
}

TESSEL_REGISTER(CircleCollider2D)

}  // namespace engine
