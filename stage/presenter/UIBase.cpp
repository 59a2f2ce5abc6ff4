/*
 * Computes the lift for the current screen and applies it to the popup's window as the popup
 * wakes. A subclass that places its window itself has to do so after Awake, or the lift overwrites
 * it.
 */
#include "stage/presenter/UIBase.h"

#include "core/ScreenUtility.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace tessel::app::action::presenter {

using utility::ScreenUtility;

float UIBase::LiftHeight() {
  const float d = ScreenUtility::GetDensity() * OffsetY;
  if (ScreenUtility::IsVerticallyLong()) {
    // Tall screens convert pixels to canvas units by width: density 3 on a 1080-wide screen gives
    // 305 x 3 = 915, plus the footer margin's share.
    return d * (1080.0f / static_cast<float>(engine::Screen::Width())) + 2.5f * ScreenUtility::SafeAreaMarginFooter();
  }
  const float f = ScreenUtility::IsIphone5() ? 1.05f : 1.1f;
  return d * (1920.0f / static_cast<float>(engine::Screen::Height())) * f;
}

void UIBase::Awake() {
  Super::Awake();
  if (ScreenUtility::IsIphone4()) return;
  engine::Transform* window = _UI ? _UI->transform()->Find("Window") : nullptr;
  auto* rect = window ? dynamic_cast<engine::RectTransform*>(window) : nullptr;
  if (!rect) {
    engine::Log::Errorf("{}: no rect transform \"Window\" below \"Root\"; the window is not lifted",
                        gameObject()->Name());
    return;
  }
  const float y = LiftHeight();
  // Half the height puts the window's bottom edge, not its middle, at the lift height; this relies
  // on a centred pivot.
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, y + 0.5f * rect->SizeDelta().y});
  const float x = rect->AnchorMin().x;
  rect->SetAnchorMin({x, 0});
  rect->SetAnchorMax({x, 0});
}

// The popup base of the core layer holds the short name "UIBase".
using ActionUIBase = UIBase;
TESSEL_REGISTER(ActionUIBase)

}  // namespace tessel::app::action::presenter
