#pragma once
// Small stage scenes for the HUD tests: the scene manager and a stage table of stages 1 to 30 (EASY, level
// number = stage number), and stage scenes "Stage{N}" registered for a test, each with the controller on a
// root "Stage" tagged "Stage" holding an event system and a camera; `wiring` adds the rest.

#include "engine/Engine.h"
#include "stage/Stage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test {

class HudStages {
 public:
  using Wiring = std::function<void(app::scene::Stage& stage)>;

  // Makes the scene manager and the data manager with the table, and steps one frame so that the table
  // is the active one.
  explicit HudStages(engine::World& world);
  ~HudStages();

  // Registers "Stage{stageNo}".
  void Add(int stageNo, Wiring wiring = {});
  // Loads it alone through the host and runs its first frame; its controller.
  app::scene::Stage* Enter(int stageNo);
  static app::scene::Stage* Find();

 private:
  engine::World& world_;
  std::vector<std::unique_ptr<engine::ScopedScene>> scenes_;
};

}  // namespace tessel::test
