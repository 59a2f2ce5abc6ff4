#pragma once
// PelagoSdkConfig: the run settings of the publisher's SDKs: the publisher's app id, the attribution SDK's
// app token, app secret and event tokens, which stand-in takes the native SDK's place, and the publisher's
// links. The ids, tokens and the secret are secrets: they are read only to be handed to the SDKs and never
// reach the log or the trace; IsSecret lets log and trace writers mask them.

#include <span>
#include <string>
#include <string_view>

class PelagoSdkConfig {
 public:
  // Setting keys.
  static constexpr std::string_view kAppIdKey = "pelago_app_id";
  static constexpr std::string_view kAdjustAppTokenKey = "adjust_app_token";
  static constexpr std::string_view kAdjustAppSecretKey = "adjust_app_secret";
  // "null" (no ads, the default) or "scripted" (records calls and answers from a script; see
  // ScriptedPublisherSdk).
  static constexpr std::string_view kSdkKey = "publisher_sdk";
  // The scripted SDK's script (a JSON file) for a run; none when empty.
  static constexpr std::string_view kSdkScriptKey = "publisher_sdk_script";
  static constexpr std::string_view kPrivacyUrlKey = "publisher_privacy_url";
  static constexpr std::string_view kServiceUrlKey = "publisher_service_url";
  static constexpr std::string_view kHomeUrlKey = "publisher_home_url";
  static constexpr std::string_view kMoreGamesUrlKey = "publisher_moregames_url";
  // The store page of the sibling app on the promotional video tile.
  static constexpr std::string_view kSiblingAppUrlKey = "publisher_sibling_app_url";

  // One attribution event token: what it stands for ("first_rate") and its setting.
  struct EventToken {
    std::string_view name;
    std::string_view key;
    std::string_view defaultValue;  // 6 lower-case letters and digits
  };
  static std::span<const EventToken> EventTokens();

  // The publisher's app id, handed to the native helpers' "init".
  static std::string AppId();
  // 12 lower-case letters and digits.
  static std::string AdjustAppToken();
  // The secret id and four 32-bit numbers, comma-separated ("1,2,3,4,5").
  static std::string AdjustAppSecret();
  // The token of the event that `name` stands for; empty for an unknown name.
  static std::string AdjustEventToken(std::string_view name);
  // What a configured event token stands for; empty when `token` is none of them.
  static std::string_view EventTokenName(std::string_view token);

  static std::string PrivacyUrl();
  static std::string ServiceUrl();
  static std::string HomeUrl();
  static std::string MoreGamesUrl();
  static std::string SiblingAppUrl();

  // True when `text` is the current value of one of the secret settings (an empty text never is).
  static bool IsSecret(std::string_view text);
  // `text`, or "***" when it is a secret.
  static std::string Mask(std::string_view text);
  // `text` with every secret inside it replaced by "***" (for lines an SDK writes to the log).
  static std::string Scrub(std::string_view text);
};
