#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/ShapeList.h"

#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
  size_ = size;
  GeometryChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  GeometryChanged();
}

void CapsuleCollider2D::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  Vector2 size = size_;
  visitor.Field("m_Size", size);
  auto direction = direction_;
  visitor.Field("m_Direction", direction);
  if (!(size == size_)) SetSize(size);
  if (direction != direction_) SetDirection(direction);
}

void CapsuleCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& shapes) const {
  // Built in the scaled local space, then turned and placed by the frame's rigid part.
  Vector2 scale = frame.AbsScale();
  Vector2 size{std::fabs(size_.x) * scale.x, std::fabs(size_.y) * scale.y};
  Vector2 center{Offset().x * frame.scale.x, Offset().y * frame.scale.y};
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float radius = (vertical ? size.x : size.y) * 0.5f;
  float half = (vertical ? size.y : size.x) * 0.5f - radius;
  if (half <= 1e-4f) {
    shapes.AddCircle(frame.ApplyRigid(center), radius);
    return;
  }
  Vector2 axis = vertical ? Vector2{0, half} : Vector2{half, 0};
  Vector2 side = vertical ? Vector2{radius, 0} : Vector2{0, radius};
  shapes.AddCircle(frame.ApplyRigid(center + axis), radius);
  shapes.AddCircle(frame.ApplyRigid(center - axis), radius);
  Vector2 corners[4] = {
      frame.ApplyRigid(center - axis - side),
      frame.ApplyRigid(center - axis + side),
      frame.ApplyRigid(center + axis + side),
      frame.ApplyRigid(center + axis - side),
  };
  shapes.AddPolygon(corners, 4);
}

TESSEL_REGISTER(CapsuleCollider2D)

}  // namespace engine
