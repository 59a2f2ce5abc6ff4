#include "platform/Clock.h"

#include "engine/PerWorld.h"
#include "platform/SystemClock.h"

namespace platform {
namespace {

std::unique_ptr<Clock>& Current() {
  static engine::PerWorld<std::unique_ptr<Clock>> clock;
  return *clock;
}


}  // namespace

DateTime Clock::ToUtc(DateTime local) const {
  // The offset belongs to the UTC instant, which is what is being found: guess with the offset at the
  // local reading, then correct once with the offset at the guess.
  DateTime guess = local.AddTicks(-UtcOffsetSeconds(local) * DateTime::kTicksPerSecond);
  return local.AddTicks(-UtcOffsetSeconds(guess) * DateTime::kTicksPerSecond);
}

Clock& Clock::Instance() {
  if (!Current()) Current() = std::make_unique<SystemClock>();
  return *Current();
}

void Clock::SetInstance(std::unique_ptr<Clock> clock) { Current() = std::move(clock); }

}  // namespace platform
