#include "core/touch/DoubleTouch2D.h"

#include "tests/core/touch/TouchFixture.h"

using tessel::touch::DoubleTouch2D;
using tessel::touch::IObservableDoubleTouchDown;
using tessel::touch::IObservableDoubleTouchUp;

namespace {

class DoubleTouch2DTest : public tessel::test::TouchFixture {
 protected:
  void SetUp() override {
    engine::GameObject* box = Box("Box", {0, 0, 0});
    box->AddComponent<DoubleTouch2D>();
    Record(box->GetComponentInChildren<IObservableDoubleTouchDown>()->OnDoubleTouchDown(), "down");
    Record(box->GetComponentInChildren<IObservableDoubleTouchUp>()->OnDoubleTouchUp(), "up");
    Wait(99);  // a quiet second
  }
  engine::Vector2 on = Screen({0.25f, 0});
  engine::Vector2 off = Screen({2, 0});
};

TEST_F(DoubleTouch2DTest, ADoubleTapOnTheObjectGivesADoublePressAndADoubleRelease) {
  Tap(on);  // frames 100, 101
  Wait(9);
  Tap(on);  // frames 111, 112
  EXPECT_EQ(events, (std::vector<std::string>{Event(111, "down", {0.25f, 0, 0}), Event(112, "up", {0.25f, 0, 0})}));
}

TEST_F(DoubleTouch2DTest, TapsElsewhereNeitherCountNorResetTheIntervals) {
  Tap(on);   // frames 100, 101
  Tap(off);  // frames 102, 103
  Wait(10);
  Tap(off);  // frames 114, 115
  Tap(on);   // frames 116, 117: 0.16 s after the last tap on the object
  EXPECT_EQ(events, (std::vector<std::string>{Event(116, "down", {0.25f, 0, 0}), Event(117, "up", {0.25f, 0, 0})}));
}

TEST_F(DoubleTouch2DTest, ADoubleReleaseWithoutADoublePressOnTheObjectGivesNothing) {
  Press(off);  // frame 100: not on the object, so no press counts
  Move(on);
  Release();   // frame 102: the first release on the object
  Wait(5);
  Tap(on);     // frames 108, 109: a double release, but only one press on the object
  EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
}

}  // namespace
