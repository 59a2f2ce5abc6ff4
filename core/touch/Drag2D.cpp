#include "core/touch/Drag2D.h"

namespace tessel::touch {

std::optional<engine::Vector3> Drag2D::StartPosition(const PointerSample& pointer) {
  return TouchInput::HitPoint(*gameObject(), pointer.position, TouchInput::RaycastLayers());
}

std::optional<engine::Vector3> Drag2D::Position(const PointerSample& pointer) {
  return TouchInput::StagePoint(pointer.position);
}

TESSEL_REGISTER(Drag2D, "tessel::touch")

}  // namespace tessel::touch
