#pragma once
// Drag2DNoCollider: a drag that starts with any press on the screen. Every position is the main camera's
// world point for the pointer at depth 0, all three coordinates kept (for an orthographic camera, the point
// under the finger at the camera's own depth). Without a main camera no drag starts.

#include "core/touch/DragCycle.h"

namespace tessel::touch {

class Drag2DNoCollider : public DragCycle {
  TESSEL_COMPONENT(Drag2DNoCollider, DragCycle)

 protected:
  std::optional<engine::Vector3> StartPosition(const PointerSample& pointer) override { return Position(pointer); }
  std::optional<engine::Vector3> Position(const PointerSample& pointer) override;
};

}  // namespace tessel::touch
