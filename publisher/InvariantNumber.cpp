/*
 * Turns whole strings into numbers with std::from_chars, which ignores the locale. Blanks and one
 * leading plus are removed first, then the parse has to use up every remaining character or the
 * result is empty.
 */
#include "publisher/InvariantNumber.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r\n";
  std::size_t begin = text.find_first_not_of(blanks);
  if (begin == std::string_view::npos) return {};
  // The second search needs no check, since a non-blank character is known to exist: in " 42 " it
  // finds index 2, begin is 1, and the length is 2.
  return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

// The number's text without blanks and without a leading '+', which from_chars does not take.
std::string_view Digits(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // from_chars accepts a minus, so without this test "+-5" would be read as -5.
    if (text.starts_with('-') || text.starts_with('+')) return {};
  }
  return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  std::string_view digits = Digits(text);
  if (digits.empty()) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
  // "12abc" yields 12 but stops before the "a", so it is refused; "3000000000" is refused for 32
  // bits by the range error.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> InvariantNumber::ParseInt32(std::string_view text) {
  return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> InvariantNumber::ParseInt64(std::string_view text) {
  return ParseInteger<std::int64_t>(text);
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
  std::string_view digits = Digits(text);
  if (digits.empty()) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
  // from_chars also reads "inf" and "nan" as values without an error, hence the finite test.
  if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}
