/*
 * Turns one game event into calls on several analytics SDKs, each with its own way of joining name
 * and label. Callers reach the shared manager through Instance, and Init has to run once before
 * the publisher's log takes anything, because it makes the helper that SendToPelagoLog calls
 * through. The other services are called whether or not Init has run. Attribution results travel
 * the other way: the SDK calls a static function, which passes them on to the native side.
 */
#include "publisher/PelagoAnalyticsManager.h"

#include "engine/PerWorld.h"
#include "publisher/PelagoAdjustAttribution.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/sdk/GameAnalytics.h"
#include "publisher/sdk/GameAnalyticsSdk.h"
#include "publisher/sdk/PelagoNative.h"

#include <fmt/format.h>

using tessel::publisher::sdk::AdjustSdk;
using tessel::publisher::sdk::GameAnalyticsSdk;
using tessel::publisher::sdk::PelagoNative;

namespace {

// The reference can outlast its object, so Instance checks IsLive before it hands the cached
// manager out.
engine::PerWorld<engine::Ref<PelagoAnalyticsManager>> gInstance;

// A configured event token shows in the log as what it stands for.
std::string Shown(std::string_view name) {
  // The token configured for first_rate is logged as "first_rate"; another secret, such as the app
  // id, becomes "***"; an ordinary event name passes unchanged.
  std::string_view tokenName = PelagoSdkConfig::EventTokenName(name);
  return tokenName.empty() ? PelagoSdkConfig::Mask(name) : std::string(tokenName);
}

}  // namespace

PelagoAnalyticsManager* PelagoAnalyticsManager::Instance() {
  if (PelagoAnalyticsManager* cached = gInstance->Get(); cached && cached->IsLive()) return cached;
  PelagoAnalyticsManager* found = nullptr;
  for (PelagoAnalyticsManager* candidate : engine::FindObjectsOfType<PelagoAnalyticsManager>()) {
    if (candidate && candidate->IsLive()) {
      found = candidate;
      break;
    }
  }
  if (found) {
    engine::Log::Warning(
        "A PelagoAnalyticsManager object already exists in this scene - you should never have more than one per "
        "scene!");
  } else {
    engine::GameObject* go = engine::GameObject::Create("PelagoAnalyticsManager");
    found = go->AddComponent<PelagoAnalyticsManager>();
    engine::DontDestroyOnLoad(go);
  }
  // A found object is cached as well, so the search and its warning come back only when the cached
  // manager is no longer live.
  gInstance->Reset(found);
  return found;
}

void PelagoAnalyticsManager::Init() {
  _currAdSigle = std::make_unique<platform::JavaObject>(PelagoNative::NewHelper());
  PelagoNative::OnlineConfig().Call("uMenginitOnlineConfig");

  AdjustSdk::Config config;
  config.appToken = PelagoSdkConfig::AdjustAppToken();
  config.environment = AdjustSdk::Environment::Production;
  config.logLevel = AdjustSdk::LogLevel::Verbose;
  // Lines the SDK writes may carry a token inside longer text, so Scrub is used here rather than
  // Mask, which compares whole texts.
  config.logDelegate = [](const std::string& line) { engine::Log::Info(PelagoSdkConfig::Scrub(line)); };
  config.appSecret = PelagoSdkConfig::AdjustAppSecret();
  config.attributionChanged = &PelagoAnalyticsManager::AttributionChangedCallback;
  AdjustSdk::Start(std::move(config));

  if (engine::FindObjectOfType<gameanalyticssdk::GameAnalytics>()) {
    engine::Log::Warning(
        "A GameAnalytics object already exists in this scene - you should never have more than one per scene!");
  } else {
    engine::GameObject* ga = engine::GameObject::Create("GameAnalytics", transform());
    ga->AddComponent<gameanalyticssdk::GameAnalytics>();
  }
  GameAnalyticsSdk::Initialize();
}

// With name "a" and label "b", Umeng gets the two apart, GameAnalytics "event:a_b", Adjust "ab"
// and the publisher's log "a_b". The bits are tested independently: 19 is 1 + 2 + 16, so it
// reaches GameAnalytics and Umeng, while 16 has no branch here.
void PelagoAnalyticsManager::LogEvent(PelagoLogType _logType, std::string_view _eventName, std::string_view _label) {
  engine::Log::Infof("Pelago LogEventWithLabel: {} {}", Shown(_eventName), _label);
  if (_eventName.empty()) return;
  std::string name(_eventName);
  bool labelled = !_label.empty();
  if (HasFlag(_logType, PelagoLogType::Umeng)) {
    PelagoNative::OnlineConfig().Call("uMengEventWithLabel", name, std::string(_label));
  }
  if (HasFlag(_logType, PelagoLogType::GA)) {
    GameAnalyticsSdk::NewDesignEvent(labelled ? fmt::format("event:{}_{}", name, _label) : "event:" + name);
  }
  if (HasFlag(_logType, PelagoLogType::Adjust)) AdjustSdk::TrackEvent(labelled ? name + std::string(_label) : name);
  if (HasFlag(_logType, PelagoLogType::Pelago)) {
    SendToPelagoLog(labelled ? fmt::format("{}_{}", name, _label) : name, "", "", "");
  }
}

void PelagoAnalyticsManager::LogEventByPelago(std::string_view event_sort, std::string_view event_type,
                                              std::string_view event_position, std::string_view event_extra) {
  engine::Log::Infof("【pelago upload】 event_sort : {} event_type : {} event_position : {} event_extra : {}",
                     event_sort, event_type, event_position, event_extra);
  SendToPelagoLog(event_sort, event_type, event_position, event_extra);
  // Sort "s", type "t" and position "p" give "s:t:p"; an extra "x" makes it "s:t:p:x". An empty
  // extra adds no trailing colon.
  std::string id = fmt::format("{}:{}:{}", event_sort, event_type, event_position);
  if (!event_extra.empty()) id += fmt::format(":{}", event_extra);
  GameAnalyticsSdk::NewDesignEvent(id);
}

void PelagoAnalyticsManager::LogEventToken(std::string_view _eventToken) {
  if (!_eventToken.empty()) AdjustSdk::TrackEvent(std::string(_eventToken));
}

void PelagoAnalyticsManager::SendToPelagoLog(std::string_view sort, std::string_view type, std::string_view position,
                                             std::string_view extra) {
  // Null until Init. The warning passes the sort through Shown, since LogEvent may have put an
  // event token there.
  if (!_currAdSigle) {
    engine::Log::Warningf("publisher event log before analytics Init; dropped: {}", Shown(sort));
    return;
  }
  _currAdSigle->Call("pelagoEventLog", std::string(sort), std::string(type), std::string(position),
                     std::string(extra));
}

// Each optional field that is missing becomes empty text in the record. Being static, the function
// has no manager to borrow a helper from, so it makes its own.
void PelagoAnalyticsManager::AttributionChangedCallback(const AdjustSdk::Attribution& attribution) {
  PelagoAdjustAttribution record;
  record.trackerToken = attribution.trackerToken.value_or("");
  record.adgroup = attribution.adgroup.value_or("");
  record.creative = attribution.creative.value_or("");
  record.adid = attribution.adid.value_or("");
  record.clickLabel = attribution.clickLabel.value_or("");
  record.network = attribution.network.value_or("");
  record.trackerName = attribution.trackerName.value_or("");
  PelagoNative::NewHelper().Call("ReceiveAdJustData", record.ToJson());
}

TESSEL_REGISTER(PelagoAnalyticsManager)
