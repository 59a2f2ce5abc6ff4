#include "engine/TickedComponents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Item {
  std::string name;
  std::vector<std::string>* log;
};

// Ticks its items after Update and in each fixed step; an item's tick may change the list.
class Items final : public TickedComponents<Item> {
 public:
  Items() : TickedComponents({FramePhase::AfterUpdate, FramePhase::FixedStep}) {}
  std::function<void(Item&)> during;

 private:
  void Tick(Item& item, FramePhase phase) override {
    item.log->push_back(item.name + (phase == FramePhase::FixedStep ? " fixed" : " frame"));
    if (during) during(item);
  }
};

TEST(TickedComponents, TicksInEnableOrderInEachPhaseAndTakesChangesDuringTheWalk) {
  World world{0.02};  // one fixed step a frame
  std::vector<std::string> log;
  Item a{"a", &log}, b{"b", &log}, c{"c", &log};
  Items& items = world.Service<Items>();
  items.Add(&a);
  items.Add(&b);
  items.Add(&a);  // once only
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a fixed", "b fixed", "a frame", "b frame"}));

  // During the walk a removes b (skipped at once) and adds c (ticked in the same walk).
  log.clear();
  items.during = [&](Item& item) {
    if (item.name != "a") return;
    items.Remove(&b);
    items.Add(&c);
    items.during = nullptr;
  };
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a fixed", "c fixed", "a frame", "c frame"}));

  // A removed item stays out; adding it again puts it at the end.
  log.clear();
  items.Add(&b);
  items.Remove(&a);
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"c fixed", "b fixed", "c frame", "b frame"}));
}

}  // namespace
