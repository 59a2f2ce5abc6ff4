#include "core/SaveManager.h"

#include "core/SaveJsonWriter.h"
#include "core/net/TimerUnit.h"
#include "engine/ComponentClass.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "platform/Guid.h"
#include "platform/Json.h"

namespace tessel::app::manager {
namespace {

const bool kDefaults = [] {
  engine::RegisterAtStartup([] {
    engine::Config::Declare({std::string(SaveManager::kAesKeySetting), "E14A0C6D83F2B759",
                             engine::ConfigType::String, 0, 0, "16 bytes", "AES-128 key of the save files", true});
    engine::Config::Declare({std::string(SaveManager::kAesIvSetting), "D0B3C81E4F7A9062",
                             engine::ConfigType::String, 0, 0, "16 bytes", "AES-128 IV of the save files", true});
  });
  return true;
}();

// A sum that wraps on overflow instead of being undefined; hostile save files may hold any ints.
int WrappingAdd(int a, int b) { return static_cast<int>(static_cast<std::int64_t>(a) + b); }

bool CheckDay(platform::DateTime date, int& year, int& month, int& day) {
  if (year == date.Year() && month == date.Month() && day == date.Day()) return false;
  year = date.Year();
  month = date.Month();
  day = date.Day();
  return true;
}

}  // namespace

// ---- records -------------------------------------------------------------------------------------

int SaveManager::GachaData::TicketNormal() const { return WrappingAdd(ticketNormal_, ticketNormalAdd_); }

void SaveManager::GachaData::SetTicketNormal(int value) {
  ticketNormal_ = value;
  Changed();
}
void SaveManager::GachaData::SetTicketGold(int value) {
  ticketGold_ = value;
  Changed();
}
void SaveManager::GachaData::SetTicketPlatinum(int value) {
  ticketPlatinum_ = value;
  Changed();
}
void SaveManager::GachaData::SetCorvinMedal(int value) {
  corvinMedal_ = value;
  Changed();
}
void SaveManager::GachaData::SetTicketNormalAdd(int value) {
  ticketNormalAdd_ = value;
  Changed();
}
void SaveManager::GachaData::SetTicketGoldAdd(int value) {
  ticketGoldAdd_ = value;
  Changed();
}

bool SaveManager::NotAcceptedData::IsInTime(float now) const {
  network::TimerUnit won;
  won.Load(Ticks);
  return now - won <= kAcceptSeconds;
}

bool SaveManager::LoginBonusData::Check(platform::DateTime date) { return CheckDay(date, Year, Month, Day); }

bool SaveManager::CampaignData::Check(platform::DateTime date) { return CheckDay(date, Year, Month, Day); }

std::string SaveManager::SaveData::ToJson() const { return core::SaveJsonWriter::Write(*this); }

// ---- the manager ---------------------------------------------------------------------------------

SaveManager::SaveManager() : saveData_(std::make_unique<SaveData>()) { BindCounters(); }

SaveManager::~SaveManager() = default;

SaveManager* SaveManager::Instance() { return dynamic_cast<SaveManager*>(Singleton<SaveSystem>::Instance()); }

std::string SaveManager::AesIV() const { return engine::Config::GetString(kAesIvSetting); }

std::string SaveManager::AesKey() const { return engine::Config::GetString(kAesKeySetting); }

bool SaveManager::LoadJson(std::string_view json) {
  // A fresh object that replaces the live one only when the whole text fits.
  platform::Result<SaveData> read = platform::Json::Read<SaveData>(json);
  if (!read) {
    // The reason may quote the text, which holds the install id: it stays out of the log.
    engine::Log::Warning("save text does not fit the save data");
    return false;
  }
  saveData_ = std::make_unique<SaveData>(std::move(*read));
  BindCounters();
  return true;
}

void SaveManager::CompletedLoad() {
  GachaData& gacha = Gacha();
  if (gacha.Guid.empty()) gacha.Guid = platform::Guid::NewGuid();
  std::vector<StageData>& stages = Game().Stage;
  if (stages.size() < static_cast<std::size_t>(kStageCount)) stages.resize(static_cast<std::size_t>(kStageCount));
}

void SaveManager::BindCounters() {
  saveData_->Gacha.OnCountersChanged([this](const GachaData& gacha) { PublishCounters(gacha); });
  PublishCounters(saveData_->Gacha);
}

void SaveManager::PublishCounters(const GachaData& gacha) {
  streamTicketNormal_.SetValue(gacha.TicketNormal());
  streamTicketGold_.SetValue(gacha.TicketGold());
  streamTicketPlatinum_.SetValue(gacha.TicketPlatinum());
  streamCorvinMedal_.SetValue(gacha.CorvinMedal());
}

TESSEL_REGISTER(SaveManager)

}  // namespace tessel::app::manager
