#include "core/net/TimerUnit.h"

#include "core/net/TimeManager.h"
#include "engine/Time.h"
#include "platform/Clock.h"

namespace tessel::app::network {
namespace {

struct Reading {
  platform::DateTime nowDateTime;
  float nowTime;
};

Reading ReadClock() {
  if (const TimeManager* clock = TimeManager::Instance()) return {clock->NowDateTime(), clock->NowTime()};
  return {platform::Clock::Instance().Now(), engine::Time::RealtimeSinceStartup()};
}

}  // namespace

std::int64_t TimerUnit::Save() const {
  Reading now = ReadClock();
  return now.nowDateTime.AddSeconds(-static_cast<double>(now.nowTime - timer_)).Ticks();
}

void TimerUnit::Load(std::int64_t ticks) {
  Reading now = ReadClock();
  double ago = now.nowDateTime.SecondsSince(platform::DateTime::FromTicks(ticks));
  timer_ = static_cast<float>(static_cast<double>(now.nowTime) - ago);
}

}  // namespace tessel::app::network
