// libFuzzer target: any reply body through the game-server client's classification and every reply record.
// Whatever the bytes, classification answers one status in range with the body attached, and reading a
// record either fills it or fails cleanly.

#include "core/net/Api.h"
#include "platform/Json.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using tessel::app::network::Api;
using tessel::app::network::ApiResult;
using Status = tessel::app::network::NetworkStatus::Status;

void Check(bool condition) {
  if (!condition) std::abort();
}

template <class Record, class Use>
void ReadAs(const std::string& body, Use use) {
  platform::Result<Record> record = platform::Json::Read<Record>(body);
  if (record) use(*record);
}

void Tickets(const tessel::app::network::records::TicketCounts& counts) {
  int sum = counts.NormalTicketNum() + counts.GoldTicketNum() + counts.GameTicketNum();
  (void)sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);

  ApiResult result = Api::ClassifyBody(body);
  Check(result.Status >= Status::OK && result.Status <= Status::ErrorUnknown);
  Check(result.Json == body);
  Check(!result.IsFine() || !result.ErrorCode);
  Check(!body.empty() || result.ErrorCode == std::string("-2"));

  // The same body behind an HTTP status taken from its first byte: an error status never reads the body.
  int status = size > 0 ? 100 + data[0] * 2 : 200;
  ApiResult replied = Api::Classify(platform::HttpResponse::Reply(status, body));
  Check(status >= 400 ? (replied.Status == Status::ErrorUnknown && !replied.Json) : replied.Status == result.Status);

  ReadAs<Api::LoginData>(body, [](const auto& r) { (void)r.user; });
  ReadAs<Api::TicketsData>(body, [](const auto& r) { Tickets(r); });
  ReadAs<Api::CapsuleData>(body, [](const auto& r) {
    Tickets(r);
    for (const Api::CapsuleItem& c : r.capsules) (void)(c.IsMedal() + c.IsGoods() + c.IsVoice() + c.IsExchange());
  });
  ReadAs<Api::PresentData>(body, [](const auto& r) {
    for (const Api::PresentItem& p : r.presents) (void)(p.IsGoods() + p.IsVoice());
  });
  ReadAs<Api::CancelPresentData>(body, [](const auto&) {});
  ReadAs<Api::MedalData>(body, [](const auto& r) { (void)r.medals; });
  ReadAs<Api::LoginBonusData>(body, [](const auto& r) { (void)r.login_counts; });
  ReadAs<Api::LoginBonusListData>(body, [](const auto& r) { (void)r.present_lists.size(); });
  ReadAs<Api::VersionChecksData>(body, [](const auto& r) { (void)r.results.urls.size(); });
  ReadAs<Api::CampaignData>(body, [](const auto& r) { (void)r.exchange_console.count; });
  return 0;
}
