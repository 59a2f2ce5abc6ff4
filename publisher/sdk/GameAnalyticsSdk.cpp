/*
 * Counts initialisations and records events as text in per-World state. Initialize has to come
 * first, since both event methods return early while the count is zero. An accepted event goes to
 * the list unquoted and, when tracing is on, to the trace with its texts quoted.
 */
#include "publisher/sdk/GameAnalyticsSdk.h"

#include "engine/PerWorld.h"
#include "engine/Trace.h"
#include "platform/JavaValue.h"

#include <fmt/format.h>

namespace tessel::publisher::sdk {
namespace {

struct State {
  int initializeCount = 0;
  std::vector<std::string> events;
};

engine::PerWorld<State> gState;

// Borrows the bridge's rendering of a string value, which supplies the quotes that the trace
// formats below leave out.
std::string Quoted(const std::string& text) { return platform::JavaValue(text).Describe(); }

}  // namespace

void GameAnalyticsSdk::Initialize() { ++gState->initializeCount; }
bool GameAnalyticsSdk::IsInitialized() { return gState->initializeCount > 0; }
int GameAnalyticsSdk::InitializeCount() { return gState->initializeCount; }

void GameAnalyticsSdk::NewDesignEvent(const std::string& eventId) {
  if (!IsInitialized()) return;
  gState->events.push_back("design " + eventId);
  if (engine::Trace::Enabled()) engine::Trace::Emit("analytics", fmt::format("ga design({})", Quoted(eventId)));
}

void GameAnalyticsSdk::NewProgressionEvent(ProgressionStatus status, const std::string& progression1,
                                           const std::string& progression2, const std::string& progression3) {
  if (!IsInitialized()) return;
  int code = static_cast<int>(status);
  // The status is stored as its number: Fail with w1, a and b becomes `progression 3 w1 a b`.
  gState->events.push_back(fmt::format("progression {} {} {} {}", code, progression1, progression2, progression3));
  if (engine::Trace::Enabled()) {
    engine::Trace::Emit("analytics", fmt::format("ga progression({}, {}, {}, {})", code, Quoted(progression1),
                                                 Quoted(progression2), Quoted(progression3)));
  }
}

const std::vector<std::string>& GameAnalyticsSdk::Events() { return gState->events; }

}  // namespace tessel::publisher::sdk
