/*
 * Gives the scene-change button one function that names the home scene and one that logs the
 * change. Both are handed over by a registration object built during static initialization.
 */
#include "publisher/ChangerHome.h"

#include "core/ChangerHooks.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/PelagoAnalyticsManager.h"

namespace tessel::publisher {

namespace {
// Only the function addresses are taken here, so neither manager is asked for its instance until
// the button calls a hook.
const app::scene::ChangerHomeRegistration kRegistration("publisher", {&ChangerHome::SceneName, &ChangerHome::OnChangeHome});
}  // namespace

std::string ChangerHome::SceneName() { return MarlowLogicManager::Instance()->GetSelectSceneNameByGroup(); }

void ChangerHome::OnChangeHome() {
  PelagoAnalyticsManager* analytics = PelagoAnalyticsManager::Instance();
  analytics->LogEvent(17, "RewardRoulettestart_BtnShow");
  analytics->LogEventByPelago("Ad", "RewardRoulettestart", "BtnShow", "");
  analytics->LogEventByPelago("User_Action", "Home", "click", "");
}

}  // namespace tessel::publisher
