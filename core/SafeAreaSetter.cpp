#include "core/SafeAreaSetter.h"

#include "core/ScreenUtility.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace tessel::utility::adjuster {

int SafeAreaSetter::HeaderMargin() {
  return ScreenUtility::ScalingWidth2(ScreenUtility::ToInt(ScreenUtility::SafeAreaMarginHeader()));
}

int SafeAreaSetter::FooterMargin() {
  return ScreenUtility::ScalingWidth2(ScreenUtility::ToInt(ScreenUtility::SafeAreaMarginFooter()));
}

void SafeAreaSetter::Awake() {
  auto* panel = dynamic_cast<engine::RectTransform*>(transform());
  if (ScreenUtility::IsVerticallyLong() && panel) {
    const float header = static_cast<float>(HeaderMargin());
    const float footer = static_cast<float>(FooterMargin());
    engine::Vector2 anchored = panel->AnchoredPosition();
    if (_IsScaling) {
      engine::Vector2 size = panel->SizeDelta();
      size.y -= header + footer;
      panel->SetSizeDelta(size);
      anchored.y += footer - header;
    } else {
      const float y = panel->LocalPosition().y;
      if (y > 0) {
        anchored.y -= header;
      } else if (y < 0) {
        anchored.y += footer;
      }
    }
    panel->SetAnchoredPosition(anchored);
  }
  engine::Destroy(this);
}

void SafeAreaSetter::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_IsScaling", _IsScaling);
}

TESSEL_REGISTER(SafeAreaSetter, {})

}  // namespace tessel::utility::adjuster
