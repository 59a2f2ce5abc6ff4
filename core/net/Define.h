#pragma once
// Define: the game server's constants. The base address is the run's setting "server_url"; empty by default,
// and then every request fails with ErrorUnknown without being sent.

#include <string>
#include <string_view>

namespace tessel::app::network {

struct Define {
  static constexpr std::string_view kServerUrlKey = "server_url";
  // The server's base address, prefixed to every request path; it ends with "/".
  static std::string UrlServer();
  // The client version sent with the version check.
  static constexpr int Version = 1;
};

}  // namespace tessel::app::network
