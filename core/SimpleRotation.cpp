#include "core/SimpleRotation.h"

#include "engine/Transform.h"

namespace tessel::app::presenter {

void SimpleRotation::Update() { transform()->Rotate(speed_); }

void SimpleRotation::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Speed", speed_);
}

TESSEL_REGISTER(SimpleRotation)

}  // namespace tessel::app::presenter
