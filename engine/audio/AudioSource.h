#pragma once
// AudioSource: plays a clip at its object. Nothing is heard; the source keeps its state (clip, playing,
// paused, time, volume, loop, mute, pitch) and its clock runs in real time (unscaled), times the pitch,
// while it plays and the listener is not paused. A clip that does not loop stops at its end. One-shots
// play over the clip and keep the source "playing" until the longest ends. A source whose object is
// deactivated stops; with PlayOnAwake (on by default) it starts when enabled.
//
// Every call that changes what is heard is traced with the kind "sound":
//   play clip=<name> source=<path> volume=<v> loop=<0|1>   oneshot clip=<name> source=<path> volume=<v>
//   stop clip=<name> source=<path>   pause clip=<name> source=<path>   unpause clip=<name> source=<path>
// (clip= left out when the source has no clip)

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

#include <string_view>

namespace engine {

class AudioSource : public Behaviour {
  TESSEL_COMPONENT(AudioSource, Behaviour)

 public:
  const AudioClip* Clip() const { return clip_; }
  void SetClip(const AudioClip* clip);
  // By name (AudioClip::Get); an empty name clears it.
  void SetClip(std::string_view name) { SetClip(AudioClip::Get(name)); }

  // 0..1; 1 by default.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Speed of the clock; 1 by default.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool IgnoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

  // Playing (or paused within its clip, which the engine also reports as not playing).
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  // Seconds into the clip.
  float Time() const { return time_; }
  void SetTime(float seconds);

  // From the start of the clip (a paused source restarts too).
  void Play();
  // After `seconds` of real time.
  void PlayDelayed(float seconds);
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
  void PlayOneShot(std::string_view clip, float volumeScale = 1) { PlayOneShot(AudioClip::Get(clip), volumeScale); }
  void Stop();
  void Pause();
  void UnPause();

  // The clock's step; the audio system calls it each frame.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  void StopSilently();

  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerPause_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  float delay_ = 0;
  float oneShotLeft_ = 0;  // seconds until the longest one-shot ends
};

}  // namespace engine
