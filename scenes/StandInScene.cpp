/*
 * Builds the bare object tree of a simple screen and returns the two parts its caller still has to
 * connect.
 */
#include "scenes/StandInScene.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"

namespace tessel::scenes {

// Everything hangs below the new root, so the screen can be handled as one tree. The returned
// struct holds plain pointers and owns nothing; a second call builds a second, separate tree.
StandInScene StandInScene::Build(const std::string& rootName, const std::string& buttonName) {
  StandInScene parts;
  parts.root = engine::GameObject::Create(rootName);
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", parts.root->transform());
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasGroup>();
  engine::GameObject::Create("EventSystem", parts.root->transform())->AddComponent<engine::EventSystem>();
  engine::GameObject::Create("Camera", parts.root->transform())->AddComponent<engine::Camera>();
  // Top left on a 1080 x 1920 screen, where back buttons sit.
  parts.button = engine::UIBuilder::MakeButton(buttonName, canvas->transform(), {120, 1800});
  return parts;
}

}  // namespace tessel::scenes
