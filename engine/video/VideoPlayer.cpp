#include "engine/TickedComponents.h"
#include "engine/video/VideoPlayer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/World.h"
#include "engine/ObjectPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

std::map<std::string, double, std::less<>>& Lengths() {
  static std::map<std::string, double, std::less<>> lengths;
  return lengths;
}

class VideoPlayers final : public TickedComponents<VideoPlayer> {
 public:
  VideoPlayers() : TickedComponents({FramePhase::AfterUpdate}) {}

 private:
  void Tick(VideoPlayer& v, FramePhase) override {
    double dt = Time::UnscaledDeltaTime();
    World::Guard(&v, "VideoPlayer", [&] { v.Advance(dt); });
  }
};

}  // namespace

void VideoPlayer::RegisterClip(std::string_view name, double lengthSeconds) {
  Lengths()[std::string(name)] = std::max(0.0, lengthSeconds);
}

void VideoPlayer::TraceState(const char* what) const {
  if (!Trace::Enabled()) return;
  const std::string& name = SourceName();
  Trace::Emit("video", fmt::format("{} {} {}", what, ObjectPath(*gameObject()), name.empty() ? "-" : name));
}

void VideoPlayer::SetClip(std::string name) {
  Stop();
  source_ = VideoSource::VideoClip;
  clip_ = std::move(name);
}

void VideoPlayer::SetUrl(std::string url) {
  Stop();
  source_ = VideoSource::Url;
  url_ = std::move(url);
}

double VideoPlayer::Length() const {
  const std::string& name = SourceName();
  if (name.empty()) return 0;
  auto it = Lengths().find(name);
  return it == Lengths().end() ? kDefaultLength : it->second;
}

void VideoPlayer::SetTime(double seconds) { time_ = std::clamp(seconds, 0.0, Length()); }

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  if (!IsActiveAndEnabled()) return;
  preparing_ = true;
  TraceState("prepare");
}

void VideoPlayer::Play() {
  if (!IsActiveAndEnabled()) return;
  if (paused_) {
    paused_ = false;
    playing_ = true;
    TraceState("play");
    return;
  }
  if (playing_) return;
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  playing_ = true;
  TraceState("play");
  started_.Invoke(*this);
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  TraceState("pause");
}

void VideoPlayer::Stop() {
  bool was = playing_ || paused_ || prepared_ || preparing_;
  playing_ = paused_ = prepared_ = preparing_ = playWhenPrepared_ = false;
  time_ = 0;
  if (was) TraceState("stop");
}

void VideoPlayer::Advance(double seconds) {
  Ref<VideoPlayer> self(this);
  if (preparing_) {
    preparing_ = false;
    if (SourceName().empty()) {
      playWhenPrepared_ = false;
      TraceState("error");
      errorReceived_.Invoke(*this, "no video clip or URL to play");
      return;
    }
    prepared_ = true;
    prepareCompleted_.Invoke(*this);
    if (!self) return;
    if (playWhenPrepared_) {
      playWhenPrepared_ = false;
      Play();
    }
    return;  // the first frame shows at the time it was prepared
  }
  if (!playing_) return;
  time_ += seconds * speed_;
  double length = Length();
  if (time_ < length) return;
  TraceState("end");
  if (loop_ && length > 0) {
    while (time_ >= length) time_ -= length;
    loopPointReached_.Invoke(*this);
  } else {
    time_ = length;
    playing_ = false;
    loopPointReached_.Invoke(*this);
  }
}

void VideoPlayer::OnEnable() {
  World::Current().Service<VideoPlayers>().Add(this);
  if (playOnAwake_ && !SourceName().empty()) Play();
}

void VideoPlayer::OnDisable() {
  if (World* world = World::CurrentOrNull()) world->Service<VideoPlayers>().Remove(this);
  playing_ = paused_ = prepared_ = preparing_ = playWhenPrepared_ = false;
  time_ = 0;
}

void VideoPlayer::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_DataSource", source_);
  visitor.Field("m_VideoClip", clip_);
  visitor.Field("m_Url", url_);
  visitor.Field("m_PlayOnAwake", playOnAwake_);
  visitor.Field("m_Looping", loop_);
  visitor.Field("m_PlaybackSpeed", speed_);
}

TESSEL_REGISTER(VideoPlayer)

}  // namespace engine
