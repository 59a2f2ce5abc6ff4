#pragma once
// DragPerspective: a drag that starts with any press on the screen. Every position is the world point under
// the pointer _CameraDistance in front of the main camera. Without a main camera no drag starts.

#include "core/touch/DragCycle.h"

namespace tessel::touch {

class DragPerspective : public DragCycle {
  TESSEL_COMPONENT(DragPerspective, DragCycle)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  float _CameraDistance = 10;  // world units in front of the camera

 protected:
  std::optional<engine::Vector3> StartPosition(const PointerSample& pointer) override { return Position(pointer); }
  std::optional<engine::Vector3> Position(const PointerSample& pointer) override;
};

}  // namespace tessel::touch
