#include "screens/Init.h"

#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "platform/Application.h"
#include "publisher/ABTestManager.h"
#include "publisher/Analytics.h"
#include "publisher/ChallengeDataManager.h"
#include "publisher/DataManager.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/StrengthDataManager.h"

#include <fmt/format.h>

#include <optional>

namespace tessel::app::scene {

namespace {

// The stage number of the first EASY row of the active table, in table order.
std::optional<int> FirstEasyStage() {
  auto* data = manager::DataManager::Instance();
  if (!data || !data->_DataStage) return std::nullopt;
  for (const auto& row : data->_DataStage->Order) {
    if (row.Level == StageLevel::EASY) return row.StageNo;
  }
  return std::nullopt;
}

void ChangeAlone(const std::string& name) {
  if (auto* stack = manager::SceneManager::Instance()) stack->Change(name, true);
}

}  // namespace

void Init::Start() {
  SetupSdk();
  ABTestManager::Instance()->hasEnterGame = true;
  if (auto* data = manager::DataManager::Instance()) data->init();
  EnterGame();
}

void Init::SetupSdk() {
  PelagoAnalyticsManager::Instance()->Init();
  MarlowUtilsTools::isCanShowBanner = false;
  PelagoAdManager::Instance()->Init();
  Analytics::GameAnalytics::Init();
  StrengthDataManager::Instance()->Init();
  ChallengeDataManager::init();
}

void Init::EnterGame() {
  auto* save = manager::SaveManager::Instance();
  if (!save) {
    engine::Log::Error("Init: no save manager; the boot scene stays");
    return;
  }
  std::optional<int> first = save->Config().IsOpning ? std::nullopt : FirstEasyStage();
  if (!save->Config().IsOpning && !first) {
    // Nothing to hand out: the player goes home rather than being held on the boot screen, and the mark
    // stays unset so that a later table with an EASY row still gives the first stage.
    engine::Log::Error("Init: no stage table with an EASY row; going home");
  }
  if (!first) {
    MarlowUtilsTools::ToTopFlg = 1;
    ChangeAlone(MarlowLogicManager::Instance()->GetSelectSceneNameByGroup());
    return;
  }
  save->Config().IsOpning = true;
  save->Game().StartPlayStageNo = *first;
  save->Save();
  const std::string version = platform::Application::Version() + "-0-000-0";
  Analytics::Adbrix::FirstTimeExperience(version);
  Analytics::Adbrix::Retention(version);
  MarlowUtilsTools::ToTopFlg = 2;
  MarlowUtilsTools::firstStageName = fmt::format("Stage{0}", *first);
  ChangeAlone(MarlowUtilsTools::firstStageName);
}

TESSEL_REGISTER(Init)

}  // namespace tessel::app::scene
