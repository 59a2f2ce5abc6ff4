#pragma once
// ApiResult: the outcome of one game-server request.

#include "core/net/NetworkStatus.h"

#include <optional>
#include <string>

namespace tessel::app::network {

class ApiResult {
 public:
  ApiResult() = default;
  ApiResult(NetworkStatus::Status status, std::optional<std::string> json = std::nullopt,
            std::optional<std::string> code = std::nullopt);

  NetworkStatus::Status Status = NetworkStatus::Status::None;
  // The server's maintenance message, error message or error code, or "-2" for an empty reply.
  std::optional<std::string> ErrorCode;
  // The whole reply body, when one was received.
  std::optional<std::string> Json;

  bool IsFine() const { return Status == NetworkStatus::Status::OK; }
  bool IsError() const { return Status > NetworkStatus::Status::OK; }
};

}  // namespace tessel::app::network
