#include "platform/Random.h"

#include "engine/Config.h"
#include "engine/Resets.h"

#include <random>

namespace platform {
namespace {
engine::ResetOnNewWorld gReset([] { Random::InitState(Random::ConfiguredSeed()); });
}  // namespace

std::uint32_t Random::ConfiguredSeed() {
  return static_cast<std::uint32_t>(engine::Config::GetInt(engine::Config::kSeed, 0));
}

std::uint32_t Random::EntropySeed() {
  std::random_device device;
  return static_cast<std::uint32_t>(device());
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator(ConfiguredSeed());
  return generator;
}

}  // namespace platform
