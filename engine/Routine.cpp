#include "engine/Routine.h"

#include "engine/MonoBehaviour.h"
#include "engine/RoutineRecord.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  failed = true;
  const Object* where = record ? static_cast<const Object*>(record->owner.Get()) : nullptr;
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    World::LogException(where, "routine", e.what());
  } catch (...) {
    World::LogException(where, "routine", "unknown exception");
  }
  if (record) record->failed = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.failed || !p.continuation) return std::noop_coroutine();
  p.parent->child = nullptr;
  return p.continuation;
}

bool Routine::await_suspend(Handle parent) {
  promise_type& child = handle_.promise();
  promise_type& self = parent.promise();
  child.record = self.record;
  child.continuation = nullptr;  // a child that ends inside this call must not resume its parent itself
  self.child = &child;
  self.wait = {WaitKind::Child};
  handle_.resume();
  if (handle_.done() && !child.failed) {
    self.child = nullptr;
    return false;  // finished without waiting: go straight on
  }
  child.continuation = parent;
  child.parent = &self;
  return true;
}

namespace {
void SetWait(Routine::Handle h, WaitKind kind, double until) {
  auto& p = h.promise();
  p.wait.kind = kind;
  p.wait.frame = Time::FrameCount();
  p.wait.until = until;
  p.wait.condition = nullptr;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  SetWait(h, WaitKind::ScaledSeconds, Time::TimeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  SetWait(h, WaitKind::RealSeconds, Time::UnscaledTimeAsDouble() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::Frame, 0); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::EndOfFrame, 0); }

void WaitUntil::await_suspend(Routine::Handle h) {
  SetWait(h, WaitKind::Condition, 0);
  h.promise().wait.condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) {
  SetWait(h, WaitKind::Condition, 0);
  h.promise().wait.condition = [c = std::move(condition)] { return !c(); };
}

// ---- MonoBehaviour ----

Coroutine MonoBehaviour::StartCoroutine(Routine routine) { return World::Current().StartRoutine(*this, std::move(routine)); }

void MonoBehaviour::StopCoroutine(Coroutine coroutine) { World::Current().StopRoutine(coroutine); }

void MonoBehaviour::StopAllCoroutines() { World::Current().StopRoutinesOf(this); }

void MonoBehaviour::Invoke(std::string_view method, float delay) { World::Current().AddInvoke(*this, method, delay, 0); }

void MonoBehaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  World::Current().AddInvoke(*this, method, delay, repeatRate);
}

void MonoBehaviour::CancelInvoke() { World::Current().CancelInvokes(*this, {}, true); }

void MonoBehaviour::CancelInvoke(std::string_view method) { World::Current().CancelInvokes(*this, method, false); }

bool MonoBehaviour::IsInvoking(std::string_view method) const { return World::Current().HasInvoke(*this, method); }

TESSEL_REGISTER(MonoBehaviour)

}  // namespace engine
