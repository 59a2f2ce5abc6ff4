#include "platform/HttpTransport.h"

#include "engine/PerWorld.h"
#include "platform/CurlHttpTransport.h"

namespace platform {
namespace {

std::unique_ptr<HttpTransport>& Current() {
  static engine::PerWorld<std::unique_ptr<HttpTransport>> transport;
  return *transport;
}


char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

HttpResponse HttpResponse::Reply(int status, std::string body, HttpFields headers) {
  HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  r.headers = std::move(headers);
  return r;
}

HttpResponse HttpResponse::Failure(HttpOutcome outcome, std::string error) {
  HttpResponse r;
  r.outcome = outcome;
  r.error = std::move(error);
  return r;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  std::optional<std::string> found;
  for (const auto& [key, value] : headers) {
    if (SameNoCase(key, name)) found = value;
  }
  return found;
}

HttpHeaderMap HttpResponse::UpperCaseHeaders() const {
  HttpHeaderMap out;
  for (const auto& [key, value] : headers) {
    std::string upper = key;
    for (char& c : upper) c = Upper(c);
    out[upper] = value;
  }
  return out;
}

Status HttpTransport::CheckUrl(std::string_view url) {
  if (url.empty()) return Status::Failure("empty address");
  std::optional<Url> parsed = Url::Parse(url);
  if (!parsed) return Status::Failure("invalid address");
  if (parsed->Scheme() != "http" && parsed->Scheme() != "https") {
    return Status::Failure("unsupported scheme " + parsed->Scheme());
  }
  if (!parsed->IsHttps() && !Url::IsLoopbackHost(parsed->Host())) {
    return Status::Failure("plain http is allowed to loopback addresses only");
  }
  return {};
}

Status HttpTransport::CheckRequest(const HttpRequest& request) {
  if (Status url = CheckUrl(request.url); !url) return url;
  for (const auto& [name, value] : request.headers) {
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
      return Status::Failure("malformed request header");
    }
  }
  return {};
}

HttpTransport& HttpTransport::Instance() {
  if (!Current()) Current() = std::make_unique<CurlHttpTransport>();
  return *Current();
}

void HttpTransport::PollCurrent() {
  if (Current()) Current()->Poll();
}

void HttpTransport::SetInstance(std::unique_ptr<HttpTransport> transport) { Current() = std::move(transport); }

}  // namespace platform
