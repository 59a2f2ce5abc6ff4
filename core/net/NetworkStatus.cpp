#include "core/net/NetworkStatus.h"

#include "core/TextData.h"
#include "core/net/ApiResult.h"

namespace tessel::app::network {
namespace {

std::string WithStr(std::string text, std::string_view value) {
  constexpr std::string_view kPlaceholder = "{str}";
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
       at = text.find(kPlaceholder, at + value.size())) {
    text.replace(at, kPlaceholder.size(), value);
  }
  return text;
}

}  // namespace

std::string NetworkStatus::Text(const ApiResult& result) {
  auto status = static_cast<std::int32_t>(result.Status);
  if (status >= 0 && status < static_cast<std::int32_t>(TextError.size())) {
    return utility::TextData::Get(TextError[static_cast<std::size_t>(status)]);
  }
  std::string error5 = utility::TextData::Get("Error5");
  if (status >= static_cast<std::int32_t>(Status::Bad) && status <= static_cast<std::int32_t>(Status::UserNone)) {
    return WithStr(std::move(error5), std::to_string(status));
  }
  bool hasCode = result.ErrorCode && !result.ErrorCode->empty();
  return WithStr(std::move(error5), hasCode ? std::string_view(*result.ErrorCode) : std::string_view("unknown"));
}

}  // namespace tessel::app::network
