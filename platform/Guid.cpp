#include "platform/Guid.h"

#include "engine/PerWorld.h"
#include "platform/Random.h"
#include "platform/RandomGenerator.h"

namespace platform {
namespace {

// Keeps the GUID stream apart from the game's stream drawn from the same seed.
constexpr std::uint32_t kStreamSalt = 0x9E3779B9u;

RandomGenerator& Generator() {
  static engine::PerWorld<RandomGenerator> generator(
      [] { return RandomGenerator(Random::ConfiguredSeed() ^ kStreamSalt); });
  return *generator;
}

}  // namespace

void Guid::Seed(std::uint32_t seed) { Generator().Seed(seed ^ kStreamSalt); }

std::string Guid::NewGuid() {
  std::uint8_t bytes[16];
  for (int i = 0; i < 16; i += 4) {
    std::uint32_t word = Generator().NextUInt();
    for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx

  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0F]);
  }
  return text;
}

bool Guid::IsWellFormed(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
      return false;
    }
  }
  return true;
}

}  // namespace platform
