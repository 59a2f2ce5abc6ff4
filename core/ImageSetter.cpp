#include "core/ImageSetter.h"

#include "core/TextSetter.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace tessel::utility {

const engine::Sprite* ImageSetter::SpriteForDevice() const {
  using Language = app::presenter::TextSetter::Language;
  switch (app::presenter::TextSetter::DeviceLanguage()) {
    case Language::Japanese: return _Sprite_ja;
    case Language::Chinese: return _Sprite_cn;
    case Language::Formosan: return _Sprite_tw;
    case Language::French: return _Sprite_fr;
    case Language::Korean: return _Sprite_kr;
    case Language::English: break;
  }
  return _Sprite_en;
}

void ImageSetter::Awake() {
  if (auto* image = GetComponent<engine::Image>()) image->SetSprite(SpriteForDevice());
}

void ImageSetter::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  engine::Sprite::Field(visitor, "_Sprite_ja", _Sprite_ja);
  engine::Sprite::Field(visitor, "_Sprite_en", _Sprite_en);
  engine::Sprite::Field(visitor, "_Sprite_cn", _Sprite_cn);
  engine::Sprite::Field(visitor, "_Sprite_tw", _Sprite_tw);
  engine::Sprite::Field(visitor, "_Sprite_fr", _Sprite_fr);
  engine::Sprite::Field(visitor, "_Sprite_kr", _Sprite_kr);
}

TESSEL_REGISTER(ImageSetter, {})

}  // namespace tessel::utility
