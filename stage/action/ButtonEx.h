#pragma once
// ButtonEx: turns a held button into a call made every frame. While a finger is on the button (pressed
// there, or slid onto it) and the button on this object is enabled and interactable, `onClick` runs once
// a frame; lifting the finger or sliding it off stops the calls. The button's own click never runs it.

#include "engine/Engine.h"
#include "engine/UIEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace tessel::app::action {

class ButtonEx : public engine::MonoBehaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
  TESSEL_COMPONENT(ButtonEx, engine::MonoBehaviour)

 public:
  void OnPointerDown(engine::PointerEventData&) override { _IsOn = true; }
  void OnPointerEnter(engine::PointerEventData&) override { _IsOn = true; }
  void OnPointerUp(engine::PointerEventData&) override { _IsOn = false; }
  void OnPointerExit(engine::PointerEventData&) override { _IsOn = false; }

  // Takes the button of this object and starts the per-frame calls.
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::UIEvent<> onClick;  // the calls made each frame while held
  bool _IsOn = false;          // a finger is on the button

 private:
  engine::Ref<engine::Button> button_;
};

}  // namespace tessel::app::action
