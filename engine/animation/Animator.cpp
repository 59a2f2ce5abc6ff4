#include "engine/animation/Animator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/TickedComponents.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Advances the enabled animators, in the order they were enabled, after Update (and each fixed step for
// AnimatePhysics).
class AnimatorSystem final : public TickedComponents<Animator> {
 public:
  AnimatorSystem() : TickedComponents({FramePhase::AfterUpdate, FramePhase::FixedStep}) {}
  static AnimatorSystem& Get() { return World::Current().Service<AnimatorSystem>(); }

 private:
  void Tick(Animator& a, FramePhase phase) override {
    const bool fixed = phase == FramePhase::FixedStep;
    if ((a.UpdateMode() == AnimatorUpdateMode::AnimatePhysics) != fixed) return;
    float dt = fixed ? Time::FixedDeltaTime()
                     : (a.UpdateMode() == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                           : Time::DeltaTime());
    World::Guard(&a, "Animator", [&] { a.Advance(dt); });
  }
};

namespace {
void TraceAnim(const Animator& a, std::string_view what, std::string_view name) {
  if (Trace::Enabled()) Trace::Emit("anim", fmt::format("{} {} {}", ObjectPath(*a.gameObject()), what, name));
}
}  // namespace

void Animator::SetController(std::string_view name) {
  controllerName_ = std::string(name);
  auto found = name.empty() ? nullptr : AnimatorController::Find(name);
  if (!name.empty() && !found) Log::Warningf("Animator: no controller named '{}'", name);
  SetController(found);
  controllerName_ = std::string(name);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  Exit();
  behaviours_.clear();
  controller_ = std::move(controller);
  controllerName_ = controller_ ? controller_->Name() : std::string();
  Rebind();
}

// ---- parameters ----------------------------------------------------------------------------------------

Animator::Param* Animator::FindParam(std::string_view name, AnimatorControllerParameterType type, bool create) {
  for (Param& p : params_) {
    if (p.name == name) return &p;
  }
  if (!create) return nullptr;
  if (controller_) {
    Log::Warningf("Animator '{}': parameter '{}' does not exist", gameObject() ? gameObject()->Name() : "", name);
    return nullptr;
  }
  params_.push_back({std::string(name), type});
  return &params_.back();
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
  for (const Param& p : params_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

void Animator::ResetParameters() {
  params_.clear();
  if (!controller_) return;
  for (const auto& def : controller_->Parameters()) {
    Param p{def.name, def.type};
    p.f = def.defaultFloat;
    p.i = def.defaultInt;
    p.b = def.defaultBool;
    params_.push_back(p);
  }
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Bool, true)) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Int, true)) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = FindParam(name);
  return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Float, true)) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = FindParam(name);
  return p ? p->f : 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, true)) {
    p->b = true;
    TraceAnim(*this, "trigger", name);
  }
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, false)) p->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  const Param* p = FindParam(name);
  return p && p->type == AnimatorControllerParameterType::Trigger && p->b;
}

// ---- states --------------------------------------------------------------------------------------------

const AnimatorState* Animator::StubState(std::string_view name) {
  for (const auto& s : stubs_) {
    if (s->name == name) return s.get();
  }
  auto state = std::make_unique<AnimatorState>();
  state->name = std::string(name);
  stubs_.push_back(std::move(state));
  return stubs_.back().get();
}

bool Animator::HasState(std::string_view state) const {
  if (controller_) return controller_->FindState(state) != nullptr;
  return std::any_of(stubs_.begin(), stubs_.end(), [&](const auto& s) { return s->name == state; });
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer != 0) return;
  const AnimatorState* target = controller_ ? controller_->FindState(state) : StubState(state);
  if (!target) {
    Log::Warningf("Animator '{}': state '{}' could not be found", gameObject() ? gameObject()->Name() : "", state);
    return;
  }
  pending_ = target;
  pendingTime_ = normalizedTime;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  const AnimatorState* s = current_;
  float t = time_;
  if (!s) {
    s = pending_ ? pending_ : (controller_ ? controller_->DefaultState() : nullptr);
    t = pending_ ? pendingTime_ * (s ? s->length : 0) : 0;
  }
  if (!s) return info;
  info.name = s->name;
  info.tag = s->tag;
  info.length = s->length;
  info.speed = s->speed;
  info.loop = s->loop;
  info.normalizedTime = s->length > 0 ? t / s->length : 1;
  return info;
}

template <class F>
void Animator::ForBehaviours(const AnimatorState* state, F&& f) {
  if (!state || state->behaviours.empty()) return;
  size_t made = 0;
  for (const auto& b : behaviours_) made += b.state == state ? 1 : 0;
  if (made == 0) {
    for (const auto& factory : state->behaviours) behaviours_.push_back({state, factory()});
  }
  AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
  Ref<Animator> self(this);
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    if (behaviours_[i].state != state || !behaviours_[i].instance) continue;
    StateMachineBehaviour* b = behaviours_[i].instance.get();
    World::Guard(this, "StateMachineBehaviour", [&] { f(*b, info); });
    if (!self) return;
  }
}

void Animator::Enter(const AnimatorState* state, float normalizedTime) {
  current_ = state;
  time_ = state ? normalizedTime * state->length : 0;
  if (!state) return;
  TraceAnim(*this, "state", state->name);
  ForBehaviours(state, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateEnter(*this, info, 0); });
}

void Animator::Exit() {
  const AnimatorState* old = current_;
  if (!old) return;
  ForBehaviours(old, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateExit(*this, info, 0); });
  current_ = nullptr;
}

void Animator::Rebind() {
  ResetParameters();
  current_ = nullptr;
  pending_ = nullptr;
  time_ = 0;
  started_ = false;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const Param* p = FindParam(c.parameter);
    if (!p) return false;
    float value = p->type == AnimatorControllerParameterType::Float ? p->f
                  : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i)
                                                                     : (p->b ? 1.0f : 0.0f);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = p->b; break;
      case AnimatorConditionMode::IfNot: ok = !p->b; break;
      case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = value < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = value == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = value != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    for (Param& p : params_) {
      if (p.name == c.parameter && p.type == AnimatorControllerParameterType::Trigger) p.b = false;
    }
  }
}

void Animator::FireEvents(float from, float to) {
  // `from` exclusive, `to` inclusive; a looping clip passes its events once per loop.
  const AnimatorState* s = current_;
  if (!s || s->events.empty() || to <= from) return;
  Ref<Animator> self(this);
  float length = s->length;
  bool loops = s->loop && length > 0;
  float loopStart = loops ? std::floor(std::max(from, 0.0f) / length) * length : 0;
  for (int pass = 0; pass < 1000; ++pass) {
    for (const AnimationEvent& e : s->events) {
      float at = loopStart + e.time;
      if (at <= from || at > to) continue;
      GameObject* go = gameObject();
      World::Guard(this, e.function.c_str(), [&] { go->SendMessage(e.function, e.argument); });
      if (!self || current_ != s) return;
    }
    if (!loops) return;
    loopStart += length;
    if (loopStart > to) return;
  }
}

void Animator::Advance(float seconds) {
  if (!IsActiveAndEnabled()) return;
  Ref<Animator> self(this);
  if (!started_) {
    started_ = true;
    if (!pending_ && controller_) {
      Enter(controller_->DefaultState(), 0);
      if (!self) return;
    }
  }
  if (pending_) {
    const AnimatorState* target = pending_;
    float at = pendingTime_;
    pending_ = nullptr;
    Exit();
    if (!self) return;
    Enter(target, at);
    if (!self) return;
  }
  const AnimatorState* s = current_;
  if (!s) return;
  float from = time_;
  time_ += seconds * speed_ * s->speed;
  // Events at the very start of a clip fire when it starts.
  float eventsFrom = from;
  if (from == 0) eventsFrom = -1e-6f;
  FireEvents(eventsFrom, time_);
  if (!self || current_ != s) return;
  ForBehaviours(s, [&](StateMachineBehaviour& b, const AnimatorStateInfo& info) { b.OnStateUpdate(*this, info, 0); });
  if (!self || current_ != s || !controller_) return;

  float normalized = s->length > 0 ? time_ / s->length : 1;
  for (const AnimatorTransition& t : controller_->Transitions()) {
    bool fromAny = t.from.empty();
    if (!fromAny && t.from != s->name) continue;
    if (fromAny && t.to == s->name && !t.canTransitionToSelf) continue;
    if (t.hasExitTime && normalized < t.exitTime) continue;
    if (t.conditions.empty() && !t.hasExitTime) continue;  // a transition needs a reason to fire
    if (!ConditionsHold(t)) continue;
    const AnimatorState* target = controller_->FindState(t.to);
    if (!target) continue;
    ConsumeTriggers(t);
    Exit();
    if (!self) return;
    Enter(target, 0);
    return;
  }
}

void Animator::OnEnable() {
  Rebind();
  AnimatorSystem::Get().Add(this);
}

void Animator::OnDisable() {
  if (World* world = World::CurrentOrNull()) world->Service<AnimatorSystem>().Remove(this);
}

void Animator::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  std::string before = controllerName_;
  visitor.Field("m_Controller", controllerName_);
  if (controllerName_ != before) {
    std::string name = controllerName_;
    controllerName_ = before;
    SetController(std::string_view(name));
  }
  visitor.Field("m_Speed", speed_);
  visitor.Field("m_UpdateMode", updateMode_);
}

TESSEL_REGISTER(Animator)

}  // namespace engine
