#include "core/touch/TouchRecognizer.h"

#include "core/touch/Drag2D.h"
#include "core/touch/Touch2D.h"
#include "tests/core/touch/TouchFixture.h"

using engine::Vector3;
using tessel::touch::Drag2D;
using tessel::touch::Touch2D;

namespace {

class TouchRecognizerTest : public tessel::test::TouchFixture {
 protected:
  Touch2D* Watch(engine::GameObject* go) {
    auto* touch = go->AddComponent<Touch2D>();
    Record(touch->OnTouchDown(), "down");
    Record(touch->OnTouchUp(), "up");
    return touch;
  }
};

TEST_F(TouchRecognizerTest, SamplingBeginsInTheFirstFrame) {
  Watch(Box("Box", {0, 0, 0}));
  Tap(Screen({0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{Event(1, "down", {0, 0, 0}), Event(2, "up", {0, 0, 0})}));
}

TEST_F(TouchRecognizerTest, ADisabledRecogniserGoesOnAndAnInactiveObjectSeesNothing) {
  engine::GameObject* box = Box("Box", {0, 0, 0});
  Touch2D* touch = Watch(box);
  engine::Vector2 on = Screen({0, 0});
  engine::Vector2 off = Screen({2, 2});
  Wait(1);               // the first frame starts it
  touch->SetEnabled(false);
  Tap(on);               // frames 2, 3: disabled, yet it samples
  box->SetActive(false);
  Tap(on);               // frames 4, 5: unseen
  box->SetActive(true);
  Press(on);             // frame 6: down
  box->SetActive(false);
  Release();             // frame 7: unseen, so the touch stays open across the gap
  box->SetActive(true);
  Press(off);            // frame 8
  Move(on);
  Release();             // frame 10: over the object: the open touch ends here
  EXPECT_EQ(events, (std::vector<std::string>{Event(2, "down", {0, 0, 0}), Event(3, "up", {0, 0, 0}),
                                              Event(6, "down", {0, 0, 0}), Event(10, "up", {0, 0, 0})}));
}

TEST_F(TouchRecognizerTest, OnlyThePrimaryPointerCounts) {
  Watch(Box("Box", {0, 0, 0}));
  auto* drag = Box("Other", {2, 0, 0})->AddComponent<Drag2D>();
  Record(drag->OnDragStart(), "start");
  Record(drag->OnDrag(), "drag");
  Record(drag->OnDragEnd(), "end");
  engine::Vector2 on = Screen({0, 0});
  Press(Screen({-2, -2}), 0);  // frame 1: finger 0, beside both objects
  Press(on, 1);                // frame 2: a second finger on Box
  Release(1);                  // frame 3
  Move(Screen({2, 0}), 0);     // frame 4: finger 0 slides onto Other: no drag starts
  Release(0);                  // frame 5
  Press(Screen({2, 0}), 1);    // frame 6: with no finger down, this one is the primary pointer
  Press(on, 0);                // frame 7: a second finger, ignored by the drag and by Box
  Move(Screen({2, 1}), 1);     // frame 8
  Release(0);                  // frame 9
  Release(1);                  // frame 10
  EXPECT_EQ(events, (std::vector<std::string>{Event(6, "start", {2, 0, 0}), Event(7, "drag", {2, 0, 0}),
                                              Event(8, "drag", {2, 1, 0}), Event(9, "drag", {2, 1, 0}),
                                              Event(10, "end", {2, 1, 0})}));
}

TEST_F(TouchRecognizerTest, TheMouseStandsInForTheFingerWithoutTouches) {
  Watch(Box("Box", {0, 0, 0}));
  input().MousePress(Screen({0.5f, 0}));
  input().MouseMove(Screen({0, 0.25f}));
  input().MouseRelease();
  Wait(3);
  EXPECT_EQ(events, (std::vector<std::string>{Event(1, "down", {0.5f, 0, 0}), Event(3, "up", {0, 0.25f, 0})}));
}

TEST_F(TouchRecognizerTest, ADestroyedRecogniserPublishesNothingMore) {
  engine::GameObject* box = Box("Box", {0, 0, 0});
  Watch(box);
  Press(Screen({0, 0}));
  engine::Destroy(box);
  Wait(1);
  Release();
  Tap(Screen({0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{Event(1, "down", {0, 0, 0})}));
}

}  // namespace
