#include "engine/render/Screen.h"

#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/PerWorld.h"

#include <cstdio>

namespace engine {
namespace {

struct ScreenState {
  bool loaded = false;
  int width = 1080, height = 1920;
  int nativeWidth = 1080, nativeHeight = 1920;
  float dpi = 420;
  bool safeAreaSet = false;
  Rect safeArea;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
};

PerWorld<ScreenState> gScreenSlot;

const struct Defaults {
  Defaults() {
    RegisterAtStartup([] {
      Config::Declare({std::string(Screen::kWidthKey), "1080", ConfigType::Int, 1, 16384, "px", "screen width"});
      Config::Declare({std::string(Screen::kHeightKey), "1920", ConfigType::Int, 1, 16384, "px", "screen height"});
      Config::Declare({std::string(Screen::kDpiKey), "420", ConfigType::Float, 1, 4000, "dots/inch", "screen density"});
      Config::Declare({std::string(Screen::kOrientationKey), "Portrait", ConfigType::String, 0, 0, "",
                       "Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight or AutoRotation"});
      Config::Declare({std::string(Screen::kSafeAreaKey), "", ConfigType::String, 0, 0, "px",
                       "safe area as x,y,width,height; the whole screen when empty"});
    });
  }
} kDefaults;

ScreenOrientation ParseOrientation(const std::string& text) {
  if (text == "PortraitUpsideDown") return ScreenOrientation::PortraitUpsideDown;
  if (text == "LandscapeLeft" || text == "Landscape") return ScreenOrientation::LandscapeLeft;
  if (text == "LandscapeRight") return ScreenOrientation::LandscapeRight;
  if (text == "AutoRotation") return ScreenOrientation::AutoRotation;
  if (text != "Portrait") Log::Warningf("{} '{}' is not an orientation; using Portrait", Screen::kOrientationKey, text);
  return ScreenOrientation::Portrait;
}

ScreenState& State() {
  ScreenState& gScreen = *gScreenSlot;
  if (!gScreen.loaded) {
    gScreen.loaded = true;
    gScreen.width = static_cast<int>(Config::GetInt(Screen::kWidthKey, 1080));
    gScreen.height = static_cast<int>(Config::GetInt(Screen::kHeightKey, 1920));
    gScreen.nativeWidth = gScreen.width;
    gScreen.nativeHeight = gScreen.height;
    gScreen.dpi = static_cast<float>(Config::GetNumber(Screen::kDpiKey, 420));
    gScreen.orientation = ParseOrientation(Config::GetString(Screen::kOrientationKey, "Portrait"));
    std::string area = Config::GetString(Screen::kSafeAreaKey);
    if (!area.empty()) {
      Rect r;
      if (std::sscanf(area.c_str(), "%f,%f,%f,%f", &r.x, &r.y, &r.width, &r.height) == 4) {
        gScreen.safeArea = r;
        gScreen.safeAreaSet = true;
      } else {
        Log::Warningf("{} '{}' is not x,y,width,height; using the whole screen", Screen::kSafeAreaKey, area);
      }
    }
  }
  return gScreen;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }

Rect Screen::SafeArea() {
  const ScreenState& s = State();
  if (s.safeAreaSet) return s.safeArea;
  return Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

ScreenOrientation Screen::Orientation() { return State().orientation; }
int Screen::NativeWidth() { return State().nativeWidth; }
int Screen::NativeHeight() { return State().nativeHeight; }

void Screen::SetResolution(int width, int height) {
  ScreenState& s = State();
  s.width = width > 0 ? width : 1;
  s.height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

void Screen::SetSafeArea(Rect area) {
  ScreenState& s = State();
  s.safeArea = area;
  s.safeAreaSet = true;
}

void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

}  // namespace engine
