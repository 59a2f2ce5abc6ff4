// Random and GUIDs: the seeded sequence is pinned and replayable, ranges keep their bounds, and GUIDs are
// well formed, distinct and drawn apart from the game's sequence.

#include "platform/Guid.h"
#include "platform/Random.h"
#include "platform/RandomGenerator.h"

#include "engine/Config.h"
#include "engine/PerWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace platform {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Config::ClearValues();
    engine::StartNewWorldGeneration();
  }
};

TEST_F(RandomTest, TheSequenceOfASeedIsPinned) {
  // Traces and tests of the game depend on these numbers; a change of algorithm must be a decision.
  RandomGenerator g(0);
  std::vector<int> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(g.Range(0, 100));
  RandomGenerator again(0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(again.Range(0, 100), draws[static_cast<std::size_t>(i)]);
  EXPECT_EQ(draws, (std::vector<int>{44, 44, 13, 2, 12, 2}));
  RandomGenerator other(1);
  std::vector<int> otherDraws;
  for (int i = 0; i < 6; ++i) otherDraws.push_back(other.Range(0, 100));
  EXPECT_NE(otherDraws, draws);
}

TEST_F(RandomTest, IntegerRangesExcludeTheMaximumAndReachEveryOtherValue) {
  RandomGenerator g(7);
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 1}, {0, 6}, {-3, 3}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = g.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(c.max) - c.min));
  }
  for (int i = 0; i < 1000; ++i) {
    int v = g.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
  EXPECT_EQ(g.Range(5, 5), 5);
  // Bounds in the wrong order are swapped, as the engine does: [2, 5).
  std::set<int> swapped;
  for (int i = 0; i < 300; ++i) swapped.insert(g.Range(5, 2));
  EXPECT_EQ(swapped, (std::set<int>{2, 3, 4}));
}

TEST_F(RandomTest, FloatRangesStayWithinBothEnds) {
  RandomGenerator g(3);
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float v = g.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    float r = g.Range(-2.5f, 2.5f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 2.5f);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(g.Range(1.5f, 1.5f), 1.5f);
  for (int i = 0; i < 1000; ++i) {
    float r = g.Range(1.0f, 0.5f);
    ASSERT_GE(r, 0.5f);
    ASSERT_LE(r, 1.0f);
  }
}

TEST_F(RandomTest, EachWorldSeedsTheSharedGeneratorFromTheConfiguration) {
  engine::Config::Set(engine::Config::kSeed, "42");
  engine::StartNewWorldGeneration();
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
  RandomGenerator expected(42);
  for (int v : first) EXPECT_EQ(v, expected.Range(0, 1000));

  engine::StartNewWorldGeneration();
  for (int v : first) EXPECT_EQ(Random::Range(0, 1000), v) << "a new World replays the same run";

  engine::Config::Set(engine::Config::kSeed, "-1");
  engine::StartNewWorldGeneration();
  RandomGenerator wrapped(0xFFFFFFFFu);
  EXPECT_EQ(Random::Value(), wrapped.Value());
}

TEST_F(RandomTest, GuidsAreLowercaseVersion4AndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    std::string g = Guid::NewGuid();
    ASSERT_EQ(g.size(), 36u);
    ASSERT_TRUE(Guid::IsWellFormed(g)) << g;
    for (char c : g) ASSERT_FALSE(c >= 'A' && c <= 'Z') << g;
    EXPECT_EQ(g[14], '4') << g;
    EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 1000u);
  EXPECT_FALSE(Guid::IsWellFormed("not-a-guid"));
  EXPECT_FALSE(Guid::IsWellFormed("0123456789abcdef0123456789abcdef0123"));
  EXPECT_FALSE(Guid::IsWellFormed("0123456z-89ab-4def-8123-456789abcdef"));
}

TEST_F(RandomTest, GuidsReplayWithTheSeedAndDoNotMoveTheGamesSequence) {
  engine::Config::Set(engine::Config::kSeed, "9");
  engine::StartNewWorldGeneration();
  std::string firstGuid = Guid::NewGuid();
  int afterGuid = Random::Range(0, 1'000'000);

  engine::StartNewWorldGeneration();
  int withoutGuid = Random::Range(0, 1'000'000);
  EXPECT_EQ(afterGuid, withoutGuid);
  EXPECT_EQ(Guid::NewGuid(), firstGuid);
}

}  // namespace
}  // namespace platform
