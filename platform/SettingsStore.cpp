#include "platform/SettingsStore.h"

#include "engine/PerWorld.h"
#include "platform/SqliteSettingsStore.h"

namespace platform {
namespace {

// Each World reopens the store from its file, as a new launch reads what the last one saved.
std::unique_ptr<SettingsStore>& Current() {
  static engine::PerWorld<std::unique_ptr<SettingsStore>> store;
  return *store;
}


}  // namespace

SettingsStore& SettingsStore::Instance() {
  if (!Current()) Current() = std::make_unique<SqliteSettingsStore>(SqliteSettingsStore::DefaultPath());
  return *Current();
}

void SettingsStore::SetInstance(std::unique_ptr<SettingsStore> store) { Current() = std::move(store); }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const { return table_.GetInt(key, defaultValue); }
void SettingsStore::SetInt(std::string_view key, int value) { table_.Set(key, value); }
float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return table_.GetFloat(key, defaultValue);
}
void SettingsStore::SetFloat(std::string_view key, float value) { table_.Set(key, value); }
std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return table_.GetString(key, defaultValue);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) { table_.Set(key, std::string(value)); }
bool SettingsStore::HasKey(std::string_view key) const { return table_.HasKey(key); }
void SettingsStore::DeleteKey(std::string_view key) { table_.Delete(key); }
void SettingsStore::DeleteAll() { table_.Clear(); }

}  // namespace platform
