#include "platform/Random.h"

#include "engine/Config.h"
#include "engine/PerWorld.h"

namespace platform {
std::uint32_t Random::ConfiguredSeed() {
  return static_cast<std::uint32_t>(engine::Config::GetInt(engine::Config::kSeed, 0));
}

RandomGenerator& Random::Generator() {
  static engine::PerWorld<RandomGenerator> generator([] { return RandomGenerator(ConfiguredSeed()); });
  return *generator;
}

}  // namespace platform
