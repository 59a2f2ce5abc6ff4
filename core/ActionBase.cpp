#include "core/ActionBase.h"

#include "core/Utility.h"
#include "engine/Time.h"

#include <utility>

namespace tessel::utility {
namespace {

// The waiting routines take their arguments by value: the coroutine frame owns them.
engine::Routine WaitThenCall(float sec, ActionBase::Callback cb) {
  co_await engine::WaitForSeconds{sec};
  cb();
}

engine::Routine NextFrameThenCall(ActionBase::Callback cb) {
  co_await engine::NextFrame{};
  cb();
}

engine::Routine EndOfFrameThenCall(ActionBase::Callback cb) {
  co_await engine::WaitForEndOfFrame{};
  if (cb) cb();
}

}  // namespace

ActionBase::ActionBase() : _Update(&Utility::Nothing) {}

void ActionBase::Update() {
  // The callback may replace itself while it runs (SetNothing, IntervalAction); it is kept alive in a local
  // for the call and put back only when nothing took its place, also when it throws, so that it runs
  // again next frame.
  struct PutBack {
    Callback& slot;
    Callback running;
    ~PutBack() {
      if (!slot) slot = std::move(running);
    }
  } call{_Update, std::move(_Update)};
  _Update = nullptr;
  if (call.running) call.running();
}

void ActionBase::SetNothing() { _Update = &Utility::Nothing; }

void ActionBase::DelayAction(float sec, Callback cb) { StartCoroutine(WaitThenCall(sec, std::move(cb))); }

void ActionBase::NextFrameAction(Callback cb) { StartCoroutine(NextFrameThenCall(std::move(cb))); }

void ActionBase::CallEndOfFrame(Callback cb) { StartCoroutine(EndOfFrameThenCall(std::move(cb))); }

void ActionBase::IntervalAction(float sec, Callback cb, bool immediate) {
  _IntervalTimer = 0;
  _Update = [this, sec, cb] {
    _IntervalTimer += engine::Time::DeltaTime();
    if (_IntervalTimer >= sec) {
      _IntervalTimer = 0;
      cb();
    }
  };
  if (immediate) cb();
}

TESSEL_REGISTER(ActionBase, {})

}  // namespace tessel::utility
