#include "core/Timer.h"

#include "engine/Time.h"
#include "engine/World.h"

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
  // Call back, then destroy; the callback is taken first, so one that throws cannot fire again, and the
  // timer goes even then.
  Callback callback = std::move(_Callback);
  _Callback = nullptr;
  struct DestroyAfter {
    Timer& timer;
    ~DestroyAfter() {
      if (timer._IsDestroyGo) {
        engine::Destroy(timer.gameObject());
      } else {
        engine::Destroy(&timer);
      }
    }
  } destroyAfter{*this};
  if (callback) callback();
}

void Timer::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Timer", _Timer);
  visitor.Field("_IsDestroyGo", _IsDestroyGo);
}

TESSEL_REGISTER(Timer, {})

}  // namespace tessel::utility
