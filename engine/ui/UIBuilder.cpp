#include "engine/ui/UIBuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* UIBuilder::MakeCanvas(const std::string& name, int order) {
  auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
  canvas->SetSortingOrder(order);
  return canvas;
}

EventSystem* UIBuilder::MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

Button* UIBuilder::MakeButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
  RectTransform* rt = RectTransform::CreateObject(name, parent);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  rt->gameObject()->AddComponent<Image>();
  return rt->gameObject()->AddComponent<Button>();
}

}  // namespace engine
