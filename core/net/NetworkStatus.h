#pragma once
// NetworkStatus: the statuses every game-server result carries, and the error popup's text for a result.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessel::app::network {

class ApiResult;

class NetworkStatus {
 public:
  enum class Status : std::int32_t {
    None = 0,
    OK = 1,
    Error = 2,  // no network
    NotConnect = 2,
    Timeout = 3,
    Maintenance = 4,
    Bad = 5,  // the user is suspended
    UserSuspended = 5,
    UserBanned = 6,
    UserNone = 7,  // the reply names no user
    ErrorUnknown = 8,
    Max = 9,
  };

  // Text keys by status for statuses 0 to 4.
  static constexpr std::array<std::string_view, 5> TextError = {"", "", "Error2", "Error3", "Error4"};

  // The popup text: the key of TextError for statuses 0 to 4; "Error5" with "{str}" replaced by the status
  // number for 5 to 7, and by the error code (or "unknown" when there is none) from 8 on.
  static std::string Text(const ApiResult& result);
};

}  // namespace tessel::app::network
