/*
 * Moves the optional body and code into the result; the body argument comes first.
 */
#include "core/net/ApiResult.h"

namespace tessel::app::network {

ApiResult::ApiResult(NetworkStatus::Status status, std::optional<std::string> json, std::optional<std::string> code)
    : Status(status), ErrorCode(std::move(code)), Json(std::move(json)) {}

}  // namespace tessel::app::network
