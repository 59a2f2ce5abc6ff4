#include "engine/Time.h"

#include "engine/World.h"

namespace engine::Time {

// The one way to the World's clock outside the World (a friend of it).
struct Access {
  static auto& Clock() { return World::Current().GetTime(); }
};

namespace {
auto& T() { return Access::Clock(); }
}  // namespace

float DeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float TimeScale() { return T().timeScale; }
void SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time() { return static_cast<float>(TimeAsDouble()); }
double TimeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float UnscaledTime() { return static_cast<float>(T().unscaledTime); }
double UnscaledTimeAsDouble() { return T().unscaledTime; }
float RealtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
int FrameCount() { return T().frameCount; }
float FixedDeltaTime() { return T().fixedDeltaTime; }
void SetFixedDeltaTime(float seconds) {
  if (seconds > 0) T().fixedDeltaTime = seconds;
}
float FixedTime() { return static_cast<float>(T().fixedTime); }
float MaximumDeltaTime() { return T().maximumDeltaTime; }
void SetMaximumDeltaTime(float seconds) {
  if (seconds > 0) T().maximumDeltaTime = seconds;
}
bool InFixedTimeStep() { return T().inFixedStep; }
int TargetFrameRate() { return T().targetFrameRate; }
void SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace engine::Time
