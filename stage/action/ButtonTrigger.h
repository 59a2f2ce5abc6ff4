#pragma once
// ButtonTrigger: a pointer-event trigger whose pointer-down calls run only while its button is enabled and
// interactable; a press on a locked button is dropped, and its later release runs only the pointer-up
// calls. Every other event reaches the trigger's lists unchanged.

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"

namespace tessel::app::action {

class ButtonTrigger : public engine::EventTrigger {
  TESSEL_COMPONENT(ButtonTrigger, engine::EventTrigger)

 public:
  void OnPointerDown(engine::PointerEventData& data) override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Button> _Btn;  // none: the button of this object, taken at the first press
};

}  // namespace tessel::app::action
