#pragma once
// PopupSteps: steps that the clear popup and the hint popup take alike: the prize roulette, free the first
// time in an install and by rewarded video after that, and the screen rectangle of a native ad frame.

#include <functional>
#include <string_view>

namespace engine {
class Camera;
class RectTransform;
}  // namespace tessel::engine

namespace tessel::app::action::presenter {

// The first time in an install `open` runs at once and the save marks the free spin as used; after that
// the rewarded video `placement` plays first and `open` runs when it completes.
void OfferRoulette(std::string_view placement, const std::function<void()>& open);

// A native ad's screen rectangle, from the top-left corner, for the frame `bounds` seen by `camera`. On an
// iPad the ad is inset by `ipadInset` of its size, moved down by `ipadDrop` of that inset's height.
struct NativeRect {
  float x = 0, y = 0, width = 0, height = 0;
};
NativeRect NativeRectOf(const engine::RectTransform& bounds, engine::Camera& camera, float ipadInset, float ipadDrop);

}  // namespace tessel::app::action::presenter
