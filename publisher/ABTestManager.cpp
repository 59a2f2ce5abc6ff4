#include "publisher/ABTestManager.h"

#include "platform/Application.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoUtils.h"

namespace {

// The first piece of the device id that is not empty; "" when there is none.
std::string FirstId(std::string_view deviceId) {
  while (!deviceId.empty()) {
    std::size_t comma = deviceId.find(',');
    std::string_view piece = deviceId.substr(0, comma);
    if (!piece.empty()) return std::string(piece);
    if (comma == std::string_view::npos) break;
    deviceId.remove_prefix(comma + 1);
  }
  return {};
}

}  // namespace

bool ABTestManager::Check2SaveGroupID() {
  int stored = PelagoUtils::GetPlayerPrefsIntByKey(GroupPrefs, 0);
  if (stored != 0) {
    SaveGroupID(stored, false, false);
    return false;
  }
  if (PelagoUtils::GetPlayerPrefsIntByKey("Pelago_First_RUN_FLAG", 0) == 1) {
    CurrGroupID = 1;
    SaveGroupID(1, true, true);
    return true;
  }
  if (isUseServerGroup) {
    StartCoroutine(Check2ClientSetGroup());
  } else {
    ClientSetGroup();
  }
  return false;
}

int ABTestManager::GetGroupID() { return PelagoUtils::GetPlayerPrefsIntByKey(GroupPrefs, 0); }

engine::Routine ABTestManager::Check2ClientSetGroup() {
  co_await engine::WaitForSeconds{TimeoutValue};
  ClientSetGroup();
}

void ABTestManager::ClientSetGroup() {
  if (canEnterGame) return;
  std::string id = FirstId(PelagoUtils::GetDeviceId());
  if (id.empty()) id = MarlowUtilsTools::GenerateRandomNumber(32);
  std::uint64_t bucket = MarlowUtilsTools::StringToHashValue(id) % 10000u;
  int group = 0;
  if (static_cast<double>(groupApercent) * calValuePercent > static_cast<double>(bucket)) {
    group = 1;
  } else if (static_cast<double>(bucket) < static_cast<double>(groupEpercent) * maxValue) {
    group = 5;
  }
  SaveGroupID(group, true, true);
}

void ABTestManager::ParseServerGroup(std::string_view serverGroupStr) {
  if (!isUseServerGroup || canEnterGame) return;
  int group = GetGroupIdIntByString(serverGroupStr);
  if (group == 0) {
    ClientSetGroup();
  } else {
    SaveGroupID(group, false, true);
  }
}

void ABTestManager::SaveGroupID(int groupID, bool isClientSetGroup, bool isNeedUpload) {
  if (groupID >= 1 && groupID <= 5) {
    CurrGroupID = groupID;
    canEnterGame = true;
    UIABTest_GroupId = groupID;
  }
  PelagoUtils::SavePlayerPrefsIntByKeyValue(GroupPrefs, groupID);
  if (isNeedUpload) uploadGroup2Server(groupID, isClientSetGroup);
  PelagoUtils::SavePlayerPrefsStringByKeyValue(AppVersionPrefs, platform::Application::Version());
}

void ABTestManager::uploadGroup2Server(int groupID, bool isClientSetGroup) {
  std::string name;
  if (isClientSetGroup) {
    static constexpr const char* kClientNames[] = {"Client_B", "Client_C", "Client_D", "Client_E"};
    name = groupID >= 2 && groupID <= 5 ? kClientNames[groupID - 2] : "Client_A";
  } else {
    name = groupID == 2 ? GroupNameIDB : GroupNameIDA;
  }
  PelagoUtils::SendGroup2Server(name);
}

int ABTestManager::GetGroupIdIntByString(std::string_view group) const {
  if (group == GroupNameIDA) return 1;
  if (group == GroupNameIDB) return 2;
  return 0;
}

TESSEL_REGISTER(ABTestManager)
