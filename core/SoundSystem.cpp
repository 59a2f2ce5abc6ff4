#include "core/SoundSystem.h"

#include "engine/ComponentClass.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace tessel::core {
namespace {

// The Clear music, the only one that does not loop.
constexpr std::size_t kNotLoopingBgm = 3;

}  // namespace

void SoundSystem::SoundPool::VisitFields(engine::FieldVisitor& visitor) {
  std::string name = Clip ? Clip->Name() : std::string();
  const std::string before = name;
  visitor.Field("Clip", name);
  if (name != before) Clip = engine::AudioClip::Get(name);
  visitor.Field("Num", Num);
}

void SoundSystem::Awake() {
  if (DestroyIfDuplicate()) {
    duplicate_ = true;
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  _BgmData = {};
  _Bgm.clear();
  _Se.clear();

  engine::GameObject* bgm = engine::GameObject::Create("Bgm", transform());
  for (std::size_t i = 0; i < _PoolBgm.size(); ++i) {
    const SoundPool& row = _PoolBgm[i];
    if (!row.Clip) engine::Log::Warningf("SoundSystem: music {} has no clip", i);
    auto& sources = _Bgm.emplace_back();
    for (int n = 0; n < row.Num; ++n) {
      auto* source = bgm->AddComponent<engine::AudioSource>();
      source->SetClip(row.Clip);
      source->SetPlayOnAwake(false);
      source->SetLoop(i != kNotLoopingBgm);
      sources.emplace_back(source);
    }
  }
  engine::GameObject* se = engine::GameObject::Create("Se", transform());
  for (const SoundPool& row : _PoolSe) {
    auto& sources = _Se.emplace_back();
    if (!row.Clip) continue;
    for (int n = 0; n < row.Num; ++n) {
      auto* source = se->AddComponent<engine::AudioSource>();
      source->SetClip(row.Clip);
      source->SetPlayOnAwake(false);
      source->SetLoop(false);
      sources.emplace_back(source);
    }
  }
}

void SoundSystem::PlayBgm(int bgm, float time) {
  if (bgm == InvalidId || bgm == _PlayingBgmId) return;
  if (bgm < 0 || static_cast<std::size_t>(bgm) >= _Bgm.size() || _Bgm[static_cast<std::size_t>(bgm)].empty()) {
    engine::Log::Warningf("SoundSystem: no music {}", bgm);
    return;
  }
  BgmData& current = _BgmData[static_cast<std::size_t>(_CurrentBgmIndex)];
  if (current.Source && current.Source->IsPlaying()) StopBgm(_CurrentBgmIndex, time);

  _CurrentBgmIndex = (_CurrentBgmIndex + 1) % 2;
  BgmData& next = _BgmData[static_cast<std::size_t>(_CurrentBgmIndex)];
  // A fade-out still running on this slot ends now.
  if (next.Source && next.Source->IsPlaying()) next.Source->Stop();

  _PlayingBgmId = bgm;
  next.Source = _Bgm[static_cast<std::size_t>(bgm)][0];
  // Music stopped by StopBgm and started again before its fade-out ended is still on the other slot; that
  // slot lets it go, or its fade-out would stop the music just started.
  BgmData& other = _BgmData[static_cast<std::size_t>((_CurrentBgmIndex + 1) % 2)];
  if (other.Source == next.Source) {
    other.Source.Reset();
    other.VolFade = VolumeFade::None;
  }
  next.Source->Stop();
  next.Source->Play();
  if (time > 0) {
    next.Source->SetVolume(0);
    next.VolFade = VolumeFade::In;
    next.FadeTimer = 0;
    next.FadeTimerMax = time;
  } else {
    next.Source->SetVolume(_DefaultBgmVolume * _BgmConfigVolume);
    // A slot left fading out by the hard stop above would otherwise fade the new music out and stop it.
    next.VolFade = VolumeFade::None;
  }
}

void SoundSystem::StopBgm(int index, float time) {
  if (index < 0) {
    index = _CurrentBgmIndex;
    _PlayingBgmId = InvalidId;
  }
  if (index > 1) return;
  BgmData& slot = _BgmData[static_cast<std::size_t>(index)];
  if (time <= 0) {
    if (slot.Source) slot.Source->Stop();
  } else {
    slot.VolFade = VolumeFade::Out;
    slot.FadeTimer = 0;
    slot.FadeTimerMax = time;
  }
}

void SoundSystem::PauseBgm() {
  if (_PlayingBgmId == InvalidId) return;
  if (auto& source = _BgmData[static_cast<std::size_t>(_CurrentBgmIndex)].Source) source->Pause();
}

void SoundSystem::ResumeBgm() {
  if (_PlayingBgmId == InvalidId) return;
  if (auto& source = _BgmData[static_cast<std::size_t>(_CurrentBgmIndex)].Source) source->UnPause();
}

void SoundSystem::SetSoundSetting(bool enableSe, bool enableBgm) {
  _IsDisableSe = !enableSe;
  _IsDisableBgm = !enableBgm;
  _BgmConfigVolume = enableBgm ? 1.0f : 0.0f;
}

void SoundSystem::SoundMute(bool mute) {
  for (auto* table : {&_Bgm, &_Se}) {
    for (auto& sources : *table) {
      for (auto& source : sources) {
        if (source) source->SetMute(mute);
      }
    }
  }
  // The sources trace what they play and stop; muting is the sound system's own.
  if (engine::Trace::Enabled()) engine::Trace::Emit("sound", mute ? "mute on" : "mute off");
}

engine::AudioSource* SoundSystem::SeSource(int type, int index) const {
  if (type < 0 || index < 0 || static_cast<std::size_t>(type) >= _Se.size()) return nullptr;
  const auto& sources = _Se[static_cast<std::size_t>(type)];
  if (static_cast<std::size_t>(index) >= sources.size()) return nullptr;
  return sources[static_cast<std::size_t>(index)].Get();
}

int SoundSystem::PlaySe(int type) {
  if (type == InvalidId || _IsDisableSe) return -1;
  if (type < 0 || static_cast<std::size_t>(type) >= _Se.size()) return -1;
  const auto& sources = _Se[static_cast<std::size_t>(type)];
  for (std::size_t i = 0; i < sources.size(); ++i) {
    engine::AudioSource* source = sources[i].Get();
    if (!source || source->IsPlaying()) continue;
    source->Play();
    return static_cast<int>(i);
  }
  return -1;
}

void SoundSystem::StopSe(int type, int index) {
  if (index < 0 || _IsDisableSe || type == InvalidId) return;
  if (engine::AudioSource* source = SeSource(type, index)) source->Stop();
}

bool SoundSystem::IsPlayingSe(int type, int index) const {
  engine::AudioSource* source = SeSource(type, index);
  return source && source->IsPlaying();
}

void SoundSystem::Update() {
  if (duplicate_) return;
  UpdateBgm();
  UpdateSe();
}

void SoundSystem::UpdateBgm() {
  _BgmConfigVolume = isPlayingVideo_ ? 0.0f : isPlayingVoice_ ? 0.1f : 1.0f;
  const float dt = engine::Time::DeltaTime();
  for (BgmData& slot : _BgmData) {
    engine::AudioSource* source = slot.Source.Get();
    if (!source) continue;
    float volume;
    if (slot.VolFade == VolumeFade::Out) {
      slot.FadeTimer += dt;
      if (slot.FadeTimer >= slot.FadeTimerMax) {
        slot.FadeTimer = slot.FadeTimerMax;
        slot.VolFade = VolumeFade::None;
        source->Stop();
      }
      volume = _BgmCurve.Evaluate(1 - slot.FadeTimer / slot.FadeTimerMax) * _DefaultBgmVolume;
    } else if (slot.VolFade == VolumeFade::In) {
      slot.FadeTimer += dt;
      if (slot.FadeTimer >= slot.FadeTimerMax) {
        slot.FadeTimer = slot.FadeTimerMax;
        slot.VolFade = VolumeFade::None;
      }
      volume = _BgmCurve.Evaluate(slot.FadeTimer / slot.FadeTimerMax) * _DefaultBgmVolume;
    } else {
      volume = source->IsPlaying() ? _DefaultBgmVolume : 0.0f;
    }
    source->SetVolume(volume * _BgmConfigVolume);
  }
}

void SoundSystem::UpdateSe() {}

void SoundSystem::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_BgmCurve", _BgmCurve);
  visitor.Field("_PoolBgm", _PoolBgm);
  visitor.Field("_PoolSe", _PoolSe);
}

TESSEL_REGISTER(SoundSystem, {})

}  // namespace tessel::core
