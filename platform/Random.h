#pragma once
// Random: the process-wide generator, as the engine's static Random. Each new World seeds it again from
// engine::Config "seed" (0 when unset, as in tests), so the same seed gives the same run. The runner sets
// the seed from EntropySeed when none is given, so two installs never share a sequence.

#include "platform/RandomGenerator.h"

#include <cstdint>

namespace platform {

class Random {
 public:
  // In [min, max); min when max == min; bounds in the wrong order are swapped first.
  static int Range(int min, int max) { return Generator().Range(min, max); }
  // In [min, max], both ends reachable; bounds in the wrong order are swapped first.
  static float Range(float min, float max) { return Generator().Range(min, max); }
  // In [0, 1], both ends reachable.
  static float Value() { return Generator().Value(); }
  static void InitState(std::uint32_t seed) { Generator().Seed(seed); }

  // The seed of the run: Config "seed", taken modulo 2^32.
  static std::uint32_t ConfiguredSeed();
  // A fresh seed from the system's entropy source.
  static std::uint32_t EntropySeed();
  static RandomGenerator& Generator();
};

}  // namespace platform
