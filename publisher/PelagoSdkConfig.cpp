/*
 * Declares the publisher's settings at startup and reads them back on demand. One table of event
 * tokens feeds the declarations, the lookups in both directions and the list of secrets used for
 * masking. Values are read from the configuration at each call and are not kept here, so lookups
 * and masking follow the current settings.
 */
#include "publisher/PelagoSdkConfig.h"

#include "engine/Config.h"

#include <array>
#include <vector>

namespace {

// A row added here is declared, looked up and masked with no other change in this file, but the
// array size has to grow with it.
constexpr std::array<PelagoSdkConfig::EventToken, 9> kEventTokens{{
    {"iphone_device", "adjust_token_iphone_device", "zk7mtr"},
    {"ipad_device", "adjust_token_ipad_device", "h3cxpe"},
    {"first_rate", "adjust_token_first_rate", "u8dwqa"},
    {"intersitial_show", "adjust_token_intersitial_show", "n5rkzo"},
    {"rewardvideo_show", "adjust_token_rewardvideo_show", "c2xbge"},
    {"second_day_launch", "adjust_token_second_day_launch", "t6qvmu"},
    {"native_show", "adjust_token_native_show", "e9alxs"},
    {"intersitial_rewardvideo_count", "adjust_token_intersitial_rewardvideo_count", "p4wfhy"},
    {"succ_10_times", "adjust_token_succ_10_times", "b7kcqz"},
}};

// `secret` is off by default, so a setting that must stay out of the log has to pass true here and
// also be listed in Secrets below.
engine::ConfigKey Text(std::string_view name, std::string value, std::string help, bool secret = false) {
  return {std::string(name), std::move(value), engine::ConfigType::String, 0, 0, "", std::move(help), secret};
}

// Secrets are settings like any other; they never reach the log or the trace.
const struct Keys {
  // This constructor runs while static objects are being set up, so it only registers the
  // declarations to be made at startup.
  Keys() {
    engine::RegisterAtStartup([] {
      using C = PelagoSdkConfig;
      engine::Config::Declare(Text(C::kAppIdKey, "61fd09c3e7", "the publisher's app id", true));
      engine::Config::Declare(Text(C::kAdjustAppTokenKey, "q2vtz8bd5rhx", "the attribution app token", true));
      engine::Config::Declare(Text(C::kAdjustAppSecretKey, "1,1482620527,1768519542,1024339217,926451735",
                                   "the attribution app secret", true));
      for (const auto& token : kEventTokens) {
        engine::Config::Declare(Text(token.key, std::string(token.defaultValue), "an attribution event token", true));
      }
      engine::Config::Declare(Text(C::kSdkKey, "null", "the publisher SDK stand-in: null or scripted"));
      engine::Config::Declare(Text(C::kSdkScriptKey, "", "JSON script of the scripted publisher SDK"));
      engine::Config::Declare(Text(C::kPrivacyUrlKey, "", "the publisher's privacy page"));
      engine::Config::Declare(Text(C::kServiceUrlKey, "", "the publisher's terms of service page"));
      engine::Config::Declare(Text(C::kHomeUrlKey, "", "the publisher's home page"));
      engine::Config::Declare(Text(C::kMoreGamesUrlKey, "", "the publisher's more-games page"));
      engine::Config::Declare(Text(C::kSiblingAppUrlKey, "", "the sibling app's store page (video tile)"));
    });
  }
} kKeys;

}  // namespace

std::span<const PelagoSdkConfig::EventToken> PelagoSdkConfig::EventTokens() { return kEventTokens; }

std::string PelagoSdkConfig::AppId() { return engine::Config::GetString(kAppIdKey); }
std::string PelagoSdkConfig::AdjustAppToken() { return engine::Config::GetString(kAdjustAppTokenKey); }
std::string PelagoSdkConfig::AdjustAppSecret() { return engine::Config::GetString(kAdjustAppSecretKey); }

// "first_rate" finds its row and returns that setting's current value. An unknown name gives empty
// text, which LogEventToken drops.
std::string PelagoSdkConfig::AdjustEventToken(std::string_view name) {
  for (const auto& token : kEventTokens) {
    if (token.name == name) return engine::Config::GetString(token.key);
  }
  return {};
}

std::string_view PelagoSdkConfig::EventTokenName(std::string_view token) {
  // A token setting may itself be empty; without this test an empty text would match it and be
  // given that event's name.
  if (token.empty()) return {};
  for (const auto& t : kEventTokens) {
    // If two events are set to the same token, the earlier row wins. The returned view points into
    // the constant table, so it stays valid when settings change.
    if (engine::Config::GetString(t.key) == token) return t.name;
  }
  return {};
}

std::string PelagoSdkConfig::PrivacyUrl() { return engine::Config::GetString(kPrivacyUrlKey); }
std::string PelagoSdkConfig::ServiceUrl() { return engine::Config::GetString(kServiceUrlKey); }
std::string PelagoSdkConfig::HomeUrl() { return engine::Config::GetString(kHomeUrlKey); }
std::string PelagoSdkConfig::MoreGamesUrl() { return engine::Config::GetString(kMoreGamesUrlKey); }
std::string PelagoSdkConfig::SiblingAppUrl() { return engine::Config::GetString(kSiblingAppUrlKey); }

namespace {

// Gathers the app id, app token, app secret and the nine event tokens, twelve texts in all, some
// of which may be empty.
std::vector<std::string> Secrets() {
  std::vector<std::string> out;
  for (std::string_view key : {PelagoSdkConfig::kAppIdKey, PelagoSdkConfig::kAdjustAppTokenKey,
                               PelagoSdkConfig::kAdjustAppSecretKey}) {
    out.push_back(engine::Config::GetString(key));
  }
  for (const auto& token : kEventTokens) out.push_back(engine::Config::GetString(token.key));
  return out;
}

}  // namespace

bool PelagoSdkConfig::IsSecret(std::string_view text) {
  if (text.empty()) return false;
  for (const std::string& secret : Secrets()) {
    if (secret == text) return true;
  }
  return false;
}

std::string PelagoSdkConfig::Scrub(std::string_view text) {
  std::string out(text);
  for (const std::string& secret : Secrets()) {
    // An empty text is found at every position, so the loop below would insert stars without end.
    if (secret.empty()) continue;
    // With a secret "abcdef", "id=abcdef;" becomes "id=***;". The search goes on 3 characters
    // later, just past the stars, so a replacement is never searched again, even for a secret that
    // is itself a star.
    for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + 3)) {
      out.replace(at, secret.size(), "***");
    }
  }
  return out;
}

std::string PelagoSdkConfig::Mask(std::string_view text) { return IsSecret(text) ? "***" : std::string(text); }
