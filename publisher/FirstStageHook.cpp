/*
 * Filters scene changes through two tests, the first-time mark and then the target's name, and
 * runs the first-stage steps only when both pass. The hook is registered during static
 * initialization.
 */
#include "publisher/FirstStageHook.h"

#include "core/SceneStackHooks.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StrengthGameLogic.h"

#include <fmt/format.h>

namespace tessel::publisher {

namespace {
const app::manager::SceneChangeHookRegistration kRegistration("publisher", &FirstStageHook::OnChange);
}  // namespace

void FirstStageHook::OnChange(const std::string& name) {
  // Testing the mark uses it up, so swapping the two tests would let a later entry to the first
  // stage count as the first.
  if (!PelagoUtils::IfFirstCheckPlayerPrefs("first_enter")) return;
  if (name != MarlowUtilsTools::firstStageName.Get()) return;
  PelagoAnalyticsManager* analytics = PelagoAnalyticsManager::Instance();
  // Both numbers are fixed, so the event is "AllUser_level_1_1"; the call below sends the same
  // parts separately.
  analytics->LogEvent(17, fmt::format("AllUser_level_{0}_{1}", 1, 1));
  analytics->LogEventByPelago("User_Processes", fmt::format("level_{0}_{1}", 1, 1), "AllUser", "");
  MarlowUtilsTools::ChangeSceneShowBanner();
  StrengthGameLogic::Instance()->SetNewLevelStart(true, true);
}

}  // namespace tessel::publisher
