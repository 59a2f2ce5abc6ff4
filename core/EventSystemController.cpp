#include "core/EventSystemController.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace tessel::utility {
namespace {

struct State {
  std::optional<int> defaultDragThreshold;
  bool indicatorRunning = false;
};

State& TheState() {
  static engine::PerWorld<State> state;
  return *state;
}

// Disabled ones count: the switch must find the system it turned off.
engine::EventSystem* FindEventSystem() { return engine::FindObjectOfType<engine::EventSystem>(); }

}  // namespace

void EventSystemController::SetIsEnable(bool enable) {
  if (engine::EventSystem* system = FindEventSystem()) system->SetEnabled(enable);
}

void EventSystemController::SetDragThreshold(int val) {
  engine::EventSystem* system = FindEventSystem();
  if (!system) return;
  State& state = TheState();
  if (!state.defaultDragThreshold) state.defaultDragThreshold = system->PixelDragThreshold();
  system->SetPixelDragThreshold(val > 0 ? val : *state.defaultDragThreshold);
}

void EventSystemController::SetLock(bool isLock) {
  SetIsEnable(!isLock);
  TheState().indicatorRunning = isLock;
  engine::Trace::Emit("native", isLock ? "activity-indicator start style=large" : "activity-indicator stop");
}

std::optional<int> EventSystemController::DefaultDragThreshold() { return TheState().defaultDragThreshold; }

bool EventSystemController::IsActivityIndicatorRunning() { return TheState().indicatorRunning; }

}  // namespace tessel::utility
