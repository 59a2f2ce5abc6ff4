#include "core/CanvasAspectSetter.h"

#include "core/ScreenUtility.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasScaler.h"

namespace tessel::utility::adjuster {

void CanvasAspectSetter::Awake() {
  if (ScreenUtility::IsVerticallyLong()) {
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(0);
  }
  engine::Destroy(this);
}

TESSEL_REGISTER(CanvasAspectSetter, {})

}  // namespace tessel::utility::adjuster
