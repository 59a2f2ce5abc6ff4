#pragma once
// ImageSetter: shows the sprite of the device language on its object's image.

#include "engine/MonoBehaviour.h"

namespace engine {
class Sprite;
}

namespace tessel::utility {

class ImageSetter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ImageSetter, engine::MonoBehaviour)

 public:
  // The sprite for the device language.
  const engine::Sprite* SpriteForDevice() const;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  const engine::Sprite* _Sprite_ja = nullptr;
  const engine::Sprite* _Sprite_en = nullptr;
  const engine::Sprite* _Sprite_cn = nullptr;
  const engine::Sprite* _Sprite_tw = nullptr;
  const engine::Sprite* _Sprite_fr = nullptr;
  const engine::Sprite* _Sprite_kr = nullptr;
};

}  // namespace tessel::utility
