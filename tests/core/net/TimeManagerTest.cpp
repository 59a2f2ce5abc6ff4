// The game's clock: its anchor on the device clock, the one move to the server's date, and time points
// stored as ticks across that move.

#include "core/net/TimeManager.h"
#include "core/net/TimerUnit.h"

#include "engine/Engine.h"
#include "platform/Clock.h"
#include "platform/FixedClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessel::app::network {
namespace {

using platform::DateTime;

// Seconds east of UTC; the fixture's 03:00 UTC therefore reads as 12:00 local time, which the
// expected values below build on.
constexpr std::int64_t kTokyo = 9 * 3600;

// Two independent time sources drive these tests: StepSeconds moves the engine's real-time
// counter, while the device clock moves only through Advance. Tests shift one without the other to
// show which of them a result came from.
class TimeManagerTest : public ::testing::Test {
 protected:
  TimeManagerTest() {
    auto fixed = std::make_unique<platform::FixedClock>(*DateTime::FromParts(2026, 5, 1, 3, 0, 0), kTokyo);
    // Taken before the move, which leaves `fixed` null. Clock owns the object from then on, so
    // this pointer is only borrowed.
    device_ = fixed.get();
    platform::Clock::SetInstance(std::move(fixed));
  }

  // Dereferences the result unchecked, so the parts must form a valid date.
  DateTime Local(int y, int mo, int d, int h, int mi, int s) { return *DateTime::FromParts(y, mo, d, h, mi, s); }

  engine::World world_;
  platform::FixedClock* device_;
};

TEST_F(TimeManagerTest, BeforeAnyReplyTheClockRunsFromTheDeviceClockByTheRealTimeCounter) {
  // Time spent before the manager exists must not count: NowTime starts at 0 on creation, not at
  // 2.
  world_.StepSeconds(2.0);
  TimeManager* clock = TimeManager::CreateInstance();
  EXPECT_EQ(clock->BootupDate(), Local(2026, 5, 1, 12, 0, 0));  // 03:00 UTC in Tokyo
  EXPECT_FLOAT_EQ(clock->NowTime(), 0.0f);

  device_->Advance(3600);  // the player moves the device clock; the game clock does not follow
  world_.StepSeconds(10.0);
  EXPECT_NEAR(clock->NowTime(), 10.0f, 1e-3f);
  EXPECT_NEAR(clock->NowDateTime().SecondsSince(Local(2026, 5, 1, 12, 0, 10)), 0.0, 1e-3);
  EXPECT_FALSE(clock->IsBootup());
}

TEST_F(TimeManagerTest, OnlyTheFirstUsableDateHeaderMovesTheAnchor) {
  TimeManager* clock = TimeManager::CreateInstance();
  world_.StepSeconds(5.0);

  clock->SetDate({});                                   // no header: nothing
  clock->SetDate({{"DATE", ""}});                       // empty: nothing
  clock->SetDate({{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}});  // names arrive upper-cased
  EXPECT_FALSE(clock->IsBootup());
  EXPECT_NEAR(clock->NowTime(), 5.0f, 1e-3f);

  clock->SetDate({{"DATE", "Sun, 06 Nov 1994 08:49:37 GMT"}});
  EXPECT_TRUE(clock->IsBootup());
  EXPECT_EQ(clock->NowDateTime(), Local(1994, 11, 6, 17, 49, 37));  // the server's date, in local time
  // Moving the anchor also restarts NowTime, so the 5 seconds already counted are dropped.
  EXPECT_FLOAT_EQ(clock->NowTime(), 0.0f);

  world_.StepSeconds(1.0);
  clock->SetDate({{"DATE", "Mon, 07 Nov 1994 08:49:37 GMT"}});
  // The second header is a day later, yet the clock reads only the one stepped second past the
  // first anchor.
  EXPECT_NEAR(clock->NowDateTime().SecondsSince(Local(1994, 11, 6, 17, 49, 38)), 0.0, 1e-3);
}

TEST_F(TimeManagerTest, TheServerDateIsReadInEveryZonedFormAndConvertedToLocalTime) {
  struct Case {
    const char* header;
    DateTime local;  // in Tokyo, 9 hours east of UTC
  };
  // Every row names this same instant. For example, 22:19:37 at -10:30 is 08:49:37 UTC on the next
  // day, and nine hours more gives 17:49:37 in Tokyo.
  const DateTime at1749 = Local(1994, 11, 6, 17, 49, 37);
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", at1749},
      {"Sun, 06 Nov 1994 08:49:37 UTC", at1749},
      {"Sun, 06 Nov 1994 08:49:37 +0000", at1749},
      {"Sun, 06 Nov 1994 17:49:37 +0900", at1749},
      {"Sat, 05 Nov 1994 22:19:37 -1030", at1749},
      {"1994-11-06T08:49:37Z", at1749},
      {"1994-11-06T08:49:37.250Z", at1749.AddTicks(250 * DateTime::kTicksPerMillisecond)},
      {"1994-11-06T17:49:37+09:00", at1749},
      {"1994-11-06T03:19:37-05:30", at1749},
      {"1994-11-06T10:49:37+0200", at1749},
      {"1994-11-06T09:49:37+01", at1749},
      {"1994-11-06T08:49:37", at1749},  // no zone: the server's dates are UTC
  };
  for (const Case& c : cases) {
    // CreateInstance returns a live manager if there is one, and an anchored manager ignores later
    // dates, so each pass depends on the destroy that ends the previous one.
    TimeManager* clock = TimeManager::CreateInstance();
    clock->SetDate({{"DATE", c.header}});
    EXPECT_TRUE(clock->IsBootup()) << c.header;
    EXPECT_EQ(clock->NowDateTime(), c.local) << c.header;
    engine::DestroyImmediate(clock->gameObject());  // the next case anchors a fresh manager
  }
}

TEST_F(TimeManagerTest, ADateThatCannotBeReadAnchorsToTheDeviceAndEndsTheAnchoring) {
  TimeManager* clock = TimeManager::CreateInstance();
  world_.StepSeconds(4.0);
  device_->Advance(60);
  clock->SetDate({{"DATE", "the day after tomorrow"}});
  EXPECT_TRUE(clock->IsBootup());
  // The fallback reads the device clock afresh: 12:00:00 plus the 60 seconds advanced, not plus
  // the 4 seconds stepped.
  EXPECT_EQ(clock->NowDateTime(), Local(2026, 5, 1, 12, 1, 0));
  clock->SetDate({{"DATE", "Sun, 06 Nov 1994 08:49:37 GMT"}});
  // The unreadable date used up the single move, so a valid header no longer has any effect.
  EXPECT_EQ(clock->NowDateTime().Year(), 2026);
}

TEST_F(TimeManagerTest, TimePointsStoredAsTicksArePlacedRightAcrossTheMoveToTheServerDate) {
  TimeManager* clock = TimeManager::CreateInstance();
  world_.StepSeconds(100.0);

  TimerUnit tenMinutesAgo(clock->NowTime() - 600);
  const std::int64_t stored = tenMinutesAgo.Save();
  // NowTime is 100, so the time point is -500, and 500 seconds before the 12:00:00 anchor is
  // 11:51:40. Negative time points are valid.
  EXPECT_EQ(DateTime::FromTicks(stored), Local(2026, 5, 1, 11, 51, 40));
  TimerUnit back;
  back.Load(stored);
  EXPECT_NEAR(back.Timer(), clock->NowTime() - 600, 1e-3f);

  // The server's date is an hour ahead of the device.
  clock->SetDate({{"DATE", "Fri, 01 May 2026 04:01:40 GMT"}});
  EXPECT_NEAR(tenMinutesAgo.Timer(), 100.0f - 600.0f, 1e-3f);  // the one in memory keeps its old scale
  TimerUnit moved;
  moved.Load(stored);
  // The new anchor is 13:01:40 local and the stored ticks still mean 11:51:40, so the loaded point
  // lies 70 minutes, or 4200 seconds, back.
  EXPECT_NEAR(clock->NowTime() - moved, 3600.0f + 600.0f, 1e-2f);
}

TEST_F(TimeManagerTest, AddingToATimePointChangesThatSameObject) {
  TimerUnit unit(2.5f);
  TimerUnit& result = unit + 5;
  EXPECT_EQ(&result, &unit);
  EXPECT_FLOAT_EQ(unit.Timer(), 7.5f);
  EXPECT_FLOAT_EQ(unit - 1.5f, 6.0f);
  // Still 7.5 here: unlike the addition, subtraction leaves the object unchanged.
  EXPECT_FLOAT_EQ(10.0f - unit, 2.5f);
  EXPECT_TRUE(7.0f < unit);
  EXPECT_TRUE(unit > 7.0f);
  // At equality both comparisons are false, so they are strict.
  EXPECT_FALSE(unit < 7.5f);
  EXPECT_FALSE(7.5f > unit);
}

TEST_F(TimeManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsAnchor) {
  TimeManager* first = TimeManager::CreateInstance();
  first->SetDate({{"DATE", "Sun, 06 Nov 1994 08:49:37 GMT"}});
  EXPECT_EQ(TimeManager::CreateInstance(), first);
  // Adding the component directly bypasses CreateInstance's reuse of the first manager and so
  // produces a real duplicate.
  auto* second = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
  EXPECT_TRUE(second->gameObject()->IsDestroyPending());
  world_.Step();
  // Checked after the frame that carries out the pending destroy, since the duplicate's teardown
  // must not clear the shared instance.
  EXPECT_EQ(TimeManager::Instance(), first);
  EXPECT_EQ(first->NowDateTime().Year(), 1994);
}

}  // namespace
}  // namespace tessel::app::network
