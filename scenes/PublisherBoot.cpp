/*
 * Starts the publisher singletons one after another from a single component callback, with the
 * master data last.
 */
#include "scenes/PublisherBoot.h"

#include "publisher/ABTestManager.h"
#include "publisher/DataManager.h"
#include "publisher/Analytics.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/StrengthDataManager.h"

namespace tessel::scenes {

void PublisherBoot::Start() {
  PelagoAnalyticsManager::Instance()->Init();
  MarlowUtilsTools::isCanShowBanner = false;
  PelagoAdManager::Instance()->Init();
  Analytics::GameAnalytics::Init();
  StrengthDataManager::Instance()->Init();
  ABTestManager::Instance()->hasEnterGame = true;
  // The data manager is the one instance tested for null here; without it the step is skipped and
  // the start still completes.
  if (auto* data = app::manager::DataManager::Instance()) data->init();
}

TESSEL_REGISTER(PublisherBoot)

}  // namespace tessel::scenes
