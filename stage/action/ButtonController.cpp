/*
 * Copies the stage's control lock onto a button by polling it every frame. Start finds both ends
 * once, and Update does nothing if either is missing.
 */
#include "stage/action/ButtonController.h"

#include "stage/action/StageLookup.h"

namespace tessel::app::action {

void ButtonController::Start() {
  button_ = GetComponent<engine::Button>();
  stage_ = FindTaggedStage();
  if (!button_ || !stage_) {
    engine::Log::Errorf("ButtonController on {}: {}", gameObject()->Name(),
                        button_ ? "no stage controller tagged \"Stage\"" : "no button");
  }
}

void ButtonController::Update() {
  if (!button_ || !stage_) return;
  const bool locked = stage_->IsDisableControl();
  // Writes only on a mismatch, so an unchanged lock costs no setter call.
  if (button_->Interactable() && locked) {
    button_->SetInteractable(false);
  } else if (!button_->Interactable() && !locked) {
    button_->SetInteractable(true);
  }
}

TESSEL_REGISTER(ButtonController)

}  // namespace tessel::app::action
