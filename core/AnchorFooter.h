#pragma once
// AnchorFooter: places its footer panel above the bottom edge on its first frame, scaled by the density
// and, on a tall screen, lifted by the bottom safe-area margin. A 640 x 960 screen keeps the editor's place.

#include "engine/MonoBehaviour.h"

namespace tessel::utility::adjuster {

class AnchorFooter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(AnchorFooter, engine::MonoBehaviour)

 public:
  // The anchored y it sets on this screen.
  float FooterY() const;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  float OffsetY = 250;  // the offset from the bottom before it is multiplied by the density
};

}  // namespace tessel::utility::adjuster
