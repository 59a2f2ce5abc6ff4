#pragma once
// A readable dump of a scene: every object depth first with its active and hidden flags, tag and layer, and
// every component with its editor-set fields, one per line. Used to inspect built content and in tests.

#include <string>

namespace engine {

class GameObject;
class Scene;

class SceneDump {
 public:
  static std::string Write(const Scene& scene);
  static std::string Write(GameObject& root);
};

}  // namespace engine
