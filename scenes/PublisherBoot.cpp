#include "scenes/PublisherBoot.h"

#include "publisher/ABTestManager.h"
#include "publisher/Analytics.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAnalyticsManager.h"

namespace tessel::scenes {

void PublisherBoot::Start() {
  PelagoAnalyticsManager::Instance()->Init();
  MarlowUtilsTools::isCanShowBanner = false;
  Analytics::GameAnalytics::Init();
  ABTestManager::Instance()->hasEnterGame = true;
}

TESSEL_REGISTER(PublisherBoot)

}  // namespace tessel::scenes
