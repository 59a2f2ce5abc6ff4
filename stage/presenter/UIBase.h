#pragma once
// UIBase: the base of the in-stage popups. When the popup is created it lifts the popup's window ("Root"'s
// direct child "Window") above the bottom advertisement area: the window is anchored to one point on the
// bottom edge of its parent and placed the area's height (plus half its own height) above it. A 640 x 960
// screen keeps the window where the scene put it. A popup without "Window" is logged and left as it is.

#include "core/UIBase.h"

namespace tessel::app::action::presenter {

class UIBase : public core::ui::UIBase {
  TESSEL_COMPONENT(UIBase, core::ui::UIBase)

 public:
  // Height of the bottom advertisement area, in density-independent units.
  static constexpr float OffsetY = 305.0f;
  // Default screen factor of the lift; nothing reads it.
  float _Ratio() const { return 1.1f; }

  // The height of the advertisement area on this screen, in canvas units: the lift before half the
  // window's height is added.
  static float LiftHeight();

  // Runs the popup base's creation hook, then the lift.
  void Awake() override;
};

}  // namespace tessel::app::action::presenter
