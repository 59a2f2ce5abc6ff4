// DateTime: calendar arithmetic against known dates, the HTTP date form and the culture-free text form.

#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  auto v = DateTime::FromParts(y, mo, d, h, mi, s, ms);
  EXPECT_TRUE(v.has_value());
  return v.value_or(DateTime());
}

TEST(DateTimeTest, PartsAndTicksAgreeWithKnownDates) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    std::int64_t ticks;
    int dayOfYear, dayOfWeek;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0, 1, 1},                                    // a Monday
      {1970, 1, 1, 0, 0, 0, 0, DateTime::kUnixEpochTicks, 1, 4},         // a Thursday
      {2000, 2, 29, 12, 0, 0, 0, 630'874'224'000'000'000, 60, 2},        // leap day of a century leap year
      {2024, 12, 31, 23, 59, 59, 999, 638'712'863'999'990'000, 366, 2},  // last day of a leap year
      {2023, 3, 1, 0, 0, 0, 0, 638'132'256'000'000'000, 60, 3},
      {9999, 12, 31, 23, 59, 59, 999, DateTime::kMaxTicks - 9'999, 365, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
    DateTime v = At(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    EXPECT_EQ(v.Ticks(), c.ticks);
    DateTime back = DateTime::FromTicks(c.ticks);
    EXPECT_EQ(back.Year(), c.y);
    EXPECT_EQ(back.Month(), c.mo);
    EXPECT_EQ(back.Day(), c.d);
    EXPECT_EQ(back.Hour(), c.h);
    EXPECT_EQ(back.Minute(), c.mi);
    EXPECT_EQ(back.Second(), c.s);
    EXPECT_EQ(back.Millisecond(), c.ms);
    EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
  }
}

TEST(DateTimeTest, ImpossibleDatesAreRefused) {
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));  // not a leap year
  EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
  EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(10000, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 60));
}

TEST(DateTimeTest, ArithmeticClampsAtTheEndsInsteadOfWrapping) {
  DateTime t = At(2024, 1, 31, 23, 30);
  EXPECT_EQ(t.AddMinutes(45), At(2024, 2, 1, 0, 15));
  EXPECT_EQ(t.AddDays(-31), At(2023, 12, 31, 23, 30));
  EXPECT_DOUBLE_EQ(At(2024, 1, 1, 0, 1).SecondsSince(At(2024, 1, 1)), 60.0);
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1e30), DateTime::MinValue());
  EXPECT_EQ(t.Date(), At(2024, 1, 31));
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123).UnixMilliseconds(), 1'700'000'000'123);
}

TEST(DateTimeTest, Rfc1123DatesRoundTripAndMalformedOnesAreRefused) {
  auto parsed = DateTime::ParseRfc1123("Sun, 06 Nov 1994 08:49:37 GMT");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, At(1994, 11, 6, 8, 49, 37));
  EXPECT_EQ(parsed->ToRfc1123(), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(At(2024, 3, 5, 1, 2, 3).ToRfc1123(), "Tue, 05 Mar 2024 01:02:03 GMT");

  for (const char* bad : {"", "Sun, 06 Nov 1994 08:49:37", "Mon, 06 Nov 1994 08:49:37 GMT",
                          "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nob 1994 08:49:37 GMT",
                          "Sunday, 06-Nov-94 08:49:37 GMT", "Sun, 06 Nov 1994 25:49:37 GMT",
                          "Sun, 06 Nov 1994 08:49:37 GMT extra"}) {
    EXPECT_FALSE(DateTime::ParseRfc1123(bad)) << bad;
  }
}

TEST(DateTimeTest, Iso8601TextRoundTrips) {
  DateTime t = At(2024, 3, 14, 13, 5, 9);
  EXPECT_EQ(t.ToIso8601(), "2024-03-14T13:05:09");
  EXPECT_EQ(DateTime::ParseIso8601("2024-03-14T13:05:09"), t);
  EXPECT_EQ(DateTime::ParseIso8601("2024-03-14T13:05:09.25"), t.AddTicks(2'500'000));
  for (const char* bad : {"2024-03-14", "2024-02-30T00:00:00", "2024-03-14 13:05:09", "2024-03-14T13:05:09.",
                          "2024-03-14T13:05:09Z"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
  }
}

TEST(DateTimeTest, ZonedDatesReadAsUtcAndOthersAreRefused) {
  const DateTime utc = *DateTime::FromParts(2024, 2, 29, 23, 30, 0);
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  const Case cases[] = {
      {"Thu, 29 Feb 2024 23:30:00 GMT", utc},
      {"Thu, 29 Feb 2024 23:30:00 UT", utc},
      {"Fri, 01 Mar 2024 08:30:00 +0900", utc},  // the offset moves the day and the month
      {"Thu, 29 Feb 2024 18:30:00 -0500", utc},
      {"2024-02-29T23:30:00Z", utc},
      {"2024-03-01T05:00:00+05:30", utc},
      {"2024-03-01T05:00:00+0530", utc},
      {"2024-02-29T21:30:00-02", utc},
      {"2024-02-29T23:30:00", std::nullopt},           // no zone
      {"Thu, 29 Feb 2024 23:30:00", std::nullopt},     // no zone
      {"Thu, 29 Feb 2024 23:30:00 +09", std::nullopt},  // the RFC form has four digits
      {"2024-02-29T23:30:00+24:00", std::nullopt},
      {"2024-02-29T23:30:00+09:60", std::nullopt},
      {"2024-02-29T23:30:00+09:00x", std::nullopt},
      {"2024-02-29T23:30:00 Z", std::nullopt},
      {"Fri, 29 Feb 2024 23:30:00 GMT", std::nullopt},  // the weekday contradicts the date
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTime::ParseUtc(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace platform
