#include "engine/TickedComponents.h"
#include "engine/timeline/PlayableDirector.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/World.h"
#include "engine/ObjectPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Advances the enabled, playing directors after Update, in the order they were enabled.
class Directors final : public TickedComponents<PlayableDirector> {
 public:
  Directors() : TickedComponents({FramePhase::AfterUpdate}) {}

 private:
  void Tick(PlayableDirector& d, FramePhase) override {
    if (d.State() != PlayState::Playing) return;
    float dt = 0;
    switch (d.TimeUpdateMode()) {
      case DirectorUpdateMode::GameTime: dt = Time::DeltaTime(); break;
      case DirectorUpdateMode::UnscaledGameTime: dt = Time::UnscaledDeltaTime(); break;
      case DirectorUpdateMode::Manual: return;
    }
    World::Guard(&d, "PlayableDirector", [&] { d.Advance(dt); });
  }
};

}  // namespace

// Marks a call that runs hooks of the director's graph; the last one out buries the stopped graphs.
struct DirectorScope {
  explicit DirectorScope(PlayableDirector& d) : self(&d) { ++d.depth_; }
  ~DirectorScope() {
    PlayableDirector* d = self.Get();
    if (d && --d->depth_ == 0) d->graveyard_.clear();
  }
  Ref<PlayableDirector> self;
};

double Playable::GetTime() const { return std::clamp(director_->Time() - clip_->start, 0.0, clip_->duration); }
double Playable::GetDuration() const { return clip_->duration; }

void PlayableDirector::TraceState(const char* what) const {
  if (!Trace::Enabled()) return;
  Trace::Emit("timeline", fmt::format("{} {} {}", what, ObjectPath(*gameObject()), asset_ ? asset_->Name() : "-"));
}

void PlayableDirector::SetAsset(std::string_view name) {
  auto found = name.empty() ? nullptr : TimelineAsset::Find(name);
  if (!name.empty() && !found) Log::Warningf("PlayableDirector: no timeline named '{}'", name);
  SetAsset(found);
  assetName_ = std::string(name);
}

void PlayableDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
  if (graph_) Stop();
  asset_ = std::move(asset);
  assetName_ = asset_ ? asset_->Name() : std::string();
}

void PlayableDirector::BuildGraph() {
  DirectorScope scope(*this);
  running_.clear();
  graph_ = true;
  if (!asset_) return;
  for (const TrackAsset& track : asset_->Tracks()) {
    for (const TimelineClip& clip : track.clips) {
      Running r{Playable(*this, track, clip), clip.behaviour ? clip.behaviour() : nullptr, false};
      running_.push_back(std::move(r));
    }
  }
  Ref<PlayableDirector> self(this);
  for (size_t i = 0; i < running_.size() && self; ++i) {
    if (PlayableBehaviour* b = running_[i].behaviour.get()) {
      World::Guard(this, "OnGraphStart", [&] { b->OnGraphStart(running_[i].playable); });
    }
  }
}

void PlayableDirector::DestroyGraph() {
  DirectorScope scope(*this);
  Ref<PlayableDirector> self(this);
  FrameData info;
  info.effectivePlayStateIsPlaying = false;
  for (Running& r : running_) graveyard_.push_back(std::move(r));
  size_t first = graveyard_.size() - running_.size();
  running_.clear();
  graph_ = false;
  for (size_t i = first; i < graveyard_.size() && self; ++i) {
    // Copies: a hook may stop a new graph of this director and grow the graveyard.
    PlayableBehaviour* b = graveyard_[i].behaviour.get();
    Playable playable = graveyard_[i].playable;
    bool active = graveyard_[i].active;
    if (!b) continue;
    if (active) World::Guard(this, "OnBehaviourPause", [&] { b->OnBehaviourPause(playable, info); });
    if (!self) return;
    World::Guard(this, "OnGraphStop", [&] { b->OnGraphStop(playable); });
  }
}

bool PlayableDirector::ClipCovers(const TimelineClip& clip) const {
  if (time_ < clip.start) return false;
  if (time_ < clip.End()) return true;
  // Held at the end, the clips that reach it stay on their last frame.
  return wrapMode_ == DirectorWrapMode::Hold && clip.End() >= Duration() && time_ >= Duration();
}

void PlayableDirector::RunClips(float deltaTime) {
  DirectorScope scope(*this);
  Ref<PlayableDirector> self(this);
  FrameData info;
  info.deltaTime = deltaTime;
  // Leaving clips pause before entering ones play, so a handover reads in order.
  for (size_t i = 0; i < running_.size(); ++i) {
    Running& r = running_[i];
    if (!r.active || ClipCovers(r.playable.Clip())) continue;
    r.active = false;
    if (r.behaviour) World::Guard(this, "OnBehaviourPause", [&] { r.behaviour->OnBehaviourPause(r.playable, info); });
    if (!self || !graph_) return;
  }
  for (size_t i = 0; i < running_.size(); ++i) {
    Running& r = running_[i];
    if (!ClipCovers(r.playable.Clip())) continue;
    PlayableBehaviour* b = r.behaviour.get();
    if (!r.active) {
      r.active = true;
      if (b) World::Guard(this, "OnBehaviourPlay", [&] { b->OnBehaviourPlay(r.playable, info); });
      if (!self || !graph_) return;
    }
    if (!b) continue;
    Object* binding = GetGenericBinding(r.playable.Track().name);
    World::Guard(this, "PrepareFrame", [&] { b->PrepareFrame(r.playable, info); });
    if (!self || !graph_) return;
    World::Guard(this, "ProcessFrame", [&] { b->ProcessFrame(r.playable, info, binding); });
    if (!self || !graph_) return;
  }
}

void PlayableDirector::Play() {
  DirectorScope scope(*this);
  if (!IsActiveAndEnabled()) return;
  if (state_ == PlayState::Playing) return;
  if (!graph_) {
    time_ = initialTime_;
    BuildGraph();
  }
  state_ = PlayState::Playing;
  TraceState("play");
  Ref<PlayableDirector> self(this);
  RunClips(0);
  if (self) played_.Invoke(*this);
}

void PlayableDirector::Pause() {
  DirectorScope scope(*this);
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  TraceState("pause");
  FrameData info;
  info.effectivePlayStateIsPlaying = false;
  Ref<PlayableDirector> self(this);
  for (size_t i = 0; i < running_.size(); ++i) {
    Running& r = running_[i];
    if (r.active && r.behaviour) {
      World::Guard(this, "OnBehaviourPause", [&] { r.behaviour->OnBehaviourPause(r.playable, info); });
      if (!self || !graph_) return;
    }
  }
  paused_.Invoke(*this);
}

void PlayableDirector::Resume() {
  DirectorScope scope(*this);
  if (state_ == PlayState::Playing || !graph_) return;
  state_ = PlayState::Playing;
  TraceState("resume");
  FrameData info;
  Ref<PlayableDirector> self(this);
  for (size_t i = 0; i < running_.size(); ++i) {
    Running& r = running_[i];
    if (r.active && r.behaviour) {
      World::Guard(this, "OnBehaviourPlay", [&] { r.behaviour->OnBehaviourPlay(r.playable, info); });
      if (!self || !graph_) return;
    }
  }
  played_.Invoke(*this);
}

void PlayableDirector::Stop() {
  DirectorScope scope(*this);
  if (!graph_ && state_ == PlayState::Paused) return;
  state_ = PlayState::Paused;
  TraceState("stop");
  Ref<PlayableDirector> self(this);
  DestroyGraph();
  time_ = initialTime_;
  if (self) stopped_.Invoke(*this);
}

void PlayableDirector::Evaluate() {
  if (!graph_) BuildGraph();
  RunClips(0);
}

void PlayableDirector::Advance(double seconds) {
  DirectorScope scope(*this);
  if (state_ != PlayState::Playing || !graph_) return;
  time_ += seconds;
  double duration = Duration();
  if (time_ >= duration) {
    switch (wrapMode_) {
      case DirectorWrapMode::Hold: time_ = duration; break;
      case DirectorWrapMode::Loop:
        if (duration > 0) {
          // The clips of the last lap leave before the new lap starts.
          double wrapped = std::fmod(time_, duration);
          time_ = duration;
          RunClips(static_cast<float>(seconds));
          if (state_ != PlayState::Playing) return;
          time_ = wrapped;
        } else {
          time_ = 0;
        }
        break;
      case DirectorWrapMode::None:
        time_ = duration;
        RunClips(static_cast<float>(seconds));
        Stop();
        return;
    }
  }
  RunClips(static_cast<float>(seconds));
}

PlayableBehaviour* PlayableDirector::GetBehaviour(std::string_view clip) const {
  for (const Running& r : running_) {
    if (r.playable.Clip().name == clip) return r.behaviour.get();
  }
  return nullptr;
}

void PlayableDirector::SetGenericBinding(std::string_view track, Object* target) {
  for (auto& [name, ref] : bindings_) {
    if (name == track) {
      ref.Reset(target);
      return;
    }
  }
  bindings_.emplace_back(std::string(track), Ref<Object>(target));
}

Object* PlayableDirector::GetGenericBinding(std::string_view track) const {
  for (const auto& [name, ref] : bindings_) {
    if (name == track) return ref.Get();
  }
  return nullptr;
}

void PlayableDirector::SetReferenceValue(std::string_view name, Object* value) {
  for (auto& [key, ref] : references_) {
    if (key == name) {
      ref.Reset(value);
      return;
    }
  }
  references_.emplace_back(std::string(name), Ref<Object>(value));
}

Object* PlayableDirector::GetReferenceValue(std::string_view name) const {
  for (const auto& [key, ref] : references_) {
    if (key == name) return ref.Get();
  }
  return nullptr;
}

void PlayableDirector::OnEnable() {
  World::Current().Service<Directors>().Add(this);
  if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::OnDisable() {
  if (World* world = World::CurrentOrNull()) world->Service<Directors>().Remove(this);
  // A disabled director stops, as in the engine.
  if (graph_) Stop();
}

void PlayableDirector::OnDestroy() {
  if (graph_) DestroyGraph();
}

void PlayableDirector::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  std::string before = assetName_;
  visitor.Field("m_PlayableAsset", assetName_);
  if (assetName_ != before) {
    std::string name = assetName_;
    assetName_ = before;
    SetAsset(std::string_view(name));
  }
  visitor.Field("m_PlayOnAwake", playOnAwake_);
  visitor.Field("m_WrapMode", wrapMode_);
  visitor.Field("m_DirectorUpdateMode", updateMode_);
  visitor.Field("m_InitialTime", initialTime_);
}

TESSEL_REGISTER(PlayableDirector)

}  // namespace engine
