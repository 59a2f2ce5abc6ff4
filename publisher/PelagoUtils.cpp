/*
 * Gathers the small services the game's screens share: stored settings and dates, the new-user
 * test, opening pages, online parameters and popups. Stored values go through the settings store
 * and are saved at each write. Dates are stored as ISO 8601 text and parsed when read, so the
 * first-login time written by SaveFirstLoginTime is what isNewUser later measures from. Popups
 * first hide a cross-promotion ad that is showing.
 */
#include "publisher/PelagoUtils.h"

#include "core/AppLanguage.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "publisher/InvariantNumber.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoOnlineParam.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/PopupView.h"
#include "publisher/ReviewView.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/StaticStringsEvent.h"
#include "publisher/sdk/PelagoNative.h"

#include <algorithm>
#include <cctype>

using tessel::publisher::sdk::PelagoNative;

namespace {

// Both texts are keys in players' stored settings, so they must keep this exact spelling. With a
// changed flag key, an existing player would look like a first run and get a new first-login time.
constexpr std::string_view kFirstRunFlag = "Pelago_First_RUN_FLAG";
constexpr std::string_view kFirstTimeValue = "Pelago_Fist_Time_Value";

std::string Lower(std::string text) {
  // tolower is undefined for negative values other than EOF, and a plain char may be negative for
  // bytes outside ASCII, hence the unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string NowText() { return platform::Clock::Instance().Now().ToIso8601(); }

}  // namespace

void PelagoUtils::SavePlayerPrefsIntByKeyValue(std::string_view _key, int _newValue) {
  platform::SettingsStore& store = platform::SettingsStore::Instance();
  store.SetInt(_key, _newValue);
  // Saving at once keeps the value even if the app is ended soon afterwards.
  store.Save();
}

void PelagoUtils::SavePlayerPrefsStringByKeyValue(std::string_view _key, std::string_view _newValue) {
  platform::SettingsStore& store = platform::SettingsStore::Instance();
  store.SetString(_key, _newValue);
  store.Save();
}

int PelagoUtils::GetPlayerPrefsIntByKey(std::string_view _key, int _defaultValue) {
  return platform::SettingsStore::Instance().GetInt(_key, _defaultValue);
}

std::string PelagoUtils::GetPlayerPrefsStringByKey(std::string_view _key, std::string_view _defaultValue) {
  return platform::SettingsStore::Instance().GetString(_key, _defaultValue);
}

bool PelagoUtils::IfFirstCheckPlayerPrefs(std::string_view _key) {
  // The old value is read before 1 is written, so a missing key gives true on the first call and
  // false from then on. Asking changes the answer: call it once per decision.
  int value = GetPlayerPrefsIntByKey(_key, 0);
  SavePlayerPrefsIntByKeyValue(_key, 1);
  return value == 0;
}

void PelagoUtils::SaveFirstLoginTime() {
  // The flag guards the date, so later launches leave the first-login time as it was.
  if (IfFirstCheckPlayerPrefs(kFirstRunFlag)) SavePlayerPrefsStringByKeyValue(kFirstTimeValue, NowText());
}

void PelagoUtils::SaveCurrTime2PlayerPrefs(std::string_view _key) { SavePlayerPrefsStringByKeyValue(_key, NowText()); }

void PelagoUtils::SaveCurrTime2PlayerPrefsWithStringDate(std::string_view _key, std::string_view _dateStr) {
  // The text is stored unchecked; GetDateTimeFromPlayerPrefs can use it only if it is ISO 8601.
  SavePlayerPrefsStringByKeyValue(_key, _dateStr);
}

platform::DateTime PelagoUtils::GetDateTimeFromPlayerPrefs(std::string_view _key) {
  // Stands for "no date": callers get 1 January 1990 for a missing or unreadable entry, so a time
  // measured from it comes out as many years.
  static const platform::DateTime kNone = *platform::DateTime::FromParts(1990, 1, 1);
  std::string text = GetPlayerPrefsStringByKey(_key, "");
  if (text.empty()) return kNone;
  if (auto date = platform::DateTime::ParseIso8601(text)) return *date;
  engine::Log::Warningf("stored date under {} does not read: '{}'", _key, text);
  return kNone;
}

bool PelagoUtils::isNewUser() {
  // With no first-login time stored yet, the player counts as new.
  if (GetPlayerPrefsStringByKey(kFirstTimeValue, "").empty()) return true;
  double minutes = platform::Clock::Instance().Now().SecondsSince(GetDateTimeFromPlayerPrefs(kFirstTimeValue)) / 60.0;
  // 1440 minutes is 24 hours: 1439 minutes after the first login is still new, exactly 1440 is
  // not. An unreadable date falls back to 1990 and so gives false.
  return minutes < 1440.0;
}

void PelagoUtils::OpenReviewURL() { OpenUrl("market://details?id=" + platform::Application::Identifier()); }
void PelagoUtils::OpenPrivacyURL() { OpenUrl(PelagoSdkConfig::PrivacyUrl()); }
void PelagoUtils::OpenServiceURL() { OpenUrl(PelagoSdkConfig::ServiceUrl()); }
void PelagoUtils::OpenPelagoURL() { OpenUrl(PelagoSdkConfig::HomeUrl()); }
void PelagoUtils::OpenUrl(std::string_view _url) { platform::Application::OpenURL(_url); }

bool PelagoUtils::isIpad() {
  std::string model = Lower(platform::Application::DeviceModel());
  std::size_t begin = model.find_first_not_of(" \t\r\n");
  // Only leading blanks are skipped: " iPad13,4" matches, "my ipad" does not. The npos test comes
  // first because substr throws when the start is past the end, as it would be for a blank model
  // name.
  return begin != std::string::npos && std::string_view(model).substr(begin).starts_with("ipad");
}

bool PelagoUtils::IsCN() {
  using tessel::utility::SystemLanguage;
  // Tests the app's language, not the player's country; the general Chinese value counts as well
  // as the simplified and traditional ones.
  SystemLanguage language = tessel::utility::AppLanguage::Language();
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

std::string PelagoUtils::GetDeviceId() { return PelagoNative::NewHelper().Call<std::string>("GetDeviceID"); }

void PelagoUtils::SendGroup2Server(std::string_view _groupContent) {
  PelagoNative::NewHelper().Call("ReceiveGameGroupId", std::string(_groupContent));
}

void PelagoUtils::AddReviewLog() {
  // The events go out only while the flag is 0, so once per install's stored settings. The Reyun
  // and Tenjin calls only write log lines, since LogEvent has no branch for those bits; the token
  // is what reaches a service.
  if (GetPlayerPrefsIntByKey("Pelago_REVIEWED", 0) == 0) {
    PelagoAnalyticsManager* analytics = PelagoAnalyticsManager::Instance();
    analytics->LogEvent(PelagoLogType::Reyun, StaticStringsEvent::FIRST_RATE);
    analytics->LogEventToken(StaticStringsEvent::FIRST_RATE_TOKEN());
    analytics->LogEvent(PelagoLogType::Tenjin, StaticStringsEvent::FIRST_RATE_TOKEN_STR);
  }
  SavePlayerPrefsIntByKeyValue("Pelago_REVIEWED", 1);
}

std::string PelagoUtils::OnlineStringParam(std::string_view _key) {
  return PelagoNative::OnlineConfig().Call<std::string>("uMengGetParamJson", std::string(_key));
}

std::string PelagoUtils::OnlineParametersString(const PelagoOnlineParam& _param) {
  std::string value = OnlineStringParam(_param.Key);
  // An empty answer counts as "not set", so the service cannot override a built-in text with an
  // empty one.
  return value.empty() ? _param.DefaultValue : value;
}

int PelagoUtils::OnlineParametersInt(const PelagoOnlineParam& _param) {
  // Text that does not parse gives 0, not the built-in default: a default of "5" with an online
  // value of "abc" returns 0.
  return InvariantNumber::ParseInt32(OnlineParametersString(_param)).value_or(0);
}

void PelagoUtils::OpenMoreGames(bool _withRedPotActive) {
  // Stores the parameter's current online value as it is, without adding to what was stored
  // before.
  SavePlayerPrefsIntByKeyValue("Pelago_GetMoreGamesClickCount", OnlineParametersInt(StaticOnlineParams::GET_MOREGAMES));
  PelagoAnalyticsManager* analytics = PelagoAnalyticsManager::Instance();
  // 19 is 1 + 2 + 16, so GameAnalytics and Umeng get this event. The call below reaches
  // GameAnalytics too, as a separate event with a three-part id.
  analytics->LogEvent(19, StaticStringsEvent::MOREGAMES_CLICK,
                      _withRedPotActive ? StaticStringsEvent::LABEL_MOREGAMES_CLICK_RED
                                        : StaticStringsEvent::LABEL_MOREGAMES_CLICK_WITHOUTRED);
  analytics->LogEventByPelago(StaticStringsEvent::PLUpload_Sort_Self_advertising,
                              StaticStringsEvent::PLUpload_Type_getmoregames, StaticStringsEvent::PLUpload_AdPosition_click,
                              "");
  // Opened last, so the events are handed over before the player is taken to another page.
  OpenUrl(PelagoSdkConfig::MoreGamesUrl());
}

void PelagoUtils::CloseCrossWhenShowPop() {
  if (PelagoAdManager::Instance()->isCrossShowing()) PelagoAdManager::Instance()->HideNativeCross();
}

void PelagoUtils::ShowPopView(std::function<void()> _callback, bool _withCloseButton, std::string_view _descriptionStr,
                              std::string_view _yes02Text, std::string_view _cancel02Text, bool _signleBtn) {
  // The ad is hidden before the popup is shown, so the two are not on screen together.
  CloseCrossWhenShowPop();
  PopupView::Show(std::move(_callback), _withCloseButton, _descriptionStr, _yes02Text, _cancel02Text, _signleBtn);
}

// The three fixed notices share one form: no callback, no close button, empty button texts and
// _signleBtn set. This one says there is no network connection.
void PelagoUtils::ShowNoConnectTips() { ShowPopView({}, false, "无网络连接", "", "", true); }

// Says that the video was not watched to the end, so there is no reward.
void PelagoUtils::ShowPopViewWithVideoFailed() { ShowPopView({}, false, "未完整观看视频，无法获得奖励", "", "", true); }

// Says that the video is not ready and asks the player to check the network.
void PelagoUtils::ShowPopViewWithVideoNotReady() { ShowPopView({}, false, "视频没有准备好,请检查网络.", "", "", true); }

void PelagoUtils::ShowReviewView(bool _isAuto) {
  // ReviewView does not go through ShowPopView, so the ad has to be hidden here as well.
  CloseCrossWhenShowPop();
  ReviewView::Show(_isAuto);
}
