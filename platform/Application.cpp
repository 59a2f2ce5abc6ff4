#include "platform/Application.h"

#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/PerWorld.h"
#include "engine/Trace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

engine::PerWorld<bool> gQuitRequested;

using engine::ConfigType;
const engine::ConfigKeyRegistration kVersion({std::string(Application::kVersionKey), "1.0.0", ConfigType::String, 0,
                                              0, "", "the app's version name"});
const engine::ConfigKeyRegistration kIdentifier({std::string(Application::kIdentifierKey), "com.example.tessel",
                                                 ConfigType::String, 0, 0, "", "the app's package identifier"});
const engine::ConfigKeyRegistration kDeviceModel({std::string(Application::kDeviceModelKey), "Android Phone",
                                                  ConfigType::String, 0, 0, "", "the device's model name"});

// The scheme before "://" (or ":" for the store's links), lower case; empty when there is none.
std::string SchemeOf(std::string_view url) {
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  for (char c : scheme) {
    auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
  }
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

}  // namespace

std::string Application::Version() { return engine::Config::GetString(kVersionKey); }
std::string Application::Identifier() { return engine::Config::GetString(kIdentifierKey); }
std::string Application::DeviceModel() { return engine::Config::GetString(kDeviceModelKey); }
// No built-in default: when unset, the game's language lookup falls back to the run's culture.
std::string Application::SystemLanguage() { return engine::Config::GetString(kSystemLanguageKey, "English"); }

bool Application::OpenURL(std::string_view url) {
  std::string scheme = SchemeOf(url);
  bool web = (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://") &&
             url.size() > scheme.size() + 3;
  bool store = scheme == "market" && url.size() > scheme.size() + 1;
  if (!web && !store) {
    engine::Log::Warningf("Application.OpenURL: refused a link that is not http, https or market: {}", url);
    if (engine::Trace::Enabled()) engine::Trace::Emit("app", fmt::format("open_url refused {}", url));
    return false;
  }
  if (engine::Trace::Enabled()) engine::Trace::Emit("app", fmt::format("open_url {}", url));
  return true;
}

void Application::Quit() {
  gQuitRequested = true;
  if (engine::Trace::Enabled()) engine::Trace::Emit("app", "quit");
}

bool Application::QuitRequested() { return gQuitRequested; }

}  // namespace platform
