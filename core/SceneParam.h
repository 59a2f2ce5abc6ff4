#pragma once
// SceneEvent and SceneParam: the steps of a scene change as the scene stack publishes them, and the record
// that carries one step to the scene controllers.

#include <any>
#include <functional>
#include <string>

namespace tessel::app::manager {

// The steps of a change, in the order a change to a new scene publishes them (PreLoad, Loaded, Showed) and
// a change back down the stack publishes them (Hide, Hidden).
enum class SceneEvent { PreLoad = 0, Loaded = 1, Showed = 2, Hide = 3, Hidden = 4 };

// The name of a step ("PreLoad" ... "Hidden").
const char* SceneEventName(SceneEvent event);

struct SceneParam {
  SceneEvent Event = SceneEvent::PreLoad;
  // The target of the change.
  std::string Name;
  // The camera depth of the scene that animates: the stack's length when the event is made; 0 when unset.
  int Priority = 0;
  // Called by the scene that animates when its fade ends; empty when unset.
  std::function<void()> CallbackAnim;
  // The caller's argument of the change, handed to the target scene; empty when unset.
  std::any Param;
};

}  // namespace tessel::app::manager
