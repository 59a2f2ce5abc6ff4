/*
 * Turns a tap on a promotion icon into an opened link, a tracking link sent through the ad
 * manager, and two analytics events.
 */
#include "publisher/PLCrossItem.h"

#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoUtils.h"

#include <fmt/format.h>

void PLCrossItem::OnCrossClick() {
  PelagoUtils::OpenUrl(downloadURL);
  PelagoAdManager::Instance()->SendJustUrl(clickAjustURL);
  // Slot 2 gives "crosspromotion_2". Both events below use this name, so they can be matched by
  // slot.
  std::string name = fmt::format("crosspromotion_{}", TagIndex);
  PelagoAnalyticsManager::Instance()->LogEvent(17, name);
  PelagoAnalyticsManager::Instance()->LogEventByPelago("Self_advertising", name, "click", "");
}

void PLCrossItem::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("TagIndex", TagIndex);
  visitor.Field("downloadURL", downloadURL);
  visitor.Field("showAdjustURL", showAdjustURL);
  visitor.Field("clickAjustURL", clickAjustURL);
}

TESSEL_REGISTER(PLCrossItem, { c.Method("OnCrossClick", &PLCrossItem::OnCrossClick); })
