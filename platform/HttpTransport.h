#pragma once
// HttpTransport: HTTP requests that complete on a later frame. Send starts a request and returns at once;
// Poll, called once per frame by the frame loop, moves transfers on without blocking and runs the callbacks
// of the finished ones. No thread of ours is involved. Both transports apply the same address policy:
// https (certificates verified) anywhere, plain http to loopback addresses only; any other address is
// refused at the next Poll with nothing sent.

#include "platform/Result.h"
#include "platform/Url.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Header values keyed by upper-cased name; the reply's headers as the game's clock reads them.
using HttpHeaderMap = std::map<std::string, std::string, std::less<>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  // Absolute http(s) address; a GET carries its query here, already encoded (Url::PercentEncode).
  std::string url;
  // POST body fields in order, sent as application/x-www-form-urlencoded.
  HttpFields form;
  // Extra request headers; a name or value with CR or LF refuses the request.
  HttpFields headers;
  // Limit on the whole transfer in real seconds; 0 for none. It is a backstop: time-outs in game time are
  // the caller's, by Abort.
  double timeoutSeconds = 60.0;
};

enum class HttpOutcome {
  Completed,      // a reply arrived, whatever its status
  Refused,        // the address was invalid or not allowed; nothing was sent
  ConnectFailed,  // no connection: refused, unreachable, unknown host
  TimedOut,       // the request's timeoutSeconds ran out
  Failed,         // anything else: TLS or certificate failure, broken or oversized reply
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Completed;
  int status = 0;  // the HTTP status when Completed, else 0
  std::string body;
  // In arrival order, names as the server wrote them; only the final reply's headers (not a 100 Continue's).
  HttpFields headers;
  // What went wrong, for the log, when not Completed.
  std::string error;

  static HttpResponse Reply(int status, std::string body, HttpFields headers = {});
  static HttpResponse Failure(HttpOutcome outcome, std::string error);

  bool IsCompleted() const { return outcome == HttpOutcome::Completed; }
  // The header's value, names compared without case; the last one wins when repeated.
  std::optional<std::string> Header(std::string_view name) const;
  // Every header keyed by its upper-cased name; the last one wins when repeated.
  HttpHeaderMap UpperCaseHeaders() const;
};

using HttpRequestId = std::uint64_t;  // never 0
using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Starts a request. `done` runs exactly once, from a later Poll and never inside Send, unless the request
  // is aborted first.
  virtual HttpRequestId Send(HttpRequest request, HttpCallback done) = 0;
  // Drops a request: its callback will not run. Unknown and finished ids are ignored.
  virtual void Abort(HttpRequestId id) = 0;
  // Moves transfers on and runs the callbacks of those that finished, in the order they finished. An
  // exception from a callback is logged and the other callbacks still run. A Poll from inside a callback
  // does nothing.
  virtual void Poll() = 0;
  // Requests neither answered nor aborted.
  virtual std::size_t PendingCount() const = 0;

  // The address policy: a parseable http(s) address; plain http only to a loopback host.
  static Status CheckUrl(std::string_view url);
  // The request as a whole: the address policy and headers free of line breaks.
  static Status CheckRequest(const HttpRequest& request);

  // The transport of the run: a CurlHttpTransport until a test sets another; each new World gets a fresh
  // one, and requests of the old World are dropped without callbacks.
  static HttpTransport& Instance();
  static void SetInstance(std::unique_ptr<HttpTransport> transport);
  // Polls the transport of the run if one was made: a run that sends nothing never starts libcurl.
  static void PollCurrent();

 protected:
  // Unique over the whole process, so an id kept past a World's end can never abort a request of the next.
  static HttpRequestId NextRequestId() { return ++lastRequestId_; }

 private:
  static inline HttpRequestId lastRequestId_ = 0;
};

}  // namespace platform
