#include "core/SoundManager.h"

#include "core/SaveManager.h"
#include "core/Utility.h"
#include "engine/ComponentClass.h"
#include "engine/Log.h"
#include "platform/SettingsStore.h"

namespace tessel::app::manager {

void SoundManager::RandomSe::VisitFields(engine::FieldVisitor& visitor) {
  visitor.Field("Se", Se);
  visitor.Field("Count", Count);
}

SoundManager* SoundManager::Instance() { return dynamic_cast<SoundManager*>(core::SoundSystem::Instance()); }

void SoundManager::Awake() {
  Super::Awake();
  if (IsDuplicate()) return;
  if (SaveManager* save = SaveManager::Instance()) {
    SetSoundSetting(save->Config().IsSe, save->Config().IsBgm);
  } else {
    // Without save data the switches keep their defaults (both on).
    engine::Log::Warning("SoundManager: no save manager has loaded; sound switches left on");
    SetSoundSetting(true, true);
  }
  mute_ = platform::SettingsStore::Instance().GetInt(KeyMute, 0) != 0;
  core::SoundSystem::SoundMute(mute_);
}

void SoundManager::PlayBgm(Bgm id, float time) { core::SoundSystem::PlayBgm(static_cast<int>(id), time); }

int SoundManager::PlaySe(Se id) { return core::SoundSystem::PlaySe(ConvertRandom(id)); }

void SoundManager::StopSe(Se id, int index) { core::SoundSystem::StopSe(static_cast<int>(id), index); }

bool SoundManager::IsPlayingSe(Se id, int index) const {
  return core::SoundSystem::IsPlayingSe(static_cast<int>(id), index);
}

void SoundManager::StopBgm(Bgm id, float time) {
  if (id != Bgm::None && static_cast<int>(id) == PlayingBgm()) core::SoundSystem::StopBgm(-1, time);
}

void SoundManager::SoundMute() {
  mute_ = !mute_;
  platform::SettingsStore& store = platform::SettingsStore::Instance();
  store.SetInt(KeyMute, mute_ ? 1 : 0);
  store.Save();
  core::SoundSystem::SoundMute(mute_);
}

int SoundManager::ConvertRandom(Se id) const {
  for (const RandomSe& entry : _Random) {
    if (entry.Se == id) return static_cast<int>(id) + utility::Utility::GetRandom(std::max(entry.Count, 0));
  }
  return static_cast<int>(id);
}

void SoundManager::UpdateBgm() { Super::UpdateBgm(); }

void SoundManager::UpdateSe() { Super::UpdateSe(); }

void SoundManager::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Random", _Random);
}

TESSEL_REGISTER(SoundManager, {})

}  // namespace tessel::app::manager
