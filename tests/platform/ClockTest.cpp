// Clocks: a fixed clock and zone that tests control, local/UTC conversion, the system clock's zone, and
// the run's clock being replaceable per World.

#include "platform/Clock.h"
#include "platform/FixedClock.h"
#include "platform/SystemClock.h"

#include "engine/PerWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromParts(y, mo, d, h, mi, s); }

TEST(ClockTest, AFixedClockGivesLocalTimeInItsZoneAndMovesOnlyWhenTold) {
  FixedClock clock(At(2024, 12, 31, 15, 30), 9 * 3600);  // Tokyo
  EXPECT_EQ(clock.UtcNow(), At(2024, 12, 31, 15, 30));
  EXPECT_EQ(clock.Now(), At(2025, 1, 1, 0, 30)) << "the local date is already the next year";
  EXPECT_EQ(clock.Now().DayOfYear(), 1);
  EXPECT_EQ(clock.Now(), clock.Now());

  clock.Advance(120);
  EXPECT_EQ(clock.Now(), At(2025, 1, 1, 0, 32));
  clock.Advance(-86'400);  // a player setting the clock back
  EXPECT_EQ(clock.Now(), At(2024, 12, 31, 0, 32));

  clock.SetLocal(At(2024, 6, 1, 8, 0));
  EXPECT_EQ(clock.UtcNow(), At(2024, 5, 31, 23, 0));
  clock.SetUtcOffset(-5 * 3600);
  EXPECT_EQ(clock.Now(), At(2024, 5, 31, 18, 0));
  EXPECT_EQ(clock.ToUtc(clock.Now()), clock.UtcNow());
}

class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    had_ = std::getenv("TZ") != nullptr;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZoneScope() {
    if (had_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool had_ = false;
};

TEST(ClockTest, TheSystemClockFollowsTheProcessZoneWithDaylightSaving) {
  // POSIX zone rules need no zone database: 9 h east; 5 h west with summer time from March to November.
  {
    TimeZoneScope tz("JST-9");
    SystemClock clock;
    EXPECT_EQ(clock.UtcOffsetSeconds(At(2024, 1, 1)), 9 * 3600);
  }
  {
    TimeZoneScope tz("EST5EDT,M3.2.0,M11.1.0");
    SystemClock clock;
    EXPECT_EQ(clock.UtcOffsetSeconds(At(2024, 1, 15, 12)), -5 * 3600);
    EXPECT_EQ(clock.UtcOffsetSeconds(At(2024, 7, 15, 12)), -4 * 3600);
    EXPECT_EQ(clock.ToUtc(At(2024, 7, 15, 8)), At(2024, 7, 15, 12));
  }
}

TEST(ClockTest, TheSystemClockReadsTheDeviceClock) {
  SystemClock clock;
  auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::system_clock::now().time_since_epoch())
                 .count();
  EXPECT_NEAR(static_cast<double>(clock.UtcNow().UnixMilliseconds()), static_cast<double>(now), 5000.0);
}

TEST(ClockTest, AnInjectedClockServesUntilTheNextWorld) {
  engine::StartNewWorldGeneration();
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Instance()), nullptr);
  Clock::SetInstance(std::make_unique<FixedClock>(At(2030, 1, 1)));
  EXPECT_EQ(Clock::Instance().UtcNow(), At(2030, 1, 1));
  engine::StartNewWorldGeneration();
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Instance()), nullptr);
}

}  // namespace
}  // namespace platform
