#include "core/ButtonChildImage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tessel::core::ui {

void ButtonChildImage::Awake() {
  engine::Transform* parent = transform()->Parent();
  _Button = parent ? parent->gameObject()->GetComponentInParent<engine::Button>(true) : nullptr;
  if (!_Button) {
    engine::Destroy(this);
    return;
  }
  _Image = GetComponent<engine::Image>();
}

void ButtonChildImage::Start() {
  if (!_Button) return;
  if (_Button->Interactable()) {
    WatchForDisable();
  } else {
    SetAlpha(DisabledAlpha());
    WatchForEnable();
  }
}

float ButtonChildImage::DisabledAlpha() const {
  return DisableAlpha >= 0 ? DisableAlpha : _Button->Colors().disabledColor.a;
}

void ButtonChildImage::SetAlpha(float alpha) {
  if (!_Image) return;
  engine::Color color = _Image->GetColor();
  color.a = alpha;
  _Image->SetColor(color);
}

void ButtonChildImage::WatchForDisable() {
  _Update = [this] {
    if (!_Button || _Button->Interactable()) return;
    SetAlpha(DisabledAlpha());
    WatchForEnable();
  };
}

void ButtonChildImage::WatchForEnable() {
  _Update = [this] {
    if (!_Button || !_Button->Interactable()) return;
    SetAlpha(1);
    WatchForDisable();
  };
}

void ButtonChildImage::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("DisableAlpha", DisableAlpha);
}

TESSEL_REGISTER(ButtonChildImage)

}  // namespace tessel::core::ui
