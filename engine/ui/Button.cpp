#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/Trace.h"
#include "engine/ObjectPath.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  if (Trace::Enabled()) Trace::Emit("ui", "click " + ObjectPath(*gameObject()));
  onClick_.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit() { Press(); }

void Button::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_OnClick", onClick_);
}

TESSEL_REGISTER(Button)

}  // namespace engine
