#include "engine/particles/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/TickedComponents.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Steps the enabled systems after Update, in the order they were enabled.
class ParticleSystems final : public TickedComponents<ParticleSystem> {
 public:
  ParticleSystems() : TickedComponents({FramePhase::AfterUpdate}) {}

 private:
  void Tick(ParticleSystem& p, FramePhase) override {
    float dt = p.Main().useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    World::Guard(&p, "ParticleSystem", [&] { p.Simulate(dt * p.Main().simulationSpeed); });
  }
};

void TraceParticle(const ParticleSystem& p, const char* what) {
  if (Trace::Enabled()) Trace::Emit("particle", std::string(what) + " " + ObjectPath(*p.gameObject()));
}

}  // namespace

void ParticleSystem::Burst::VisitFields(FieldVisitor& visitor) {
  visitor.Field("time", time);
  visitor.Field("count", count);
}

void ParticleSystem::MainModule::VisitFields(FieldVisitor& visitor) {
  visitor.Field("duration", duration);
  visitor.Field("looping", loop);
  visitor.Field("startLifetime", startLifetime);
  visitor.Field("startDelay", startDelay);
  visitor.Field("startSpeed", startSpeed);
  visitor.Field("startSize", startSize);
  visitor.Field("startColor", startColor);
  visitor.Field("maxNumParticles", maxParticles);
  visitor.Field("playOnAwake", playOnAwake);
  visitor.Field("simulationSpeed", simulationSpeed);
  visitor.Field("useUnscaledTime", useUnscaledTime);
  visitor.Field("stopAction", stopAction);
}

void ParticleSystem::EmissionModule::VisitFields(FieldVisitor& visitor) {
  visitor.Field("enabled", enabled);
  visitor.Field("rateOverTime", rateOverTime);
  visitor.Field("m_Bursts", bursts);
}

void ParticleSystem::CollisionModule::VisitFields(FieldVisitor& visitor) {
  visitor.Field("enabled", enabled);
  visitor.Field("collisionMessages", sendCollisionMessages);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    if (p.playing_ && p.emitting_) return;
    p.playing_ = true;
    p.emitting_ = true;
    p.time_ = 0;
    p.emitCarry_ = 0;
    p.delayLeft_ = p.main_.startDelay;
    TraceParticle(p, "play");
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& p) {
    bool was = p.playing_ || p.paused_;
    p.emitting_ = false;
    p.paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.lifetimes_.clear();
    if (p.lifetimes_.empty()) p.playing_ = false;
    if (was) TraceParticle(p, "stop");
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.lifetimes_.clear(); });
}

void ParticleSystem::AddParticles(int count) {
  int room = main_.maxParticles - static_cast<int>(lifetimes_.size());
  for (int i = 0; i < std::min(count, room); ++i) lifetimes_.push_back(main_.startLifetime);
}

void ParticleSystem::Emit(int count) {
  if (count > 0) AddParticles(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem& p) { return (p.playing_ && p.emitting_) || !p.lifetimes_.empty(); };
  if (!withChildren) return alive(*this);
  for (const ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    if (alive(*p)) return true;
  }
  return false;
}

void ParticleSystem::Simulate(float seconds) {
  if (paused_ || seconds <= 0) return;
  // Particles age first, so one emitted this step lives its whole lifetime from now.
  for (float& left : lifetimes_) left -= seconds;
  // A hair of float error must not keep a particle alive a frame longer.
  std::erase_if(lifetimes_, [](float left) { return left <= 1e-5f; });

  if (playing_ && emitting_) {
    float step = seconds;
    if (delayLeft_ > 0) {
      float used = std::min(delayLeft_, step);
      delayLeft_ -= used;
      step -= used;
    }
    while (step > 0 && emitting_) {
      float cycleLeft = main_.duration - time_;
      float slice = std::min(step, std::max(cycleLeft, 0.0f));
      if (emission_.enabled) {
        for (const Burst& b : emission_.bursts) {
          if (b.time >= time_ && b.time < time_ + slice) AddParticles(b.count);
        }
        emitCarry_ += emission_.rateOverTime * slice;
        int whole = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= static_cast<float>(whole);
        AddParticles(whole);
      }
      time_ += slice;
      step -= slice;
      if (time_ >= main_.duration) {
        if (main_.loop && main_.duration > 0) {
          time_ = 0;
        } else {
          emitting_ = false;
        }
      }
      if (slice <= 0) break;  // a cycle of no length emits nothing
    }
  }
  if (playing_ && !emitting_ && lifetimes_.empty()) Finish();
}

void ParticleSystem::Finish() {
  playing_ = false;
  TraceParticle(*this, "stop");
  switch (main_.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable: gameObject()->SetActive(false); break;
    case ParticleSystemStopAction::Destroy: Destroy(gameObject()); break;
    case ParticleSystemStopAction::Callback: gameObject()->SendMessage("OnParticleSystemStopped", {}, SendMessageOptions::DontRequireReceiver); break;
  }
}

void ParticleSystem::SendCollision(GameObject& other) {
  if (!collision_.enabled || !collision_.sendCollisionMessages) return;
  Ref<GameObject> self(gameObject());
  Ref<GameObject> target(&other);
  auto deliver = [](GameObject& on, GameObject& arg) {
    for (size_t i = 0; i < on.Components().size(); ++i) {
      Component* c = on.Components()[i].get();
      auto* handler = dynamic_cast<IParticleCollisionHandler*>(c);
      if (!handler || !c->IsActiveAndEnabled()) continue;
      World::Guard(c, "OnParticleCollision", [&] { handler->OnParticleCollision(arg); });
    }
  };
  deliver(*gameObject(), other);
  if (self && target) deliver(other, *self);
}

void ParticleSystem::OnEnable() {
  World::Current().Service<ParticleSystems>().Add(this);
  // Each enabling plays again, so pooled effects replay when they are rented.
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  if (World* world = World::CurrentOrNull()) world->Service<ParticleSystems>().Remove(this);
  playing_ = paused_ = emitting_ = false;
  lifetimes_.clear();
}

void ParticleSystem::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("InitialModule", main_);
  visitor.Field("EmissionModule", emission_);
  visitor.Field("CollisionModule", collision_);
}

TESSEL_REGISTER(ParticleSystem)
TESSEL_REGISTER(ParticleSystemRenderer)

}  // namespace engine
