#pragma once
// StandInScene: the objects a plain screen scene holds: a root object for its controller with, below it,
// a canvas with its canvas group, an input event system, a camera, and one button on the canvas (the
// screen's way out). The caller adds the controller to the root.

#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace tessel::scenes {

struct StandInScene {
  engine::GameObject* root = nullptr;
  engine::Button* button = nullptr;

  // Builds the objects in the scene being built; the root is named `rootName`, the button `buttonName`.
  static StandInScene Build(const std::string& rootName, const std::string& buttonName);
};

}  // namespace tessel::scenes
