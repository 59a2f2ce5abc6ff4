#include "core/PlayBgm.h"

namespace tessel::app::manager {

void PlayBgm::OnEnable() {
  NextFrameAction([this] {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(_Bgm, 1);
  });
}

void PlayBgm::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Bgm", _Bgm);
}

TESSEL_REGISTER(PlayBgm, {})

}  // namespace tessel::app::manager
