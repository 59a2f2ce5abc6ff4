#pragma once
// Drag2DLongTap: a drag that starts after the pointer has rested on its object's collider for
// _ThresholdSenconds of scaled game time. Its ray test sees only colliders on the object's own physics
// layer: others neither hit nor block. Sliding off the object before the drag starts cancels the hold until
// a new press on it (sliding back does not count); once started, the drag goes on wherever the pointer goes.
// The hold stands still while the time scale is 0. Every position is the pointer on the stage plane (the
// main camera's world point, z 0).

#include "core/touch/DragRecognizer.h"

namespace tessel::touch {

class Drag2DLongTap : public DragRecognizer {
  TESSEL_COMPONENT(Drag2DLongTap, DragRecognizer)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  float _ThresholdSenconds = 1;  // scaled seconds of resting on the object before the drag starts

 protected:
  void Sample(const PointerSample& pointer) override;

 private:
  bool OnObject(const PointerSample& pointer) const;

  double time = 0;      // scaled seconds of the press that began the live hold; 0 when none is live
  bool isDrag = false;  // the drag of the live hold has started
};

}  // namespace tessel::touch
