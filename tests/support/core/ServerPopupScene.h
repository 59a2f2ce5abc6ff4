#pragma once
// A server scene's popups for tests: the popup manager, the decide and cancel sounds, a canvas with the
// connecting, error and message popups placed as a scene holds them, and their first frame run.

#include "core/UIBase.h"
#include "engine/Engine.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tessel::test {

// The popup of class P among the placed ones, or null.
template <class P>
P* PlacedPopup() {
  return engine::FindObjectOfType<P>();
}

// The popup manager, the button sounds and the three popups under a canvas; the world is stepped once so
// the popups have had their first frame. With `keepAlive` they all survive scene loads.
void MakeServerPopups(engine::World& world, bool keepAlive = false);

// A text table holding `texts` (key to text), each under its bare key and its "_jp" twin.
void MakeTextTable(const std::vector<std::pair<std::string, std::string>>& texts);

// Whether the popup is open: "Root" shown and the popup counted as open.
bool IsOpen(const core::ui::UIBase* popup);

// The button of that name below the popup's object, or null.
engine::Button* ButtonOf(const core::ui::UIBase* popup, const std::string& name);
// The text of the label of that name below the popup's object; empty when none.
std::string LabelOf(const core::ui::UIBase* popup, const std::string& name);

}  // namespace tessel::test
