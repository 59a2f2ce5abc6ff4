#pragma once
// Small game scenes for scene-stack tests: a probe controller, scenes registered for a test with the
// objects a controller expects (a canvas with an optional canvas group, an event system, a camera, a
// sprite and two plain children, one of them inactive), the scene manager on a kept-alive object, and a
// recorder of the "stack" and "scene" trace lines with their frames.

#include "core/Base.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine

namespace tessel::test {

// A controller that counts its Init and its first frame, keeps the _Param it saw on that first frame, and
// throws from Init when asked to.
class ProbeScene : public app::scene::Base {
  TESSEL_COMPONENT(ProbeScene, app::scene::Base)

 public:
  bool throwInInit = false;
  int inits = 0;
  bool started = false;
  std::any paramAtStart;

  const std::any& Param() const { return _Param; }
  void Start() override;

 protected:
  void Init() override;
};

struct StackSceneOptions {
  bool canvasGroup = true;
  bool throwInInit = false;
};

// Scenes registered for the length of a test. A name the build already registers (a real scene) is
// stood in for that time and comes back afterwards (engine::ScopedScene does that).
class StackScenes {
 public:
  StackScenes();
  ~StackScenes();
  void Add(const std::string& name, StackSceneOptions options = {});

 private:
  std::vector<std::unique_ptr<engine::ScopedScene>> scenes_;
};

// The scene manager, on an object kept across scene loads.
app::manager::SceneManager* MakeSceneManager();

// The parts of a loaded stack scene; null members when the scene is not loaded.
struct StackSceneParts {
  ProbeScene* controller = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::GameObject* content = nullptr;  // a child that starts active
  engine::GameObject* spare = nullptr;    // a child that starts inactive
  engine::GameObject* canvas = nullptr;
  float Depth() const;
};
StackSceneParts FindStackScene(const std::string& name);

// "<frame> <kind> <fields>" for every "stack" and "scene" trace line, in order.
class StackTrace {
 public:
  StackTrace();
  ~StackTrace();
  StackTrace(const StackTrace&) = delete;
  StackTrace& operator=(const StackTrace&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines without their frame numbers.
  std::vector<std::string> Steps() const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace tessel::test
