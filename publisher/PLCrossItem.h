#pragma once
// PLCrossItem: one icon of the cross-promotion panel: its slot and the links of the app it promotes, filled
// in by AllCrossCom. A tap opens the store page and reports the click.

#include "engine/Engine.h"

#include <string>

class PLCrossItem : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PLCrossItem, engine::MonoBehaviour)

 public:
  // The icon button: the store page, the click tracker and the click events.
  void OnCrossClick();

  void VisitFields(engine::FieldVisitor& visitor) override;

  // The slot, 0 to 3.
  int TagIndex = 0;
  // The store page.
  std::string downloadURL;
  // The impression tracker.
  std::string showAdjustURL;
  // The click tracker.
  std::string clickAjustURL;
};
