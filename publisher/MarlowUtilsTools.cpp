/*
 * Static helpers for text, hashing and JSON, plus the two switches that record whether the current
 * scene may show a banner. The hash path turns text into bytes and feeds them to MakeHashValue,
 * which mixes two 32-bit lanes through Fold and joins them into 64 bits. The banner switches set
 * isCanShowBanner before calling the ad manager, whose load callback reads that flag later. Bad
 * input is treated differently by helper: the countdown throws, while the JSON lookup logs and
 * returns the default.
 */
#include "publisher/MarlowUtilsTools.h"

#include "publisher/PelagoAdManager.h"

#include "platform/Random.h"
#include "publisher/InvariantNumber.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

constexpr std::uint32_t kM = 0x5bd1e995;
constexpr int kR = 24;
constexpr std::uint32_t kBucketSeed = 3999999979u;

// Builds the word by shifts, so the hash does not depend on the host's byte order or on alignment.
// Four bytes must be readable at p.
std::uint32_t ReadLittleEndian(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The shift between the two multiplications brings high bits down to the low ones. h is multiplied
// before k goes in, so the order of the words changes the result.
void Fold(std::uint32_t& h, std::uint32_t k) {
  k *= kM;
  k ^= k >> kR;
  k *= kM;
  h = (h * kM) ^ k;
}

}  // namespace

std::string MarlowUtilsTools::formatDateTimeSplitDot(std::string_view secondTime) {
  if (secondTime.empty()) return {};
  std::optional<std::int64_t> parsed = InvariantNumber::ParseInt64(secondTime);
  if (!parsed) throw std::invalid_argument(fmt::format("not a number of seconds: '{}'", secondTime));
  std::int64_t n = *parsed;
  // For 90061 seconds: 90061 / 86400 is 1 day, the remaining 3661 / 3600 is 1 hour, 90061 % 3600 =
  // 61 gives 1 minute, and 1 second is left.
  std::int64_t h = (n % 86400) / 3600;
  std::int64_t m = (n % 3600) / 60;
  std::int64_t s = n % 60;
  if (n < 60) return fmt::format("00:{:02}", s);
  if (n < 3600) return fmt::format("{:02}:{:02}", m, s);
  if (n < 86400) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
  return fmt::format("{}天{:02}:{:02}:{:02}", n / 86400, h, m, s);
}

std::string MarlowUtilsTools::GenerateRandomNumber(int Length) {
  std::string out;
  for (int i = 0; i < Length; ++i) {
    out += constant[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(constant.size())))];
  }
  return out;
}

std::uint64_t MarlowUtilsTools::StringToHashValue(std::string_view source) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.data());
  return MakeHashValue({bytes, source.size()}, kBucketSeed);
}

std::uint64_t MarlowUtilsTools::MakeHashValue(std::span<const std::uint8_t> key, std::uint32_t seed) {
  std::uint32_t h1 = seed ^ static_cast<std::uint32_t>(key.size());
  std::uint32_t h2 = 0;
  const std::uint8_t* data = key.data();
  std::size_t remaining = key.size();
  // Each round gives four bytes to h1 and the next four to h2. A 15-byte key takes one round, then
  // four bytes into h1, and leaves a tail of 3.
  while (remaining >= 8) {
    Fold(h1, ReadLittleEndian(data));
    Fold(h2, ReadLittleEndian(data + 4));
    data += 8;
    remaining -= 8;
  }
  if (remaining >= 4) {
    Fold(h1, ReadLittleEndian(data));
    remaining -= 4;
  }
  // The tail comes from the key's first bytes: the buckets of every install depend on it, so it stays.
  switch (remaining) {
    // The cases fall through, so a tail of 3 mixes in key[2], key[1] and key[0]. With no tail h2
    // also skips the multiplication.
    case 3: h2 ^= std::uint32_t(key[2]) << 16; [[fallthrough]];
    case 2: h2 ^= std::uint32_t(key[1]) << 8; [[fallthrough]];
    case 1:
      h2 ^= key[0];
      h2 *= kM;
      break;
    default: break;
  }
  // Each step uses the lane just changed by the step before, so the order is part of the hash
  // value.
  h1 ^= h2 >> 18;
  h1 *= kM;
  h2 ^= h1 >> 22;
  h2 *= kM;
  h1 ^= h2 >> 17;
  h1 *= kM;
  h2 ^= h1 >> 19;
  h2 *= kM;
  return std::uint64_t(h1) << 32 | h2;
}

std::string MarlowUtilsTools::ParseJsonParamDataWithNoExtra(std::string_view onlineStr, std::string_view key,
                                                            std::string_view defaultValue) {
  auto fail = [&](std::string_view why) {
    engine::Log::Warningf("[ParseJsonParamData Error] : {} ({})", why, key);
    return std::string(defaultValue);
  };
  // The last argument turns exceptions off: malformed text gives a discarded value, which the next
  // line catches.
  nlohmann::json json = nlohmann::json::parse(onlineStr, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
  auto it = json.find(std::string(key));
  if (it == json.end()) return fail("no such member");
  // dump() would keep the quotes around a string, so strings are read with get instead.
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return it->dump();
  return fail("not a string or a number");
}

TESSEL_REGISTER(MarlowUtilsTools)

void MarlowUtilsTools::ChangeSceneShowBanner() {
  isCanShowBanner = true;
  PelagoAdManager::Instance()->LoadBanner();
  PelagoAdManager::Instance()->ShowBanner();
}

void MarlowUtilsTools::Change2NoBannerScene() {
  // Cleared first, so a banner load that finishes later finds the flag off and does not call
  // ShowBanner.
  isCanShowBanner = false;
  PelagoAdManager::Instance()->HideBanner(false);
}
