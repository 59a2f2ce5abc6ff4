#pragma once
// UI tests' input: a pointer tap stepped through. The pieces themselves come from engine/ui/UIBuilder.h.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

#include <string>

namespace tessel::test {

// Queues a tap and steps the two frames it takes.
void Tap(engine::World& world, engine::Vector2 screen);

// The builders under their earlier names, for tests written before they moved to engine::UIBuilder.
inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
  return engine::UIBuilder::MakeCanvas(name, order);
}
inline engine::EventSystem* MakeEventSystem() { return engine::UIBuilder::MakeEventSystem(); }
inline engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                  engine::Vector2 size = {200, 100}) {
  return engine::UIBuilder::MakeButton(name, parent, centre, size);
}

}  // namespace tessel::test
