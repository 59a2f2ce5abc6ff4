#pragma once
// LoopbackGameServer: a game server for tests on 127.0.0.1 (any free port), on a thread of its own inside the
// test process. It speaks every request mode at "/api/" (POST forms and GET queries), answers each with a
// canned reply for its mode or with the next scripted reply queued, and records every request with its
// fields in arrival order. Scripted replies cover what a real server or network can do: maintenance,
// errors, suspended and banned users, malformed bodies, HTTP error statuses, bad or missing "Date" headers,
// replies held until the test releases them, and connections dropped mid-reply.

#include "platform/Url.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::test {

class LoopbackGameServer {
 public:
  // The date every canned reply carries unless a scripted one says otherwise.
  static constexpr std::string_view kDate = "Tue, 05 Mar 2024 01:02:03 GMT";

  struct Request {
    std::string method;       // "GET" or "POST"
    std::string target;       // path and query as sent
    std::string contentType;  // of a POST
    std::string body;         // raw POST body
    // Decoded name-value pairs in arrival order: the query's for a GET, the form's for a POST.
    platform::HttpFields fields;
    // The value of the first field of that name; empty when there is none.
    std::string Field(std::string_view name) const;
    std::string Mode() const { return Field("mode"); }
  };

  struct Reply {
    int status = 200;
    std::string body;
    // The "Date" header; none leaves it out.
    std::optional<std::string> date = std::string(kDate);
    // Held until Release(): a server too slow for the client's time-out.
    bool hold = false;
    // Promises the body's length, then drops the connection before sending it.
    bool drop = false;
  };

  // Starts listening on `port` of 127.0.0.1 (0: any free port); the server is ready when the constructor
  // returns. Port() is -1 when the port could not be bound.
  explicit LoopbackGameServer(int port = 0);
  // Releases held replies and stops the server.
  ~LoopbackGameServer();
  LoopbackGameServer(const LoopbackGameServer&) = delete;
  LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

  int Port() const;
  // "http://127.0.0.1:<port>/": the game's base address for this server.
  std::string BaseUrl() const;
  // A base address on which nothing listens: connections to it are refused.
  static std::string RefusingBaseUrl();

  // The canned reply of a mode: status "ok", user 123, and the mode's records.
  static std::string CannedBody(std::string_view mode);
  // Answers the next request that finds no earlier scripted reply.
  void Enqueue(Reply reply);
  // The same body as a 200 reply with the usual date.
  void EnqueueBody(std::string body);

  // Every request so far, in arrival order.
  std::vector<Request> Requests() const;
  // Requests fully answered (held ones count once released).
  int Answered() const;
  // Waits, up to `limit`, until `count` requests have been answered; true when they have.
  bool WaitAnswered(int count, std::chrono::milliseconds limit) const;
  // Requests that wait in a held reply now.
  int Holding() const;
  // Lets held replies go.
  void Release();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace tessel::test
