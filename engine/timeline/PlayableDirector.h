#pragma once
// PlayableDirector: plays a timeline on its object. Play starts it (from InitialTime after a stop) and
// the time then advances each frame after Update (scaled, or unscaled on request); Pause and Resume hold
// and continue it, with the pause and play hooks of the clips under the time; at the end the wrap mode
// stops it (None), holds the last frame (Hold) or starts over (Loop). Tracks are bound to objects by
// track name, and exposed references resolve by name. Changes are traced as
// `timeline play|pause|resume|stop <object path> <timeline>`.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/UIEvent.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

class PlayableDirector : public Behaviour {
  TESSEL_COMPONENT(PlayableDirector, Behaviour)

 public:
  using DirectorEvent = UIEvent<PlayableDirector&>;

  const TimelineAsset* Asset() const { return asset_.get(); }
  // By registered name; a playing director stops first.
  void SetAsset(std::string_view name);
  void SetAsset(std::shared_ptr<const TimelineAsset> asset);

  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  DirectorWrapMode ExtrapolationMode() const { return wrapMode_; }
  void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
  DirectorUpdateMode TimeUpdateMode() const { return updateMode_; }
  void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
  double InitialTime() const { return initialTime_; }
  void SetInitialTime(double seconds) { initialTime_ = seconds; }

  PlayState State() const { return state_; }
  // Seconds on the timeline.
  double Time() const { return time_; }
  // Jumps; the clips' play and pause hooks follow at the next evaluation.
  void SetTime(double seconds) { time_ = seconds; }
  double Duration() const { return asset_ ? asset_->Duration() : 0; }

  void Play();
  void Pause();
  void Resume();
  void Stop();
  // Runs the clips at the current time now without advancing it (Manual update mode steps this way).
  void Evaluate();

  void SetGenericBinding(std::string_view track, Object* target);
  Object* GetGenericBinding(std::string_view track) const;
  void SetReferenceValue(std::string_view name, Object* value);
  // Null when unset or destroyed.
  Object* GetReferenceValue(std::string_view name) const;

  DirectorEvent& played() { return played_; }
  DirectorEvent& paused() { return paused_; }
  DirectorEvent& stopped() { return stopped_; }

  // Advances by `seconds` and runs the clips (the director service calls it each frame).
  void Advance(double seconds);

  // The behaviour made for the clip of that name while the timeline plays; null otherwise.
  PlayableBehaviour* GetBehaviour(std::string_view clip) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  struct Running {
    Playable playable;
    std::unique_ptr<PlayableBehaviour> behaviour;
    bool active = false;
  };
  void BuildGraph();
  void DestroyGraph();
  void RunClips(float deltaTime);
  bool ClipCovers(const TimelineClip& clip) const;
  void TraceState(const char* what) const;

  std::shared_ptr<const TimelineAsset> asset_;
  std::string assetName_;
  bool playOnAwake_ = true;
  DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
  DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
  double initialTime_ = 0;
  PlayState state_ = PlayState::Paused;
  double time_ = 0;
  bool graph_ = false;
  std::vector<Running> running_;
  // A graph stopped from inside one of its own hooks lives on here until no hook of it runs.
  std::vector<Running> graveyard_;
  int depth_ = 0;
  friend struct DirectorScope;
  std::vector<std::pair<std::string, Ref<Object>>> bindings_;
  std::vector<std::pair<std::string, Ref<Object>>> references_;
  DirectorEvent played_, paused_, stopped_;
};

}  // namespace engine
