#include "platform/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days from 0001-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil, shifted).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

struct Civil {
  int year;
  unsigned month;
  unsigned day;
};

Civil CivilFromDays(std::int64_t days) {
  std::int64_t z = days - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` digits.
bool Digits(std::string_view& s, int count, int& out) {
  if (static_cast<int>(s.size()) < count) return false;
  int v = 0;
  for (int i = 0; i < count; ++i) {
    char c = s[static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  s.remove_prefix(static_cast<std::size_t>(count));
  out = v;
  return true;
}

bool Literal(std::string_view& s, std::string_view lit) {
  if (s.substr(0, lit.size()) != lit) return false;
  s.remove_prefix(lit.size());
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  std::int64_t ticks = days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond +
                       millisecond * kTicksPerMillisecond;
  return FromTicks(ticks);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kMaxMs = (kMaxTicks - kUnixEpochTicks) / kTicksPerMillisecond;
  constexpr std::int64_t kMinMs = -kUnixEpochTicks / kTicksPerMillisecond;
  if (milliseconds > kMaxMs) return MaxValue();
  if (milliseconds < kMinMs) return MinValue();
  return FromTicks(kUnixEpochTicks + milliseconds * kTicksPerMillisecond);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(ticks_ / kTicksPerDay).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(ticks_ / kTicksPerDay).day); }

int DateTime::DayOfYear() const {
  std::int64_t days = ticks_ / kTicksPerDay;
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  if (ticks > 0 && ticks_ > kMaxTicks - ticks) return MaxValue();
  if (ticks < 0 && ticks_ < -ticks) return MinValue();
  return FromTicks(ticks_ + ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
  double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
  if (std::isnan(ticks)) return *this;
  if (ticks >= static_cast<double>(kMaxTicks)) return MaxValue();
  if (ticks <= -static_cast<double>(kMaxTicks)) return MinValue();
  return AddTicks(static_cast<std::int64_t>(ticks));
}

namespace {

// "Sun, 06 Nov 1994 08:49:37" at the front of `s`, which is left after the seconds.
std::optional<DateTime> ReadRfc1123(std::string_view& s) {
  int dayOfWeek = -1;
  for (int i = 0; i < 7; ++i) {
    if (s.substr(0, 3) == kDayNames[i]) dayOfWeek = i;
  }
  if (dayOfWeek < 0) return std::nullopt;
  s.remove_prefix(3);
  int day, year, hour, minute, second;
  if (!Literal(s, ", ") || !Digits(s, 2, day) || !Literal(s, " ")) return std::nullopt;
  int month = 0;
  for (int i = 0; i < 12; ++i) {
    if (s.substr(0, 3) == kMonthNames[i]) month = i + 1;
  }
  if (month == 0) return std::nullopt;
  s.remove_prefix(3);
  if (!Literal(s, " ") || !Digits(s, 4, year) || !Literal(s, " ") || !Digits(s, 2, hour) || !Literal(s, ":") ||
      !Digits(s, 2, minute) || !Literal(s, ":") || !Digits(s, 2, second)) {
    return std::nullopt;
  }
  auto date = DateTime::FromParts(year, month, day, hour, minute, second);
  // A weekday that contradicts the date means the text is not what it claims to be.
  if (!date || date->DayOfWeek() != dayOfWeek) return std::nullopt;
  return date;
}

// "1994-11-06T08:49:37" with an optional ".fff..." fraction at the front of `s`, which is left after it.
std::optional<DateTime> ReadIso8601(std::string_view& s) {
  int year, month, day, hour, minute, second;
  if (!Digits(s, 4, year) || !Literal(s, "-") || !Digits(s, 2, month) || !Literal(s, "-") || !Digits(s, 2, day) ||
      !Literal(s, "T") || !Digits(s, 2, hour) || !Literal(s, ":") || !Digits(s, 2, minute) || !Literal(s, ":") ||
      !Digits(s, 2, second)) {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  if (Literal(s, ".")) {
    int places = 0;
    while (!s.empty() && s[0] >= '0' && s[0] <= '9' && places < 7) {
      fraction = fraction * 10 + (s[0] - '0');
      s.remove_prefix(1);
      ++places;
    }
    if (places == 0) return std::nullopt;
    for (; places < 7; ++places) fraction *= 10;
  }
  auto date = DateTime::FromParts(year, month, day, hour, minute, second);
  if (!date) return std::nullopt;
  return date->AddTicks(fraction);
}

// A numeric zone offset, "+0900", "-05:30" (`colon`: ':' allowed between hours and minutes) or "+09" (`bare`:
// hours alone allowed); seconds east of UTC. The whole of `s` must be the offset.
std::optional<std::int64_t> ReadOffset(std::string_view s, bool colon, bool bare) {
  if (s.empty() || (s[0] != '+' && s[0] != '-')) return std::nullopt;
  int sign = s[0] == '-' ? -1 : 1;
  s.remove_prefix(1);
  int hours = 0, minutes = 0;
  if (!Digits(s, 2, hours)) return std::nullopt;
  if (!(bare && s.empty())) {
    if (colon) Literal(s, ":");
    if (!Digits(s, 2, minutes)) return std::nullopt;
  }
  if (!s.empty() || hours > 23 || minutes > 59) return std::nullopt;
  return sign * (hours * 3600 + minutes * 60);
}

}  // namespace

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view s) {
  auto date = ReadRfc1123(s);
  if (!date || !Literal(s, " GMT") || !s.empty()) return std::nullopt;
  return date;
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view s) {
  std::optional<std::int64_t> offset;
  std::string_view rest = s;
  std::optional<DateTime> local = ReadRfc1123(rest);
  if (local) {
    if (!Literal(rest, " ")) return std::nullopt;
    if (rest == "GMT" || rest == "UT" || rest == "UTC" || rest == "Z") {
      offset = 0;
    } else {
      offset = ReadOffset(rest, false, false);
    }
  } else {
    rest = s;
    local = ReadIso8601(rest);
    if (!local) return std::nullopt;
    offset = rest == "Z" ? std::optional<std::int64_t>(0) : ReadOffset(rest, true, true);
  }
  if (!offset) return std::nullopt;
  return local->AddTicks(-*offset * kTicksPerSecond);
}

std::string DateTime::ToRfc1123() const {
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDayNames[DayOfWeek()], Day(),
                     kMonthNames[Month() - 1], Year(), Hour(), Minute(), Second());
}

std::string DateTime::ToIso8601() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
  auto date = ReadIso8601(s);
  if (!date || !s.empty()) return std::nullopt;
  return date;
}

}  // namespace platform
