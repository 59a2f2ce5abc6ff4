/*
 * Runs an HTTP server on a thread of its own and answers "/api/" from a queue of scripted replies,
 * or with a canned body picked by the request's mode when the queue is empty. The handlers and the
 * test's calls share one State: its mutex guards the queue, the recorded requests and the
 * counters, and its condition variable wakes held handlers as well as a test in WaitAnswered. A
 * request is recorded first, then given its reply, then perhaps held, and counted as answered only
 * when the server's logger runs. A scripted reply must therefore be queued before the request
 * meant to get it arrives.
 */
#include "tests/support/core/LoopbackGameServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace tessel::test {
namespace {

using namespace std::chrono_literals;

// Gives -1 for a character that is no hex digit, which is how Decode tells an escape from a plain
// '%'.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// application/x-www-form-urlencoded decoding: %XX in either case, '+' as a space.
std::string Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, the character '/'.
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      // A '%' without two hex digits behind it also lands here and is kept, so "50%" stays "50%".
      out += c;
    }
  }
  return out;
}

// Splits at '&' and '=' before decoding, so an escaped "%26" or "%3D" stays part of its value.
// Empty pairs are skipped and a name without '=' gets an empty value: "a=1&&b" gives ("a", "1")
// and ("b", "").
platform::HttpFields DecodeFields(std::string_view text) {
  platform::HttpFields fields;
  while (!text.empty()) {
    std::size_t amp = text.find('&');
    std::string_view pair = text.substr(0, amp);
    std::size_t eq = pair.find('=');
    if (!pair.empty()) {
      fields.emplace_back(Decode(pair.substr(0, eq)),
                          eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1)));
    }
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return fields;
}

// These are fragments, not whole JSON documents: records begin with a comma because CannedBody
// puts them right after the user object. The transparent comparator lets find() take a
// string_view.
const std::map<std::string, std::string, std::less<>>& CannedRecords() {
  static const std::map<std::string, std::string, std::less<>> records = {
      {"post_login", ""},
      {"post_cancel_present", ""},
      {"post_tickets",
       R"(,"tickets":[{"id":1,"kind":1,"count":5},{"id":2,"kind":2,"count":1},{"id":3,"kind":3,"count":0}])"},
      {"post_fetch_capsules",
       R"(,"capsules":[{"id":10,"code":"blank","name":""},{"id":11,"code":"goods_0005","name":"x"}],)"
       R"("tickets":[{"id":1,"kind":1,"count":2},{"id":2,"kind":2,"count":0},{"id":3,"kind":3,"count":1}])"},
      {"get_presents",
       R"(,"presents":[{"id":1,"code":"voiceimage_01","name":"x","sort":1,"got_it":true,"empty":false}])"},
      {"get_number_of_medals", R"(,"medals":{"user_id":123,"number":4})"},
      {"post_loginbonus_count", R"(,"login_counts":{"cnt":3})"},
      {"get_loginbonus_lists",
       R"(,"present_lists":[{"id":1,"name":"x","code":"goods_1","quantity":1,"number":1}])"},
      {"get_version_checks", R"(,"results":{"versions":1,"actions":0,"urls":"","messages":""})"},
      {"get_campaign",
       R"(,"campaign":{"campaign_id":1,"console_type":0,"message":"m","console_name":"c"},)"
       R"("exchange_console":{"count":2})"},
  };
  return records;
}

}  // namespace

// The handler, the logger and the server thread all keep a reference to this object, so it must
// stay at one address until the thread is joined.
struct LoopbackGameServer::State {
  httplib::Server server;
  std::thread thread;
  int port = -1;

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::deque<Reply> scripted;
  std::vector<Request> requests;
  int answered = 0;
  int holding = 0;
  // Never goes back to false: after one Release(), replies queued later with `hold` set pass
  // without waiting.
  bool released = false;

  // May run for several connections at once. Recording the request and taking its reply happen
  // under one lock, so the order in Requests() is also the order in which scripted replies were
  // handed out.
  void Handle(const httplib::Request& req, httplib::Response& res) {
    Request seen;
    seen.method = req.method;
    seen.target = req.target;
    seen.contentType = req.get_header_value("Content-Type");
    seen.body = req.body;
    if (req.method == "POST") {
      seen.fields = DecodeFields(req.body);
    } else if (std::size_t q = req.target.find('?'); q != std::string::npos) {
      seen.fields = DecodeFields(std::string_view(req.target).substr(q + 1));
    }
    Reply reply;
    {
      std::unique_lock lock(mutex);
      requests.push_back(seen);
      if (!scripted.empty()) {
        reply = std::move(scripted.front());
        scripted.pop_front();
      } else {
        reply.body = CannedBody(seen.Mode());
      }
      // The wait gives up the mutex, so meanwhile other requests are served and the test can call
      // Holding() or Release().
      if (reply.hold) {
        ++holding;
        changed.notify_all();
        // Bounded, so that a test that forgets to release cannot hang the program.
        changed.wait_for(lock, 10s, [this] { return released; });
        --holding;
      }
    }
    res.status = reply.status;
    if (reply.date) res.set_header("Date", *reply.date);
    if (reply.drop) {
      // The announced length is 16 bytes more than the body, so it is above zero even for an empty
      // body. The provider fails on its first call, before a single body byte is written.
      res.set_content_provider(
          reply.body.size() + 16, "application/json",
          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else {
      res.set_content(reply.body, "application/json");
    }
  }

  // Runs once the reply is written out, so a client polled after it finds the whole reply there.
  void Written() {
    std::lock_guard lock(mutex);
    ++answered;
    changed.notify_all();
  }
};

std::string LoopbackGameServer::Request::Field(std::string_view name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return {};
}

LoopbackGameServer::LoopbackGameServer(int port) : state_(std::make_unique<State>()) {
  State& s = *state_;
  auto handler = [&s](const httplib::Request& req, httplib::Response& res) { s.Handle(req, res); };
  s.server.Get("/api/", handler);
  s.server.Post("/api/", handler);
  // One request per connection, so that stopping never waits on an idle kept-alive connection.
  s.server.set_keep_alive_max_count(1);
  s.server.set_logger([&s](const httplib::Request&, const httplib::Response&) { s.Written(); });
  // The port is bound here on the caller's thread, before the server thread exists, so Port() is
  // settled when the constructor returns.
  if (port == 0) {
    s.port = s.server.bind_to_any_port("127.0.0.1");
  } else {
    s.port = s.server.bind_to_port("127.0.0.1", port) ? port : -1;
  }
  // After a failed bind no thread is started, which is why the destructor asks joinable() first.
  if (s.port < 0) return;
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
  // A stop() that comes before the accept loop runs is lost, and join() would then wait forever.
  while (!s.server.is_running()) std::this_thread::yield();
}

// Release() has to come first: a handler still waiting in a held reply would otherwise keep join()
// waiting until its ten seconds are over.
LoopbackGameServer::~LoopbackGameServer() {
  Release();
  state_->server.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

int LoopbackGameServer::Port() const { return state_->port; }

std::string LoopbackGameServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(Port()) + "/"; }

std::string LoopbackGameServer::RefusingBaseUrl() {
  // Bind a port and close it again: nothing listens there afterwards.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname() then reads back the choice, in
  // network byte order.
  addr.sin_port = 0;
  socklen_t len = sizeof(addr);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  int port = ntohs(addr.sin_port);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// An unknown mode gets just the status and the user. For "post_loginbonus_count" the fragment is
// added before the last brace: {"status":"ok","user":{...},"login_counts":{"cnt":3}}.
std::string LoopbackGameServer::CannedBody(std::string_view mode) {
  auto it = CannedRecords().find(mode);
  std::string extra = it == CannedRecords().end() ? std::string() : it->second;
  return R"({"status":"ok","user":{"id":123,"status":"active"})" + extra + "}";
}

void LoopbackGameServer::Enqueue(Reply reply) {
  std::lock_guard lock(state_->mutex);
  state_->scripted.push_back(std::move(reply));
}

void LoopbackGameServer::EnqueueBody(std::string body) {
  Reply reply;
  reply.body = std::move(body);
  Enqueue(std::move(reply));
}

// Returns a copy made under the lock, so the test can walk through it while new requests arrive.
std::vector<LoopbackGameServer::Request> LoopbackGameServer::Requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

int LoopbackGameServer::Answered() const {
  std::lock_guard lock(state_->mutex);
  return state_->answered;
}

// `count` is a total since the server was made, not since this call: after two answers, waiting
// for one more takes a count of 3.
bool LoopbackGameServer::WaitAnswered(int count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, limit, [&] { return state_->answered >= count; });
}

int LoopbackGameServer::Holding() const {
  std::lock_guard lock(state_->mutex);
  return state_->holding;
}

void LoopbackGameServer::Release() {
  std::lock_guard lock(state_->mutex);
  state_->released = true;
  state_->changed.notify_all();
}

}  // namespace tessel::test
