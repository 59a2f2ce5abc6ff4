#include "engine/audio/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/TickedComponents.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// The world's audio: the enabled sources, whose clocks it advances after Update, and the listener's
// global switches.
class AudioSystem final : public TickedComponents<AudioSource> {
 public:
  AudioSystem() : TickedComponents({FramePhase::AfterUpdate}) {}

  bool paused = false;
  float volume = 1;

 private:
  void Tick(AudioSource& s, FramePhase) override {
    if (!paused || s.IgnoreListenerPause()) s.Advance(Time::UnscaledDeltaTime());
  }
};

AudioSystem& Audio() { return World::Current().Service<AudioSystem>(); }

void TraceSound(std::string_view what, const AudioSource& source, const AudioClip* clip, float volume, int loop) {
  if (!Trace::Enabled()) return;
  std::string path = ObjectPath(*source.gameObject());
  if (clip && loop >= 0) {
    Trace::Emit("sound", fmt::format("{} clip={} source={} volume={:.2f} loop={}", what, clip->Name(), path, volume, loop));
  } else if (clip) {
    Trace::Emit("sound", fmt::format("{} clip={} source={} volume={:.2f}", what, clip->Name(), path, volume));
  } else if (const AudioClip* own = source.Clip()) {
    // Stops and pauses name the clip too, so that a trace tells which music ended.
    Trace::Emit("sound", fmt::format("{} clip={} source={}", what, own->Name(), path));
  } else {
    Trace::Emit("sound", fmt::format("{} source={}", what, path));
  }
}

}  // namespace

// ---- listener ------------------------------------------------------------------------------------------

bool AudioListener::Pause() {
  World* world = World::CurrentOrNull();
  return world && world->Service<AudioSystem>().paused;
}

void AudioListener::SetPause(bool paused) {
  AudioSystem& audio = Audio();
  if (audio.paused == paused) return;
  audio.paused = paused;
  if (Trace::Enabled()) Trace::Emit("sound", paused ? "listener pause" : "listener unpause");
}

float AudioListener::Volume() {
  World* world = World::CurrentOrNull();
  return world ? world->Service<AudioSystem>().volume : 1.0f;
}

void AudioListener::SetVolume(float volume) { Audio().volume = std::clamp(volume, 0.0f, 1.0f); }

TESSEL_REGISTER(AudioListener)

// ---- source --------------------------------------------------------------------------------------------

void AudioSource::SetClip(const AudioClip* clip) {
  // The engine keeps playing nothing new until Play; changing the clip of a playing source stops it.
  if (clip != clip_ && playing_) StopSilently();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
  float length = clip_ ? clip_->Length() : 0;
  time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;  // the engine refuses to play a disabled source
  if (!clip_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  delay_ = 0;
  TraceSound("play", *this, clip_, volume_, loop_ ? 1 : 0);
}

void AudioSource::PlayDelayed(float seconds) {
  if (!IsActiveAndEnabled() || !clip_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  delay_ = std::max(0.0f, seconds);
  TraceSound("play", *this, clip_, volume_, loop_ ? 1 : 0);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (!IsActiveAndEnabled() || !clip) return;
  oneShotLeft_ = std::max(oneShotLeft_, clip->Length());
  TraceSound("oneshot", *this, clip, volume_ * volumeScale, -1);
}

void AudioSource::StopSilently() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  delay_ = 0;
  oneShotLeft_ = 0;
}

void AudioSource::Stop() {
  bool wasOn = playing_ || oneShotLeft_ > 0;
  StopSilently();
  if (wasOn) TraceSound("stop", *this, nullptr, 0, -1);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  TraceSound("pause", *this, nullptr, 0, -1);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  TraceSound("unpause", *this, nullptr, 0, -1);
}

void AudioSource::Advance(float seconds) {
  float step = seconds * pitch_;
  if (oneShotLeft_ > 0) oneShotLeft_ = std::max(0.0f, oneShotLeft_ - step);
  if (!playing_ || paused_ || !clip_) return;
  if (delay_ > 0) {
    delay_ -= seconds;
    if (delay_ > 0) return;
    step = -delay_ * pitch_;
    delay_ = 0;
  }
  time_ += step;
  float length = clip_->Length();
  if (time_ < length) return;
  if (loop_ && length > 0) {
    while (time_ >= length) time_ -= length;
  } else {
    // The clip ran out: no trace, nobody asked for it.
    playing_ = false;
    time_ = 0;
  }
}

void AudioSource::OnEnable() {
  Audio().Add(this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  if (World* world = World::CurrentOrNull()) world->Service<AudioSystem>().Remove(this);
  StopSilently();
}

void AudioSource::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  std::string name = clip_ ? clip_->Name() : std::string();
  std::string before = name;
  visitor.Field("m_audioClip", name);
  if (name != before) clip_ = AudioClip::Get(name);
  visitor.Field("m_Volume", volume_);
  visitor.Field("m_Pitch", pitch_);
  visitor.Field("Loop", loop_);
  visitor.Field("Mute", mute_);
  visitor.Field("m_PlayOnAwake", playOnAwake_);
  visitor.Field("m_IgnoreListenerPause", ignoreListenerPause_);
}

TESSEL_REGISTER(AudioSource)

}  // namespace engine
