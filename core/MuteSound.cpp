#include "core/MuteSound.h"

#include "core/SoundManager.h"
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
  engine::Sprite::Field(visitor, "_Sprite0", _Sprite[0]);
  engine::Sprite::Field(visitor, "_Sprite1", _Sprite[1]);
}

TESSEL_REGISTER(MuteSound, {})

}  // namespace tessel::app::manager
