#include "core/AnchorFooter.h"

#include "core/Resolution.h"
#include "core/ScreenUtility.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace tessel::utility::adjuster {

float AnchorFooter::FooterY() const {
  const float d = ScreenUtility::GetDensity();
  if (ScreenUtility::IsVerticallyLong()) {
    const float width = static_cast<float>(engine::Screen::Width());
    return d * OffsetY * (1080.0f / static_cast<float>(Resolution::DefaultWidth())) +
           static_cast<float>(ScreenUtility::ToInt(
               width / 1080.0f * static_cast<float>(ScreenUtility::ToInt(ScreenUtility::SafeAreaMarginFooter()))));
  }
  return d * OffsetY * (1920.0f / static_cast<float>(Resolution::DefaultHeight()));
}

void AnchorFooter::Start() {
  if (ScreenUtility::IsIphone4()) return;
  auto* panel = dynamic_cast<engine::RectTransform*>(transform());
  if (!panel) return;
  engine::Vector2 anchored = panel->AnchoredPosition();
  anchored.y = FooterY();
  panel->SetAnchoredPosition(anchored);
}

void AnchorFooter::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("OffsetY", OffsetY);
}

TESSEL_REGISTER(AnchorFooter, {})

}  // namespace tessel::utility::adjuster
