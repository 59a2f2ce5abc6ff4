#pragma once
// VideoPlayer: plays a video clip (by name) or a URL on its object, keeping the player's state instead of
// decoding anything. Prepare takes one frame and then reports prepareCompleted, or errorReceived when
// there is nothing to play; Play prepares first when needed. While playing, the clock runs in real time
// (unscaled) times the playback speed; at the end loopPointReached is reported and a looping player
// starts over, others stop. Changes are traced as `video prepare|play|pause|stop|end|error <path> <source>`.

#include "engine/Component.h"
#include "engine/UIEvent.h"

#include <string>
#include <string_view>

namespace engine {

class Texture;

enum class VideoSource { VideoClip, Url };

class VideoPlayer : public Behaviour {
  TESSEL_COMPONENT(VideoPlayer, Behaviour)

 public:
  using EventHandler = UIEvent<VideoPlayer&>;
  using ErrorEventHandler = UIEvent<VideoPlayer&, const std::string&>;

  // Seconds of a clip nobody registered.
  static constexpr double kDefaultLength = 10;
  // Registers the length of a clip or URL.
  static void RegisterClip(std::string_view name, double lengthSeconds);

  VideoSource Source() const { return source_; }
  const std::string& Clip() const { return clip_; }
  void SetClip(std::string name);
  const std::string& Url() const { return url_; }
  void SetUrl(std::string url);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool IsLooping() const { return loop_; }
  void SetIsLooping(bool loop) { loop_ = loop; }
  float PlaybackSpeed() const { return speed_; }
  void SetPlaybackSpeed(float speed) { speed_ = speed; }
  const Texture* TargetTexture() const { return target_; }
  void SetTargetTexture(const Texture* texture) { target_ = texture; }

  bool IsPrepared() const { return prepared_; }
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  // Seconds.
  double Time() const { return time_; }
  void SetTime(double seconds);
  double Length() const;

  void Prepare();
  void Play();
  void Pause();
  void Stop();

  EventHandler& prepareCompleted() { return prepareCompleted_; }
  EventHandler& started() { return started_; }
  EventHandler& loopPointReached() { return loopPointReached_; }
  ErrorEventHandler& errorReceived() { return errorReceived_; }

  // One frame of the player (the video service calls it).
  void Advance(double seconds);

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  const std::string& SourceName() const { return source_ == VideoSource::Url ? url_ : clip_; }
  void TraceState(const char* what) const;

  VideoSource source_ = VideoSource::VideoClip;
  std::string clip_;
  std::string url_;
  bool playOnAwake_ = true;
  bool loop_ = false;
  float speed_ = 1;
  const Texture* target_ = nullptr;
  bool preparing_ = false, prepared_ = false;
  bool playing_ = false, paused_ = false;
  bool playWhenPrepared_ = false;
  double time_ = 0;
  EventHandler prepareCompleted_, started_, loopPointReached_;
  ErrorEventHandler errorReceived_;
};

}  // namespace engine
