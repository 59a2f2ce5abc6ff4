/*
 * Keeps the started configuration and the tracked tokens in one per-World record. Start fills in
 * the configuration, and its presence is what lets later events and attribution changes through.
 * Events are stored under their raw token; only the trace line swaps in a name or a masked form.
 */
#include "publisher/sdk/AdjustSdk.h"

#include "engine/PerWorld.h"
#include "engine/Trace.h"
#include "publisher/PelagoSdkConfig.h"

#include <fmt/format.h>

namespace tessel::publisher::sdk {
namespace {

struct State {
  std::optional<AdjustSdk::Config> config;
  std::vector<std::string> events;
};

engine::PerWorld<State> gState;

}  // namespace

void AdjustSdk::Start(Config config) {
  bool production = config.environment == Environment::Production;
  // A repeated Start replaces the configuration but keeps the events recorded so far.
  gState->config = std::move(config);
  if (engine::Trace::Enabled()) {
    engine::Trace::Emit("analytics", fmt::format("adjust start({})", production ? "production" : "sandbox"));
  }
}

bool AdjustSdk::IsStarted() { return gState->config.has_value(); }

const AdjustSdk::Config* AdjustSdk::StartedConfig() { return gState->config ? &*gState->config : nullptr; }

void AdjustSdk::TrackEvent(const std::string& eventToken) {
  if (!IsStarted() || eventToken.empty()) return;
  gState->events.push_back(eventToken);
  if (!engine::Trace::Enabled()) return;
  std::string_view name = PelagoSdkConfig::EventTokenName(eventToken);
  std::string shown = !name.empty() ? std::string(name) : PelagoSdkConfig::Mask(eventToken);
  engine::Trace::Emit("analytics", fmt::format("adjust event(\"{}\")", shown));
}

const std::vector<std::string>& AdjustSdk::Events() { return gState->events; }

void AdjustSdk::AnnounceAttribution(const Attribution& attribution) {
  // The delegate is optional, and calling an empty std::function would throw
  // std::bad_function_call.
  if (gState->config && gState->config->attributionChanged) gState->config->attributionChanged(attribution);
}

}  // namespace tessel::publisher::sdk
