#pragma once
// DateTime: a calendar date and time of day with no zone attached, counted in ticks of 100 ns since
// 0001-01-01 00:00:00, as the engine's DateTime. Whether it is UTC or local time is the holder's knowledge
// (Clock says which it gives). Arithmetic clamps at MinValue and MaxValue instead of throwing.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // Ticks at 1970-01-01 00:00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // Ticks at 9999-12-31 23:59:59.9999999.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // MinValue: 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
  // Clamped to [MinValue, MaxValue].
  static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime d;
    d.ticks_ = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
    return d;
  }
  // Empty when a part is out of its range (month 1-12, day within the month, hour 0-23, year 1-9999...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

  std::int64_t Ticks() const { return ticks_; }
  std::int64_t UnixMilliseconds() const { return (ticks_ - kUnixEpochTicks) / kTicksPerMillisecond; }
  int Year() const;
  int Month() const;  // 1-12
  int Day() const;    // 1-31
  int Hour() const { return static_cast<int>(ticks_ / (3600 * kTicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
  int DayOfYear() const;  // 1-366
  int DayOfWeek() const;  // 0 = Sunday ... 6 = Saturday
  // The same day at 00:00.
  DateTime Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }

  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
  // this - other, in seconds (negative when this is earlier).
  double SecondsSince(DateTime other) const {
    return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(kTicksPerSecond);
  }

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

  // "Sun, 06 Nov 1994 08:49:37 GMT", the form of HTTP's Date header; the time is UTC.
  static std::optional<DateTime> ParseRfc1123(std::string_view text);
  std::string ToRfc1123() const;
  // "1994-11-06T08:49:37", the culture-free form for stored texts.
  std::string ToIso8601() const;
  // That form, with an optional ".fff..." fraction; empty on anything else.
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  // A date that names its zone, as UTC: the RFC 1123 form ending in "GMT", "UT", "UTC", "Z" or a numeric
  // offset ("+0900"), or ISO 8601 ending in "Z" or an offset ("+09:00", "+0900", "+09"). Empty on anything
  // else, a date without a zone included.
  static std::optional<DateTime> ParseUtc(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace platform
