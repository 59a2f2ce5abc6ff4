// Where the clear and hint popups ask for the native ad: the screen rectangle of their frame, measured
// from the top-left corner of the screen, on a phone and inset on an iPad.

#include "stage/presenter/PopupSteps.h"

#include "engine/Config.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/Application.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace tessel::test {
namespace {

using app::action::presenter::NativeRect;
using app::action::presenter::NativeRectOf;

TEST(NativeAdRect, TheFrameMapsToScreenPixelsFromTheTopAndIsInsetOnAnIpad) {
  // A 1080 x 1920 screen seen by an orthographic camera of size 5 at the origin: 192 pixels a unit,
  // the world origin at the screen's centre. The frame is 1 x 0.5 scaled by 2, centred at (1, 2): its
  // top-left corner is (0, 2.5), its bottom-right (2, 1.5).
  struct Case {
    const char* model;
    NativeRect expected;
  };
  const Case kCases[] = {
      {"Android Phone", {540, 480, 384, 192}},
      // Inset by 27 % of the size: x by half of it, y by 1.1 times it.
      {"iPad7,5", {540 + 0.5f * 0.27f * 384, 480 + 1.1f * 0.27f * 192, 0.73f * 384, 0.73f * 192}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.model);
    engine::World world;
    engine::Screen::SetResolution(1080, 1920);
    engine::Config::Set(platform::Application::kDeviceModelKey, c.model);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->transform()->SetPosition({0, 0, -10});
    engine::RectTransform* frame = engine::RectTransform::CreateObject("NativeBounds");
    frame->SetSizeDelta({1, 0.5f});
    frame->SetLocalScale({2, 2, 1});
    frame->SetPosition({1, 2, 0});

    const NativeRect r = NativeRectOf(*frame, *camera, 0.27f, 1.1f);
    EXPECT_NEAR(r.x, c.expected.x, 1e-2);
    EXPECT_NEAR(r.y, c.expected.y, 1e-2);
    EXPECT_NEAR(r.width, c.expected.width, 1e-2);
    EXPECT_NEAR(r.height, c.expected.height, 1e-2);
  }
  engine::Config::Unset(platform::Application::kDeviceModelKey);
}

}  // namespace
}  // namespace tessel::test
