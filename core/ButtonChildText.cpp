#include "core/ButtonChildText.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace tessel::core::ui {

void ButtonChildText::Start() {
  engine::Transform* parent = transform()->Parent();
  _Button = parent ? parent->gameObject()->GetComponentInParent<engine::Button>(true) : nullptr;
  if (!_Button && !_CanvasGroup) {
    engine::Destroy(this);
    return;
  }
  _Text = GetComponent<engine::Text>();
  _Outline = GetComponent<engine::Outline>();
  if (IsInteractable()) {
    WatchForDisable();
  } else {
    ShowEnabled(false);
    WatchForEnable();
  }
}

bool ButtonChildText::IsInteractable() const {
  if (_CanvasGroup) return _CanvasGroup->Interactable();
  return _Button && _Button->Interactable();
}

void ButtonChildText::ShowEnabled(bool enabled) {
  if (_Text) {
    engine::Color color = _Text->GetColor();
    // Without a button there is no disabled colour of its own: the default button's is taken.
    color.a = enabled ? 1.0f : (_Button ? _Button->Colors() : engine::ColorBlock{}).disabledColor.a;
    _Text->SetColor(color);
  }
  if (_Outline) _Outline->SetEnabled(enabled);
}

void ButtonChildText::WatchForDisable() {
  _Update = [this] {
    if (IsInteractable()) return;
    ShowEnabled(false);
    WatchForEnable();
  };
}

void ButtonChildText::WatchForEnable() {
  _Update = [this] {
    if (!IsInteractable()) return;
    ShowEnabled(true);
    WatchForDisable();
  };
}

void ButtonChildText::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_CanvasGroup", _CanvasGroup);
}

TESSEL_REGISTER(ButtonChildText)

}  // namespace tessel::core::ui
