/*
 * Starts a stage by requesting its scene and then, without waiting for it, logging the entry and
 * resetting the run-wide state of the previous level. It keeps no state of its own.
 */
#include "screens/StageEntry.h"

#include "core/SceneManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/StrengthGameLogic.h"

#include <fmt/format.h>

namespace tessel::app::scene {

namespace {
// GameAnalytics only.
constexpr int kLevelEventSdks = 17;
}  // namespace

void StageEntry::EnterOneLevel(int stageNo, int level, int index) {
  if (manager::SceneManager* scenes = manager::SceneManager::Instance()) {
    scenes->Change(fmt::format("Stage{}", stageNo), true);
  }
  PelagoAnalyticsManager* analytics = PelagoAnalyticsManager::Instance();
  // Events count stages from 1: level 2 with index 0 is logged as "AllUser_level_2_1", and the
  // publisher's log gets the same pair of numbers.
  analytics->LogEvent(kLevelEventSdks, fmt::format("AllUser_level_{}_{}", level, index + 1));
  analytics->LogEventByPelago("User_Processes", fmt::format("level_{}_{}", level, index + 1), "AllUser", "");
  MarlowUtilsTools::hasGetHintThisLevel = false;
  MarlowUtilsTools::HasAchiveSavePointNo = 0;
  MarlowUtilsTools::ChangeSceneShowBanner();
  StrengthGameLogic::Instance()->SetNewLevelStart(true, true);
}

}  // namespace tessel::app::scene
