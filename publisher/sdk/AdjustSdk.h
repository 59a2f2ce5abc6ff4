#pragma once
// AdjustSdk: the stand-in of the attribution SDK. It keeps the configuration it was started with, records
// the events it tracks once started (trace kind "analytics": `adjust event("succ_10_times")`, a configured
// event token written as the name it stands for, never as itself; the app token and secret never appear),
// and lets a test announce an attribution change. Its state starts over in each new World.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessel::publisher::sdk {

class AdjustSdk {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

  // The SDK's attribution record.
  struct Attribution {
    std::optional<std::string> trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid;
  };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Info;
    // Receives the SDK's own log lines.
    std::function<void(const std::string&)> logDelegate;
    std::string appSecret;  // secret id and four numbers, comma-separated
    std::function<void(const Attribution&)> attributionChanged;
  };

  static void Start(Config config);
  static bool IsStarted();
  // The configuration of the last Start; null before.
  static const Config* StartedConfig();

  // Dropped while the SDK is not started or the token is empty.
  static void TrackEvent(const std::string& eventToken);
  // The tokens tracked, in order.
  static const std::vector<std::string>& Events();

  // As the SDK does when the install's attribution changes; nothing happens before Start.
  static void AnnounceAttribution(const Attribution& attribution);
};

}  // namespace tessel::publisher::sdk
