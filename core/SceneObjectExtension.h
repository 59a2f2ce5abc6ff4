#pragma once
// SceneObjectExtension: helpers on scene objects that shorten component code: finding descendants by name,
// setting layers and children's active states, and
// getting the components that UI and stage code reach for. Arguments are live objects; nothing here is checked.

#include "engine/GameObject.h"

#include <string_view>

namespace engine {
class Button;
class Image;
class RectTransform;
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace tessel::core {

class SceneObjectExtension {
 public:
  // The first object named `name` (exact match) among `parent` itself and all its descendants, inactive
  // ones included, depth-first pre-order; null when none.
  static engine::GameObject* FindObject(engine::GameObject* parent, std::string_view name);
  // The child named `name`, or the descendant at the path "a/b" below `parent`; inactive ones count. Null
  // when none.
  static engine::GameObject* FindEx(engine::GameObject* parent, std::string_view name);
  // Sets the layer of the object and of every descendant.
  static void SetLayer(engine::GameObject* object, int layerNo);
  // Sets the active state of every direct child; the object itself and deeper descendants keep theirs.
  static void SetActiveChild(engine::GameObject* object, bool actived);

  // The object's own component of each kind, or null. The host has no 3D physics, so there is no getter
  // for a 3D rigid body.
  static engine::RectTransform* GetRectTransform(engine::GameObject* go);
  static engine::Image* GetImage(engine::GameObject* go);
  static engine::Button* GetButton(engine::GameObject* go);
  static engine::Text* GetText(engine::GameObject* go);
  static engine::Rigidbody2D* GetRigidbody2D(engine::GameObject* go);
  static engine::SpriteRenderer* GetSpriteRenderer(engine::GameObject* go);
  // The first UI text on the object or below it, inactive ones included, depth first; null when none.
  static engine::Text* GetChildText(engine::GameObject* go);
};

}  // namespace tessel::core
