#pragma once
// Button: a selectable that runs its onClick listeners when clicked: by a pointer released over it (the
// press and release on the same button), by a submit, or from code with Press(). A button that is not
// interactable (its own flag or a canvas group above), disabled or inactive does nothing. Each click is
// traced as `ui click <object path>`.

#include "engine/ui/Selectable.h"
#include "engine/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  TESSEL_COMPONENT(Button, Selectable)

 public:
  using ButtonClickedEvent = UIEvent<>;

  ButtonClickedEvent& onClick() { return onClick_; }

  // A click from code, gated like a pointer click; true when the listeners ran.
  bool Press();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  ButtonClickedEvent onClick_;
};

}  // namespace engine
