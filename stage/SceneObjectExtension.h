#pragma once
// SceneObjectExtension: the stage's event dispatch. SendEvent fires one node of the event graph that the
// stage wires between its objects; every sensor, relay, gimmick and clip sends through it.

#include "engine/Engine.h"

#include <vector>

namespace tessel::app::action {

class SceneObjectExtension {
 public:
  // Nested sends deeper than this are dropped with an error: a wiring cycle with no busy flag or delay in it.
  static constexpr int kMaxDepth = 128;

  // Activates `target` (its own flag) and calls OnReceive on its enabled receivers in component order, the
  // list fixed before the first call; a receiver that throws is logged and the next still runs. Only when
  // the target has no receiver, each direct child in turn is activated and receives the same way (one
  // level; the child count is read again before every step). A missing or destroyed target does nothing.
  static void SendEvent(engine::GameObject* target);
  // SendEvent on each entry in list order; missing entries are skipped.
  static void SendEvent(const std::vector<engine::Ref<engine::GameObject>>& targets);
  // Whether the object tagged "Player" is within `distance` world units of `target` in the x-y plane;
  // false without such an object.
  static bool IsPlayerDistance(engine::GameObject* target, float distance);
};

}  // namespace tessel::app::action
