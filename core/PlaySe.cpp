#include "core/PlaySe.h"

namespace tessel::app::manager {

void PlaySe::Play() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(_Se);
}

void PlaySe::Start() {
  if (_IsAutoPlay) Play();
}

void PlaySe::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Se", _Se);
  visitor.Field("_IsAutoPlay", _IsAutoPlay);
}

TESSEL_REGISTER(PlaySe, { c.Method("Play", &PlaySe::Play); })

}  // namespace tessel::app::manager
