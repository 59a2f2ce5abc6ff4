#include "core/TimeScaler.h"

#include "engine/PerWorld.h"
#include "engine/Time.h"

#include <algorithm>
#include <vector>

namespace tessel::utility {
namespace {

// The keepers alive, oldest first; the last one is the live keeper. Each keeps its own count.
engine::PerWorld<std::vector<engine::Ref<TimeScaler>>> gKeepers;

}  // namespace

TimeScaler* TimeScaler::Instance() {
  std::erase_if(*gKeepers, [](const engine::Ref<TimeScaler>& k) { return !k; });
  return gKeepers->empty() ? nullptr : gKeepers->back().Get();
}

int TimeScaler::Count() {
  TimeScaler* keeper = Instance();
  return keeper ? keeper->_Count : 0;
}

void TimeScaler::Pause() {
  TimeScaler* keeper = Instance();
  if (!keeper) return;
  if (keeper->_Count == 0) engine::Time::SetTimeScale(0);
  ++keeper->_Count;
}

void TimeScaler::Resume() {
  TimeScaler* keeper = Instance();
  if (!keeper) return;
  keeper->_Count = std::max(keeper->_Count - 1, 0);
  if (keeper->_Count == 0) engine::Time::SetTimeScale(1);
}

void TimeScaler::Awake() {
  // A later keeper takes over with a count of its own.
  gKeepers->emplace_back(this);
  _Count = 0;
  Resume();
}

void TimeScaler::OnDestroy() {
  // The latest keeper still alive keeps the role, with its own count; the time scale stays as it is.
  std::erase_if(*gKeepers, [this](const engine::Ref<TimeScaler>& k) { return !k || k.Get() == this; });
}

TESSEL_REGISTER(TimeScaler, {})

}  // namespace tessel::utility
