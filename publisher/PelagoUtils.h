#pragma once
// PelagoUtils: the publisher layer's static helpers: stored settings that are saved after every write,
// first-time marks, dates in stored settings (ISO 8601, local time), the publisher's links, device checks,
// the device id and group upload over the native SDK, the review report and the online values.

#include "platform/DateTime.h"

#include <functional>
#include <string>
#include <string_view>

struct PelagoOnlineParam;

class PelagoUtils {
 public:
  // Read by nothing.
  static constexpr int iphonexOffsetValue = 55;

  // ---- stored settings (each write saves the store) ----
  static void SavePlayerPrefsIntByKeyValue(std::string_view _key, int _newValue);
  static void SavePlayerPrefsStringByKeyValue(std::string_view _key, std::string_view _newValue);
  // The stored value; the default when the key is absent or holds another type.
  static int GetPlayerPrefsIntByKey(std::string_view _key, int _defaultValue);
  static std::string GetPlayerPrefsStringByKey(std::string_view _key, std::string_view _defaultValue);
  // Reads the int (absent is 0), stores 1, saves, and answers whether it read 0: true once per key and
  // install.
  static bool IfFirstCheckPlayerPrefs(std::string_view _key);

  // ---- dates in stored settings ----
  // On the first run only: the local date and time under "Pelago_Fist_Time_Value".
  static void SaveFirstLoginTime();
  // The local date and time now, as "2024-03-14T13:05:09".
  static void SaveCurrTime2PlayerPrefs(std::string_view _key);
  static void SaveCurrTime2PlayerPrefsWithStringDate(std::string_view _key, std::string_view _dateStr);
  // The stored date; 1990-01-01 00:00:00 when absent, empty or not a date.
  static platform::DateTime GetDateTimeFromPlayerPrefs(std::string_view _key);
  // True without a stored first-run time or before 1440 minutes have passed since it.
  static bool isNewUser();

  // ---- links ----
  // "market://details?id=" and the package identifier.
  static void OpenReviewURL();
  // The developer's privacy page, the publisher's terms page and home page: settings (PelagoSdkConfig).
  static void OpenPrivacyURL();
  static void OpenServiceURL();
  static void OpenPelagoURL();
  static void OpenUrl(std::string_view _url);

  // ---- device and native SDK ----
  // The device model, lower-cased and trimmed, starts with "ipad".
  static bool isIpad();
  // The system language is one of the Chinese ones.
  static bool IsCN();
  // The native helper's device id (several ids may stand joined by ","); "" for none.
  static std::string GetDeviceId();
  // Uploads the A/B group name.
  static void SendGroup2Server(std::string_view _groupContent);

  // ---- reports ----
  // Once per install the review events; then "Pelago_REVIEWED" is 1 and the store saved, every time.
  static void AddReviewLog();

  // ---- online values ----
  // The online-config service's value of the key; "" when it has none.
  static std::string OnlineStringParam(std::string_view _key);
  // The online value, or the parameter's default when that is empty.
  static std::string OnlineParametersString(const PelagoOnlineParam& _param);
  // That text as a decimal 32-bit integer; 0 (not the default) when it is not one.
  static int OnlineParametersInt(const PelagoOnlineParam& _param);
  // Stores the online "getmoregames" value, reports the click and opens the developer's store page.
  static void OpenMoreGames(bool _withRedPotActive);
  static bool IfShowMoreGamesRedPot() { return false; }

  // ---- message popup ----
  // Would hide the cross promotion while a popup shows; none ever shows.
  static void CloseCrossWhenShowPop();
  // PopupView::Show with the same arguments.
  static void ShowPopView(std::function<void()> _callback, bool _withCloseButton, std::string_view _descriptionStr,
                          std::string_view _yes02Text, std::string_view _cancel02Text, bool _signleBtn);
  // "无网络连接" with one button.
  static void ShowNoConnectTips();
  static void ShowPopViewWithVideoFailed();
  static void ShowPopViewWithVideoNotReady();
  static void ShowReviewView(bool _isAuto);
};
