#pragma once
// Drag2D: a drag that starts with a press on its object's own collider (the ray test). The start carries
// the world hit point (z 0); the drag positions and the end carry the pointer on the stage plane (the main
// camera's world point, z 0).

#include "core/touch/DragCycle.h"

namespace tessel::touch {

class Drag2D : public DragCycle {
  TESSEL_COMPONENT(Drag2D, DragCycle)

 protected:
  std::optional<engine::Vector3> StartPosition(const PointerSample& pointer) override;
  std::optional<engine::Vector3> Position(const PointerSample& pointer) override;
};

}  // namespace tessel::touch
