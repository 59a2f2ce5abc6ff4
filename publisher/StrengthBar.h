#pragma once
// StrengthBar: the heart HUD element: the count out of the limit and the countdown to the next heart; a tap
// opens the more-hearts dialog.

#include "engine/Engine.h"
#include "engine/ui/Text.h"

class StrengthBar : public engine::MonoBehaviour {
  TESSEL_COMPONENT(StrengthBar, engine::MonoBehaviour)

 public:
  // Bound to the HUD element.
  void OnStrengthBarClick();

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Text> strengthValue;  // "{count}/{limit}"
  engine::Ref<engine::Text> lastTimeText;   // the countdown
};
