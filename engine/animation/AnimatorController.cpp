#include "engine/animation/AnimatorController.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Controllers() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> registry;
  return registry;
}
}  // namespace

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
  parameters_.push_back({std::move(name), type});
  return parameters_.back();
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
  AnimatorState state;
  state.name = std::move(name);
  state.length = length;
  state.loop = loop;
  states_.push_back(std::move(state));
  return states_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorControllerParameter& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
  if (!defaultState_.empty()) {
    if (const AnimatorState* s = FindState(defaultState_)) return s;
  }
  return states_.empty() ? nullptr : &states_.front();
}

void AnimatorController::Register(std::shared_ptr<const AnimatorController> controller) {
  if (!controller) return;
  Controllers()[controller->Name()] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(std::string_view name) {
  auto it = Controllers().find(name);
  return it == Controllers().end() ? nullptr : it->second;
}

}  // namespace engine
