#include "core/MuteSound.h"

#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tessel::app::manager {

void MuteSound::Start() {
  Refresh();
  if (auto* button = GetComponent<engine::Button>()) {
    listener_ = button->onClick().AddListener([this] {
      if (SoundManager* sound = SoundManager::Instance()) sound->SoundMute();
      Refresh();
    });
  }
}

void MuteSound::OnDestroy() {
  if (auto* button = GetComponent<engine::Button>(); button && listener_ != 0) button->onClick().RemoveListener(listener_);
}

void MuteSound::Refresh() {
  engine::Transform* child = transform()->Find("Image");
  auto* image = child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  SoundManager* sound = SoundManager::Instance();
  image->SetSprite(_Sprite[sound && sound->Mute() ? 1 : 0]);
}

void MuteSound::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  // One array field of two entries; a scene that lists fewer leaves the rest empty.
  std::size_t count = visitor.BeginList("_Sprite", _Sprite.size());
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Sprite* sprite = i < _Sprite.size() ? _Sprite[i] : nullptr;
    engine::Sprite::Field(visitor, "", sprite);
    if (i < _Sprite.size()) _Sprite[i] = sprite;
  }
  for (std::size_t i = count; i < _Sprite.size(); ++i) _Sprite[i] = nullptr;
  visitor.EndList();
}

TESSEL_REGISTER(MuteSound, {})

}  // namespace tessel::app::manager
