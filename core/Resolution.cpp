#include "core/Resolution.h"

#include "engine/PerWorld.h"
#include "engine/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

#include <optional>

namespace tessel::utility {
namespace {

engine::PerWorld<std::optional<int>> gWidth, gHeight;

void EnsureTaken() {
  if (!gWidth->has_value()) gWidth = engine::Screen::Width();
  if (!gHeight->has_value()) gHeight = engine::Screen::Height();
}

}  // namespace

int Resolution::DefaultWidth() {
  EnsureTaken();
  return **gWidth;
}

void Resolution::SetDefaultWidth(int width) {
  EnsureTaken();
  gWidth = width;
}

int Resolution::DefaultHeight() {
  EnsureTaken();
  return **gHeight;
}

void Resolution::SetDefaultHeight(int height) {
  EnsureTaken();
  gHeight = height;
}

void Resolution::Awake() {
  gWidth = engine::Screen::Width();
  gHeight = engine::Screen::Height();
  engine::QualitySettings::SetVSyncCount(0);
  engine::Time::SetTargetFrameRate(FrateRate);
}

TESSEL_REGISTER(Resolution, {})

}  // namespace tessel::utility
