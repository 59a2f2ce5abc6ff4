#pragma once
// InvariantNumber: decimal numbers read in the invariant format ("5.5", never "5,5"), whatever the device's
// culture: the forms the publisher's server, its online values and the stored settings write. Leading and
// trailing blanks and a leading sign are allowed; anything else, or a value out of the type's range, fails.

#include <cstdint>
#include <optional>
#include <string_view>

class InvariantNumber {
 public:
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  // Also "1e3"; not "inf" or "nan".
  static std::optional<float> ParseFloat(std::string_view text);
};
