#include "core/net/Api.h"

#include "core/net/Define.h"
#include "core/net/TimeManager.h"
#include "engine/ComponentClass.h"
#include "engine/Trace.h"
#include "platform/Json.h"
#include "platform/Reachability.h"
#include "platform/Url.h"
#include "rx/Disposable.h"
#include "rx/Sources.h"

#include <memory>

namespace tessel::app::network {
namespace {

using Status = NetworkStatus::Status;

std::string Number(int value) { return std::to_string(value); }

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The request's mode for the trace; the other fields (the install id among them) are never traced.
std::string_view ModeOf(const platform::HttpRequest& request) {
  for (const auto& [name, value] : request.form) {
    if (name == "mode") return value;
  }
  std::string_view url = request.url;
  std::size_t at = url.find("mode=");
  if (at == std::string_view::npos) return {};
  std::string_view mode = url.substr(at + 5);
  return mode.substr(0, mode.find('&'));
}

void TraceHttp(std::string_view what, const platform::HttpRequest& request, std::string_view tail = {}) {
  if (!engine::Trace::Enabled()) return;
  std::string fields(what);
  fields += request.method == platform::HttpMethod::Post ? " POST mode=" : " GET mode=";
  fields += ModeOf(request);
  if (!tail.empty()) {
    fields += ' ';
    fields += tail;
  }
  engine::Trace::Emit("http", fields);
}

void Answer(const Api::Callback& cb, const ApiResult& result) {
  if (cb) cb(result);
}

// A reply whose body is read: anything that arrived with a status below 400. Error statuses, like transport
// failures, touch neither the body nor the clock.
bool IsReply(const platform::HttpResponse& response) { return response.IsCompleted() && response.status < 400; }

ApiResult FailureResult(const platform::HttpResponse& failure) {
  return ApiResult(failure.outcome == platform::HttpOutcome::TimedOut ? Status::Timeout : Status::ErrorUnknown);
}

// One request in flight: answered once, by the reply or by the game-time time-out, whichever comes first.
struct InFlight {
  bool answered = false;
  platform::HttpRequestId id = 0;
  rx::Disposable timer;
};

}  // namespace

// ---- requests -------------------------------------------------------------------------------------------

void Api::Login(const std::string& uuid, Callback cb) {
  Post({{"mode", "post_login"}, {"uuid", uuid}}, std::move(cb));
}

void Api::Ticket(const std::string& userId, int normal, int gold, Callback cb) {
  Post({{"mode", "post_tickets"},
        {"user_id", userId},
        {"updates[normal]", Number(normal)},
        {"updates[gold]", Number(gold)}},
       std::move(cb));
}

void Api::Present(const std::string& userId, Callback cb) {
  Get("?mode=get_presents&user_id=" + platform::Url::PercentEncode(userId) + "&gacha_id=1", std::move(cb));
}

void Api::Gacha(const std::string& userId, int times, Callback cb) {
  Post({{"mode", "post_fetch_capsules"}, {"user_id", userId}, {"gacha_id", "1"}, {"times", Number(times)}},
       std::move(cb));
}

void Api::CancelPresent(const std::string& userId, int capsule_id, Callback cb) {
  Post({{"mode", "post_cancel_present"},
        {"user_id", userId},
        {"gacha_id", "1"},
        {"capsule_id", Number(capsule_id)}},
       std::move(cb));
}

void Api::Medal(const std::string& userId, Callback cb) {
  Get("?mode=get_number_of_medals&user_id=" + platform::Url::PercentEncode(userId), std::move(cb));
}

void Api::LoginBonus(const std::string& userId, Callback cb) {
  Post({{"mode", "post_loginbonus_count"}, {"user_id", userId}}, std::move(cb));
}

void Api::LoginBonusList(Callback cb) { Get("?mode=get_loginbonus_lists", std::move(cb)); }

void Api::VersionChecks(Callback cb) {
  Get("?mode=get_version_checks&app_version=" + Number(Define::Version), std::move(cb));
}

void Api::Campaign(Callback cb) { Get("?mode=get_campaign", std::move(cb)); }

// ---- lower operations -----------------------------------------------------------------------------------

void Api::Post(platform::HttpFields form, Callback cb) {
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Post;
  request.url = Define::UrlServer() + std::string(UrlApi);
  request.form = std::move(form);
  Send(std::move(request), std::move(cb));
}

void Api::Get(std::string query, Callback cb) {
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Get;
  request.url = Define::UrlServer() + std::string(UrlApi) + query;
  Send(std::move(request), std::move(cb));
}

bool Api::CheckNetworkReachability(const Callback& cb) {
  if (platform::Reachability::IsReachable()) return true;
  Answer(cb, ApiResult(Status::Error));
  return false;
}

void Api::Send(platform::HttpRequest request, Callback cb) {
  if (!CheckNetworkReachability(cb)) return;
  request.timeoutSeconds = kTransportTimeoutSec;
  TraceHttp("send", request);
  auto flight = std::make_shared<InFlight>();
  auto done = [flight, cb, request](const platform::HttpResponse& response) {
    if (flight->answered) return;
    flight->answered = true;
    flight->timer.Dispose();
    TraceHttp("reply", request,
              response.IsCompleted() ? "status=" + std::to_string(response.status) : std::string("failed"));
    if (IsReply(response)) {
      Parse(response, cb);
    } else {
      Error(response, cb);
    }
  };
  platform::HttpTransport& transport = platform::HttpTransport::Instance();
  flight->id = transport.Send(request, std::move(done));
  flight->timer = rx::Timer(TimeoutSec).Subscribe([flight, cb, request](std::int64_t) {
    if (flight->answered) return;
    flight->answered = true;
    platform::HttpTransport::Instance().Abort(flight->id);
    TraceHttp("timeout", request);
    Error(platform::HttpResponse::Failure(platform::HttpOutcome::TimedOut, "no reply in time"), cb);
  });
}

void Api::Parse(const platform::HttpResponse& response, const Callback& cb) {
  if (TimeManager* clock = TimeManager::Instance()) clock->SetDate(response.UpperCaseHeaders());
  Answer(cb, ClassifyBody(response.body));
}

ApiResult Api::CheckError(const CommonData& data) {
  if (!data.user) return ApiResult(Status::UserNone);
  if (data.user->status == "suspended") return ApiResult(Status::Bad);
  if (data.user->status == "banned") return ApiResult(Status::UserBanned);
  std::string status = LowerAscii(data.status.value_or(""));
  if (status == "ok") return ApiResult(Status::OK);
  if (status == "maintenance") {
    std::optional<std::string> message;
    if (data.maintenance_info) message = data.maintenance_info->message;
    return ApiResult(Status::Maintenance, std::nullopt, std::move(message));
  }
  if (data.error_info) {
    std::optional<std::string> code;
    if (!data.error_info->message.empty()) {
      code = data.error_info->message;
    } else if (!data.error_info->code.empty()) {
      code = data.error_info->code;
    }
    return ApiResult(Status::ErrorUnknown, std::nullopt, std::move(code));
  }
  // A reply that names no status at all is unreadable rather than fine.
  if (!data.status) return ApiResult(Status::ErrorUnknown);
  return ApiResult(Status::OK);
}

void Api::Error(const platform::HttpResponse& failure, const Callback& cb) { Answer(cb, FailureResult(failure)); }

ApiResult Api::Classify(const platform::HttpResponse& response) {
  return IsReply(response) ? ClassifyBody(response.body) : FailureResult(response);
}

ApiResult Api::ClassifyBody(const std::string& body) {
  if (body.empty()) return ApiResult(Status::ErrorUnknown, body, "-2");
  platform::Result<CommonData> data = platform::Json::Read<CommonData>(body);
  // Not JSON, not an object, or a member of the wrong type: unreadable, with no code to show.
  ApiResult result = data ? CheckError(*data) : ApiResult(Status::ErrorUnknown);
  if (result.IsError()) {
    result.Json = body;
    return result;
  }
  return ApiResult(Status::OK, body);
}

TESSEL_REGISTER(Api)

}  // namespace tessel::app::network
