#pragma once
// The resource templates of the popups that every server scene holds ("Network/Connection",
// "Network/Error", "Network/MessagePopup"), and the step that places them in a scene.

namespace engine {
class Transform;
}  // namespace engine

namespace tessel::app::presenter {

// Copies the three popups under `parent` (a canvas of the scene being built), each named like its class,
// closed, and woken.
void PlaceServerPopups(engine::Transform* parent);

}  // namespace tessel::app::presenter
