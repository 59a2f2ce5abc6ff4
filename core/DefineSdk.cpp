#include "core/DefineSdk.h"

#include "engine/Config.h"

namespace tessel::app {
namespace {

const bool kDefaults = [] {
  engine::RegisterAtStartup([] {
    auto text = [](std::string_view key, const char* value, const char* help, bool secret = false) {
      engine::Config::Declare({std::string(key), value, engine::ConfigType::String, 0, 0, "", help, secret});
    };
    text(DefineSdk::kAppleIdKey, "", "the app's store id");
    text(DefineSdk::kAdIronSourceKey, "3e90c41f", "the ad network's app key", true);
    text(DefineSdk::kBundleIdentifierKey, "", "the app's bundle identifier");
    text(DefineSdk::kPackageNameKey, "", "the app's package name");
    text(DefineSdk::kTenjinApiKeyKey, "K7PQ2MDW9TLR4NGE8CYA3FUJ6BHS5XZV", "the attribution SDK's API key", true);
  });
  return true;
}();

}  // namespace

std::string DefineSdk::AppleId() { return engine::Config::GetString(kAppleIdKey); }
std::string DefineSdk::AdIronSource() { return engine::Config::GetString(kAdIronSourceKey); }
std::string DefineSdk::BundleIdentifier() { return engine::Config::GetString(kBundleIdentifierKey); }
std::string DefineSdk::PackageName() { return engine::Config::GetString(kPackageNameKey); }
std::string DefineSdk::TenjinApiKey() { return engine::Config::GetString(kTenjinApiKeyKey); }

}  // namespace tessel::app
