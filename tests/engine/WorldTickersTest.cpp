#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A ticker that adds many tickers while it runs (the list grows and moves) and one that removes itself both
// finish their own call intact; what they add runs from the next frame on, what they remove no longer runs.
TEST(WorldTickers, ATickerMayAddTickersOrRemoveItselfWhileItRuns) {
  World world;
  std::vector<std::string> log;
  int self = -1;
  self = world.AddTicker(FramePhase::AfterUpdate, [&, text = std::string(64, 'x')] {
    world.RemoveTicker(self);
    log.push_back("self " + std::to_string(text.size()));
  });
  bool added = false;
  world.AddTicker(FramePhase::AfterUpdate, [&, text = std::string(64, 'y')] {
    if (!added) {
      added = true;
      for (int i = 0; i < 100; ++i) world.AddTicker(FramePhase::AfterUpdate, [&log, i] { if (i == 99) log.push_back("added"); });
    }
    log.push_back("grower " + std::to_string(text.size()));
  });
  world.Step();
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"self 64", "grower 64", "grower 64", "added"}));
}

}  // namespace
