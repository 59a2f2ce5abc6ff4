#pragma once
// PelagoAnalyticsManager: every analytics event of the game goes through here. LogEvent sends one named
// event, with an optional label, to the services its bits choose (in the order Umeng, GameAnalytics,
// Adjust, the publisher's log); LogEventByPelago sends a four-part event to the publisher's log and to
// GameAnalytics. Init starts the services at boot.

#include "engine/Engine.h"
#include "platform/JavaObject.h"
#include "publisher/PelagoLogType.h"
#include "publisher/sdk/AdjustSdk.h"

#include <memory>
#include <string>
#include <string_view>

class PelagoAnalyticsManager : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PelagoAnalyticsManager, engine::MonoBehaviour)

 public:
  // The cached manager; else the first live one in the loaded scenes (with a warning); else a new object
  // "PelagoAnalyticsManager" kept across scene loads.
  static PelagoAnalyticsManager* Instance();

  // Starts the online-config service, the attribution SDK and GameAnalytics; once, at boot.
  void Init();
  // An empty label counts as none; an empty name sends nothing. Before Init the publisher's log has no
  // helper to go through, so that part is dropped.
  void LogEvent(PelagoLogType _logType, std::string_view _eventName, std::string_view _label = {});
  void LogEvent(int _logType, std::string_view _eventName, std::string_view _label = {}) {
    LogEvent(static_cast<PelagoLogType>(_logType), _eventName, _label);
  }
  // `event_extra` may be empty. Dropped from the publisher's log before Init, as LogEvent.
  void LogEventByPelago(std::string_view event_sort, std::string_view event_type, std::string_view event_position,
                        std::string_view event_extra);
  // An attribution event by its token; an empty token is dropped.
  void LogEventToken(std::string_view _eventToken);

  // The attribution SDK's callback: the attribution goes to the native SDK as JSON on a new helper.
  static void AttributionChangedCallback(const tessel::publisher::sdk::AdjustSdk::Attribution& attribution);

  bool isFirebaseInitSucc = false;  // never set

 private:
  void SendToPelagoLog(std::string_view sort, std::string_view type, std::string_view position,
                       std::string_view extra);

  // The native helper of the publisher's event log; made by Init.
  std::unique_ptr<platform::JavaObject> _currAdSigle;
};
