// Per-world slots: each World reads fresh values, whatever the previous one left.

#include "engine/PerWorld.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Without a factory the slot starts as a value-initialized int, 0.
PerWorld<int> gCount;
PerWorld<std::string> gMade([] { return std::string("made"); });

// The inner scope ends the first World before the second begins. The slots are changed through
// assignment, * and -> alike, and all of it is dropped.
TEST(PerWorldTest, EachWorldStartsFromFreshValues) {
  {
    World world;
    EXPECT_EQ(*gCount, 0);
    gCount = 5;
    ++*gCount;
    gMade->append("+changed");
    EXPECT_EQ(gCount.Get(), 6);
  }
  World next;
  EXPECT_EQ(*gCount, 0);
  EXPECT_EQ(*gMade, "made");
}

TEST(PerWorldTest, AStartHookRegisteredByAHookRunsFromTheNextWorldOn) {
  // The flag keeps the second generation from registering the inner hook again.
  static int outer = 0, inner = 0;
  static bool registered = false;
  WorldStartHooks::Register([] {
    ++outer;
    if (!registered) {
      registered = true;
      WorldStartHooks::Register([] { ++inner; });
    }
  });
  StartNewWorldGeneration();
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 0);
  StartNewWorldGeneration();
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(inner, 1);
}

}  // namespace
}  // namespace engine
