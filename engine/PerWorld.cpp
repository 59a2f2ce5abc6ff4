#include "engine/PerWorld.h"

#include <vector>

namespace engine {
namespace {
std::uint64_t gGeneration = 1;

std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

std::uint64_t WorldGeneration() { return gGeneration; }

void StartNewWorldGeneration() {
  ++gGeneration;
  WorldStartHooks::RunAll();
}

void WorldStartHooks::Register(std::function<void()> start) { Hooks().push_back(std::move(start)); }

void WorldStartHooks::RunAll() {
  // A copy, so a hook that registers another cannot invalidate the walk.
  std::vector<std::function<void()>> hooks = Hooks();
  for (auto& hook : hooks) hook();
}

}  // namespace engine
