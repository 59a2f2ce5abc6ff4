#include "core/net/TimeManager.h"

#include "engine/ComponentClass.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/Clock.h"
#include "platform/Culture.h"

namespace tessel::app::network {
namespace {

float Counter() { return engine::Time::RealtimeSinceStartup(); }

platform::DateTime DeviceNow() { return platform::Clock::Instance().Now(); }

// A date that names its zone first (the HTTP date form, numeric offsets, ISO 8601), then the general forms
// of the run's culture. A date without a zone counts as UTC, as the server's dates are.
std::optional<platform::DateTime> ParseServerDate(std::string_view text) {
  std::optional<platform::DateTime> utc = platform::DateTime::ParseUtc(text);
  if (!utc) utc = platform::Culture::Current().ParseDateTime(text);
  if (!utc) utc = platform::Culture::Invariant().ParseDateTime(text);
  if (!utc) return std::nullopt;
  return platform::Clock::Instance().ToLocal(*utc);
}

}  // namespace

platform::DateTime TimeManager::NowDateTime() const { return bootupDate_.AddSeconds(NowTime()); }

float TimeManager::NowTime() const { return Counter() - revBootupDate_; }

void TimeManager::SetDate(const Headers& header) {
  if (isBootup_) return;
  auto it = header.find("DATE");
  if (it == header.end() || it->second.empty()) return;
  std::optional<platform::DateTime> date = ParseServerDate(it->second);
  bootupDate_ = date ? *date : DeviceNow();
  revBootupDate_ = Counter();
  isBootup_ = true;
}

TimeManager* TimeManager::CreateInstance() {
  if (TimeManager* existing = Instance()) return existing;
  engine::GameObject* object = engine::GameObject::Create("TimeManager");
  return object->AddComponent<TimeManager>();
}

void TimeManager::Awake() {
  if (DestroyIfDuplicate()) return;
  if (bootupDate_ == platform::DateTime::MinValue()) {
    bootupDate_ = DeviceNow();
    revBootupDate_ = Counter();
  }
}

TESSEL_REGISTER(TimeManager)

}  // namespace tessel::app::network
