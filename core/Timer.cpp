#include "core/Timer.h"

#include <utility>

namespace tessel::utility {

Timer* Timer::Set(float sec, Callback cb) {
  engine::GameObject* go = engine::GameObject::Create("Timer");
  Timer* timer = go->AddComponent<Timer>();
  timer->Call(sec, std::move(cb), true);
  return timer;
}

Timer* Timer::Set(engine::GameObject* go, float sec, Callback cb) {
  if (!go) return nullptr;
  Timer* timer = go->AddComponent<Timer>();
  timer->Call(sec, std::move(cb), false);
  return timer;
}

void Timer::Call(float sec, Callback cb, bool isDestroyGo) {
  _Timer = sec;
  _Callback = std::move(cb);
  _IsDestroyGo = isDestroyGo;
}

void Timer::Update() {
  if (IsDestroyPending()) return;
  _Timer -= engine::Time::DeltaTime();
  if (_Timer > 0) return;
  // Destruction is deferred to the end of the frame, so asking for it first changes nothing the callback
  // sees, and a callback that throws cannot make the timer fire again.
  if (_IsDestroyGo) {
    engine::Destroy(gameObject());
  } else {
    engine::Destroy(this);
  }
  Callback callback = std::move(_Callback);
  _Callback = nullptr;
  if (callback) callback();
}

void Timer::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Timer", _Timer);
  visitor.Field("_IsDestroyGo", _IsDestroyGo);
}

TESSEL_REGISTER(Timer, {})

}  // namespace tessel::utility
