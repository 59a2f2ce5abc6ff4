/*
 * Forwards each call straight to the SDK's static functions and keeps no state of its own.
 * Progression statuses are translated from this class's enum to the SDK's, while the message
 * strings pass through unchanged.
 */
#include "publisher/Analytics.h"

#include "publisher/sdk/GameAnalyticsSdk.h"

using tessel::publisher::sdk::GameAnalyticsSdk;

void Analytics::GameAnalytics::Init() { GameAnalyticsSdk::Initialize(); }

void Analytics::GameAnalytics::NewProgressionEvent(Status status, const std::string& message1,
                                                   const std::string& message2, const std::string& message3) {
  // Starting from the SDK's undefined value means that a status matching no case, such as a cast
  // 7, also goes out as undefined.
  GameAnalyticsSdk::ProgressionStatus sdkStatus = GameAnalyticsSdk::ProgressionStatus::Undefined;
  switch (status) {
    case Status::Start: sdkStatus = GameAnalyticsSdk::ProgressionStatus::Start; break;
    case Status::Complete: sdkStatus = GameAnalyticsSdk::ProgressionStatus::Complete; break;
    case Status::Fail: sdkStatus = GameAnalyticsSdk::ProgressionStatus::Fail; break;
    case Status::Undefined: break;
  }
  GameAnalyticsSdk::NewProgressionEvent(sdkStatus, message1, message2, message3);
}

void Analytics::GameAnalytics::NewDesignEvent(const std::string& message) { GameAnalyticsSdk::NewDesignEvent(message); }
