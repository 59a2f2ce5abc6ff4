#include "core/ScreenUtility.h"
#include "engine/Engine.h"

#include "core/AnchorFooter.h"
#include "core/CanvasAspectSetter.h"
#include "core/Resolution.h"
#include "core/SafeAreaSetter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "platform/RecordingNativeBridge.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace engine;
using tessel::utility::Resolution;
using tessel::utility::ScreenUtility;
using tessel::utility::adjuster::AnchorFooter;
using tessel::utility::adjuster::CanvasAspectSetter;
using tessel::utility::adjuster::SafeAreaSetter;

namespace {

// A world on a screen of the given size whose plug-in answers `density`; counts the density calls.
class Device {
 public:
  Device(int width, int height, float density = 3.0f) {
    Screen::SetResolution(width, height);
    auto bridge = std::make_unique<platform::RecordingNativeBridge>();
    recorder = bridge.get();
    recorder->SetResult("com.app.tesselbridge.utility", "GetDpi", density);
    platform::NativeBridge::SetInstance(std::move(bridge));
  }
  std::size_t DensityCalls() const { return recorder->Calls().size(); }

  World world;
  platform::RecordingNativeBridge* recorder = nullptr;
};

// An inactive panel of the reference size at local y `localY`, or at anchored y `anchoredY` when given.
RectTransform* Panel(float localY, std::optional<float> anchoredY = {}) {
  GameObject* go = GameObject::Create("Panel");
  go->SetActive(false);
  auto* rect = go->AddComponent<RectTransform>();
  rect->SetSizeDelta({1080, 1920});
  rect->SetLocalPosition({0, localY, 0});
  if (anchoredY) rect->SetAnchoredPosition({0, *anchoredY});
  return rect;
}

TEST(ScreenUtility, ScreenTestsAndConversionsTruncate) {
  struct Case {
    int w, h;
    bool tall, iphone4, iphone5;
    int scalingWidth100, scalingWidth2of100, scalingHeight170, nativeW, nativeH;
  };
  const Case cases[] = {
      {1080, 2160, true, false, false, 100, 100, 191, 360, 720},
      {1080, 2159, false, false, false, 100, 100, 191, 360, 719},
      {1440, 3200, true, false, false, 133, 75, 283, 480, 1066},
      {720, 1280, false, false, false, 66, 150, 113, 240, 426},
      {640, 960, false, true, false, 59, 168, 85, 213, 320},
      {640, 1136, false, false, true, 59, 168, 100, 213, 378},
  };
  for (const Case& c : cases) {
    Device device(c.w, c.h);
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    EXPECT_EQ(ScreenUtility::IsVerticallyLong(), c.tall);
    EXPECT_EQ(ScreenUtility::IsIphone4(), c.iphone4);
    EXPECT_EQ(ScreenUtility::IsIphone5(), c.iphone5);
    EXPECT_EQ(ScreenUtility::ScalingWidth(100), c.scalingWidth100);
    EXPECT_EQ(ScreenUtility::ScalingWidth2(100), c.scalingWidth2of100);
    EXPECT_EQ(ScreenUtility::ScalingHeight(170), c.scalingHeight170);
    EXPECT_EQ(ScreenUtility::GetNativeWidth(), c.nativeW);
    EXPECT_EQ(ScreenUtility::GetNativeHeight(), c.nativeH);
  }
}

TEST(ScreenUtility, DensityIsFetchedOnceAtFirstUseAndGivesTheMargins) {
  Device device(1080, 2160, 3.0f);
  EXPECT_EQ(device.DensityCalls(), 0u);
  EXPECT_TRUE(ScreenUtility::IsVerticallyLong());  // any first use fetches it
  EXPECT_EQ(device.DensityCalls(), 1u);
  EXPECT_EQ(ScreenUtility::SafeAreaMarginHeader(), 132.0f);
  EXPECT_EQ(ScreenUtility::SafeAreaMarginFooter(), 102.0f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ScreenUtility::GetDensity(), 3.0f);
  EXPECT_EQ(device.DensityCalls(), 1u);
  EXPECT_EQ(ScreenUtility::GetScreenScale(), 3.0f);  // its own first call
  EXPECT_EQ(ScreenUtility::GetScreenScale(), 3.0f);
  EXPECT_EQ(device.DensityCalls(), 2u);
  EXPECT_FLOAT_EQ(ScreenUtility::ScalingAspect(), 0.5f / 0.5625f);
  EXPECT_FLOAT_EQ(ScreenUtility::ScalingAspect2(), 0.5625f / 0.5f);
}

TEST(ScreenUtility, ZeroDensityOrScreenGivesNoUndefinedConversion) {
  Device device(1080, 1920, 0.0f);
  EXPECT_EQ(ScreenUtility::GetNativeWidth(), std::numeric_limits<int>::max());  // 1080 / 0
  EXPECT_EQ(ScreenUtility::ToInt(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(ScreenUtility::ToInt(-1e20), std::numeric_limits<int>::min());
  EXPECT_EQ(ScreenUtility::ToInt(-2.7), -2);
}

TEST(SafeAreaSetter, ShrinksOrMovesPanelsOnTallScreensAndAlwaysRemovesItself) {
  struct Case {
    const char* name;
    int w, h;
    bool scaling;
    float localY;
    float height, moved;  // the panel's height after waking and how far its anchored y moved
  };
  const Case cases[] = {
      {"tall, scaling", 1080, 2160, true, 0, 1920 - 234, -30},
      {"tall, top panel", 1080, 2160, false, 300, 1920, -132},
      {"tall, bottom panel", 1080, 2160, false, -300, 1920, 102},
      {"tall, centred panel", 1080, 2160, false, 0, 1920, 0},
      {"not tall", 1080, 1920, true, 300, 1920, 0},
      {"not tall, top panel", 1080, 1920, false, 300, 1920, 0},
  };
  for (const Case& c : cases) {
    Device device(c.w, c.h, 3.0f);
    RectTransform* panel = Panel(c.localY);
    auto* setter = panel->gameObject()->AddComponent<SafeAreaSetter>();
    setter->_IsScaling = c.scaling;
    Ref<SafeAreaSetter> ref = setter;
    const float before = panel->AnchoredPosition().y;
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->SizeDelta().y, c.height) << c.name;
    EXPECT_EQ(panel->AnchoredPosition().y - before, c.moved) << c.name;
    device.world.Step();
    EXPECT_FALSE(ref) << c.name;
    device.world.StepFrames(3);
    EXPECT_EQ(panel->SizeDelta().y, c.height) << c.name << ": acts once";
  }
}

TEST(AnchorFooter, PlacesTheFooterByDensityAndSafeArea) {
  struct Case {
    int w, h;
    float expected;  // anchored y after the first frame
  };
  const Case cases[] = {
      {640, 960, 77},                        // left alone
      {1080, 2160, 3 * 250 * 1.0f + 102},    // tall: density x offset x 1080/width + footer margin
      {1080, 1920, 3 * 250 * 1.0f},          // density x offset x 1920/height
      {720, 1280, 3 * 250 * 1.5f},
  };
  for (const Case& c : cases) {
    Device device(c.w, c.h, 3.0f);
    RectTransform* panel = Panel(0, 77);
    panel->gameObject()->AddComponent<AnchorFooter>();
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->AnchoredPosition().y, 77) << "waits for its first frame";
    device.world.Step();
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, c.expected) << c.w << "x" << c.h;
  }
}

// Screens other than 1080 wide at fractional densities: the margins are truncated before they are
// converted, and each adjuster converts in its own direction (pixels to reference units for the safe area,
// reference units to pixels for the footer's margin).
TEST(SafeAreaSetter, ConvertsTruncatedMarginsToReferenceUnitsOnScreensOfAnyWidth) {
  struct Case {
    const char* name;
    int w, h;
    float density;
    bool scaling;
    float localY;
    float height, moved;
  };
  const Case cases[] = {
      // 720 wide, density 2.625: margins 115.5 and 89.25 px -> 115 and 89 -> x1.5 -> 172 and 133 units.
      {"720, scaling", 720, 1600, 2.625f, true, 0, 1920 - 305, 133 - 172},
      {"720, top", 720, 1600, 2.625f, false, 300, 1920, -172},
      {"720, bottom", 720, 1600, 2.625f, false, -300, 1920, 133},
      // 1440 wide, density 2.75: margins 121 and 93.5 px -> 121 and 93 -> x0.75 -> 90 and 69 units.
      {"1440, scaling", 1440, 3200, 2.75f, true, 0, 1920 - 159, 69 - 90},
      {"1440, bottom", 1440, 3200, 2.75f, false, -300, 1920, 69},
  };
  for (const Case& c : cases) {
    Device device(c.w, c.h, c.density);
    RectTransform* panel = Panel(c.localY);
    panel->gameObject()->AddComponent<SafeAreaSetter>()->_IsScaling = c.scaling;
    const float before = panel->AnchoredPosition().y;
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->SizeDelta().y, c.height) << c.name;
    EXPECT_EQ(panel->AnchoredPosition().y - before, c.moved) << c.name;
  }
}

TEST(AnchorFooter, ConvertsTheTruncatedFooterMarginToPixelsOnScreensOfAnyWidth) {
  struct Case {
    int w, h;
    float density;
    float expected;
  };
  const Case cases[] = {
      // Tall: 2.75 x 250 x 1080/1440 + (int)(1440/1080 x (int)93.5) = 515.625 + 124.
      {1440, 3200, 2.75f, 515.625f + 124},
      // Tall: 2.625 x 250 x 1080/720 + (int)(720/1080 x (int)89.25) = 984.375 + 59.
      {720, 1600, 2.625f, 984.375f + 59},
      // Not tall: 2.75 x 250 x 1920/2400.
      {1440, 2400, 2.75f, 550},
  };
  for (const Case& c : cases) {
    Device device(c.w, c.h, c.density);
    GameObject::Create("Resolution")->AddComponent<Resolution>();
    RectTransform* panel = Panel(0, 77);
    panel->gameObject()->AddComponent<AnchorFooter>();
    panel->gameObject()->SetActive(true);
    device.world.Step();
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, c.expected) << c.w << "x" << c.h;
  }
}

TEST(CanvasAspectSetter, MatchesWidthOnTallScreensThenGoes) {
  for (int height : {2160, 1920}) {
    Device device(1080, height);
    GameObject* go = GameObject::Create("Canvas");
    go->SetActive(false);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(1);
    Ref<CanvasAspectSetter> setter = go->AddComponent<CanvasAspectSetter>();
    go->SetActive(true);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), height == 2160 ? 0 : 1);
    device.world.Step();
    EXPECT_FALSE(setter);
  }
}

TEST(Resolution, TakesTheScreenSizeAndFixesTheFrameRate) {
  Device device(1080, 1920);
  EXPECT_EQ(Resolution::DefaultWidth(), 1080);  // the class's first use
  Screen::SetResolution(720, 1280);
  EXPECT_EQ(Resolution::DefaultWidth(), 1080);
  GameObject::Create("Resolution")->AddComponent<Resolution>();
  EXPECT_EQ(Resolution::DefaultWidth(), 720);
  EXPECT_EQ(Resolution::DefaultHeight(), 1280);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_EQ(QualitySettings::VSyncCount(), 0);
}

}  // namespace
