#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(const Sprite* sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  SetAllDirty();
}

void Image::SetOverrideSprite(const Sprite* sprite) {
  override_ = sprite;
  SetAllDirty();
}

void Image::SetType(Type type) {
  type_ = type;
  SetAllDirty();
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = Mathf::Clamp01(amount);
  SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
  const Sprite* sprite = OverrideSprite();
  float spritePpu = sprite ? sprite->PixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
  float reference = 100;
  if (Canvas* canvas = GetCanvas()) reference = canvas->ReferencePixelsPerUnit();
  return reference > 0 ? spritePpu / reference : 1;
}

void Image::SetNativeSize() {
  const Sprite* sprite = OverrideSprite();
  RectTransform* rt = GetRectTransform();
  if (!sprite || !rt) return;
  float ppu = PixelsPerUnit();
  Rect r = sprite->GetRect();
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta({r.width / ppu, r.height / ppu});
}

float Image::PreferredWidth() const {
  const Sprite* sprite = OverrideSprite();
  return sprite ? sprite->GetRect().width / PixelsPerUnit() : 0;
}

float Image::PreferredHeight() const {
  const Sprite* sprite = OverrideSprite();
  return sprite ? sprite->GetRect().height / PixelsPerUnit() : 0;
}

void Image::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  Sprite::Field(visitor, "m_Sprite", sprite_);
  visitor.Field("m_Type", type_);
  visitor.Field("m_FillMethod", fillMethod_);
  visitor.Field("m_FillAmount", fillAmount_);
  visitor.Field("m_FillClockwise", fillClockwise_);
  visitor.Field("m_FillOrigin", fillOrigin_);
  visitor.Field("m_PreserveAspect", preserveAspect_);
}

TESSEL_REGISTER(Image)

}  // namespace engine
