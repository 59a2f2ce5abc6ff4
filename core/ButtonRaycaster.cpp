#include "core/ButtonRaycaster.h"

#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"

namespace tessel::core::ui {

void ButtonRaycaster::SetTargetButton(engine::Button* button) { targetButton_.Reset(button); }

template <class Handler, class F>
void ButtonRaycaster::Forward(F&& call) {
  engine::Button* target = targetButton_.Get();
  // Forwarding to its own object would come straight back here.
  if (!target || target->gameObject() == gameObject()) return;
  engine::ExecuteEvents::Execute<Handler>(target->gameObject(), std::forward<F>(call));
}

void ButtonRaycaster::OnPointerDown(engine::PointerEventData& data) {
  Forward<engine::IPointerDownHandler>([&](engine::IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void ButtonRaycaster::OnPointerUp(engine::PointerEventData& data) {
  Forward<engine::IPointerUpHandler>([&](engine::IPointerUpHandler& h) { h.OnPointerUp(data); });
}

void ButtonRaycaster::OnPointerClick(engine::PointerEventData& data) {
  Forward<engine::IPointerClickHandler>([&](engine::IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void ButtonRaycaster::OnPointerEnter(engine::PointerEventData& data) {
  Forward<engine::IPointerEnterHandler>([&](engine::IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void ButtonRaycaster::OnPointerExit(engine::PointerEventData& data) {
  Forward<engine::IPointerExitHandler>([&](engine::IPointerExitHandler& h) { h.OnPointerExit(data); });
}

void ButtonRaycaster::OnSelect(engine::PointerEventData* data) {
  Forward<engine::ISelectHandler>([&](engine::ISelectHandler& h) { h.OnSelect(data); });
}

void ButtonRaycaster::OnDeselect(engine::PointerEventData* data) {
  Forward<engine::IDeselectHandler>([&](engine::IDeselectHandler& h) { h.OnDeselect(data); });
}

void ButtonRaycaster::OnSubmit() {
  Forward<engine::ISubmitHandler>([](engine::ISubmitHandler& h) { h.OnSubmit(); });
}

void ButtonRaycaster::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("TargetButton", targetButton_);
}

TESSEL_REGISTER(ButtonRaycaster)

}  // namespace tessel::core::ui
