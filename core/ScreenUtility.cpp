#include "core/ScreenUtility.h"

#include "core/native/Plugins.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"

#include <cmath>
#include <limits>

namespace tessel::utility {
namespace {

struct State {
  bool initialised = false;
  std::optional<float> density;
  std::optional<float> screenScale;
  float marginHeader = 0;
  float marginFooter = 0;
};

State& S() {
  static engine::PerWorld<State> state;
  return *state;
}

// The class's first use fetches the density and sets the margins.
void EnsureInit() {
  State& s = S();
  if (s.initialised) return;
  s.initialised = true;
  float density = ScreenUtility::GetDensity();
  s.marginHeader = density * 44;
  s.marginFooter = density * 34;
}

float Width() { return static_cast<float>(engine::Screen::Width()); }
float Height() { return static_cast<float>(engine::Screen::Height()); }

}  // namespace

int ScreenUtility::ToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

bool ScreenUtility::IsVerticallyLong() {
  EnsureInit();
  return Width() / Height() <= 0.5f;
}

bool ScreenUtility::IsIphone4() {
  EnsureInit();
  return engine::Screen::Width() == 640 && engine::Screen::Height() == 960;
}

bool ScreenUtility::IsIphone5() {
  EnsureInit();
  return engine::Screen::Width() == 640 && engine::Screen::Height() == 1136;
}

float ScreenUtility::GetDensity() {
  EnsureInit();
  State& s = S();
  if (!s.density) s.density = Plugins::GetDensity();
  return *s.density;
}

float ScreenUtility::GetScreenScale() {
  EnsureInit();
  State& s = S();
  if (!s.screenScale) s.screenScale = Plugins::GetScreenScale();
  return *s.screenScale;
}

int ScreenUtility::ScalingWidth(int w) {
  EnsureInit();
  return ToInt(Width() / 1080.0f * static_cast<float>(w));
}

int ScreenUtility::ScalingWidth2(int w) {
  EnsureInit();
  return ToInt(1080.0f / Width() * static_cast<float>(w));
}

int ScreenUtility::ScalingHeight(int h) {
  EnsureInit();
  return ToInt(Height() / 1920.0f * static_cast<float>(h));
}

int ScreenUtility::GetNativeWidth() { return ToInt(Width() / GetDensity()); }

int ScreenUtility::GetNativeHeight() { return ToInt(Height() / GetDensity()); }

float ScreenUtility::ScalingAspect() {
  EnsureInit();
  return (Width() / Height()) / 0.5625f;
}

float ScreenUtility::ScalingAspect2() {
  EnsureInit();
  return 0.5625f / (Width() / Height());
}

float ScreenUtility::SafeAreaMarginHeader() {
  EnsureInit();
  return S().marginHeader;
}

float ScreenUtility::SafeAreaMarginFooter() {
  EnsureInit();
  return S().marginFooter;
}

}  // namespace tessel::utility
