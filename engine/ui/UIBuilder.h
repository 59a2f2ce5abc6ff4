#pragma once
// UIBuilder: the common UI pieces built in code, for scenes made by builders and for tests: an overlay canvas
// over the screen, the event system and buttons placed by their centre in screen pixels.

#include "engine/Math.h"

#include <string>

namespace engine {

class Button;
class Canvas;
class EventSystem;
class Transform;

class UIBuilder {
 public:
  // An overlay canvas named `name` (sorting order `order`) filling the screen; a root object.
  static Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0);
  // An object "EventSystem" with an event system, at the root.
  static EventSystem* MakeEventSystem();
  // A button with an Image under `parent`, anchored at the bottom left and centred on `centre`, with `size`
  // (both in canvas units, which are screen pixels on an overlay canvas at scale 1).
  static Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size = {200, 100});
};

}  // namespace engine
