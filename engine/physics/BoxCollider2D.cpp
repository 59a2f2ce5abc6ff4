#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  GeometryChanged();
}

void BoxCollider2D::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  Vector2 size = size_;
  visitor.Field("m_Size", size);
  if (!(size == size_)) SetSize(size);
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& shapes) const {
  shapes.AddBox(frame, Offset(), size_);
}

TESSEL_REGISTER(BoxCollider2D)

}  // namespace engine
