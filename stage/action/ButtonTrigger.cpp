/*
 * Filters presses by the state of a button before the base trigger sees them.
 */
#include "stage/action/ButtonTrigger.h"

namespace tessel::app::action {

void ButtonTrigger::OnPointerDown(engine::PointerEventData& data) {
  // A button assigned beforehand wins; with none found, the press is dropped.
  if (!_Btn) _Btn = GetComponent<engine::Button>();
  if (_Btn && _Btn->Enabled() && _Btn->IsInteractable()) Super::OnPointerDown(data);
}

void ButtonTrigger::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Btn", _Btn);
}

TESSEL_REGISTER(ButtonTrigger)

}  // namespace tessel::app::action
