#include "core/TimeScaler.h"

#include <algorithm>

namespace tessel::utility {
namespace {

engine::PerWorld<engine::Ref<TimeScaler>> _Instance;
engine::PerWorld<int> _Count;

}  // namespace

TimeScaler* TimeScaler::Instance() { return _Instance->Get(); }

int TimeScaler::Count() { return _Count; }

void TimeScaler::Pause() {
  if (!*_Instance) return;
  if (_Count == 0) engine::Time::SetTimeScale(0);
  ++_Count;
}

void TimeScaler::Resume() {
  if (!*_Instance) return;
  _Count = std::max(_Count - 1, 0);
  if (_Count == 0) engine::Time::SetTimeScale(1);
}

void TimeScaler::Awake() {
  // A later keeper takes over with a count of its own.
  _Instance->Reset(this);
  _Count = 0;
  Resume();
}

void TimeScaler::OnDestroy() {
  // A keeper that was already replaced leaves the live one in place, or every later pause would be lost.
  if (_Instance->Get() == this) _Instance->Reset();
}

TESSEL_REGISTER(TimeScaler, {})

}  // namespace tessel::utility
