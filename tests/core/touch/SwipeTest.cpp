#include "core/touch/Swipe.h"

#include "tests/core/touch/TouchFixture.h"

using tessel::touch::IObservableSwipeDown;
using tessel::touch::IObservableSwipeLeft;
using tessel::touch::IObservableSwipeRight;
using tessel::touch::IObservableSwipeUp;
using tessel::touch::IObservableTouchUp;
using tessel::touch::Swipe;

namespace {

class SwipeTest : public tessel::test::TouchFixture {
 protected:
  void Watch() {
    engine::GameObject* go = engine::GameObject::Create("Screen");
    go->AddComponent<Swipe>();
    Record(go->GetComponentInChildren<IObservableSwipeLeft>()->OnSwipeLeft(), "left");
    Record(go->GetComponentInChildren<IObservableSwipeRight>()->OnSwipeRight(), "right");
    Record(go->GetComponentInChildren<IObservableSwipeUp>()->OnSwipeUp(), "up");
    Record(go->GetComponentInChildren<IObservableSwipeDown>()->OnSwipeDown(), "down");
    Record(go->GetComponentInChildren<IObservableTouchUp>()->OnTouchUp(), "tap");
    Wait(1);
  }
};

TEST_F(SwipeTest, AQuickReleaseIsASwipeInOneDirectionOrATap) {
  struct Case {
    engine::Vector2 move;  // pixels from the press to the release
    int frames;            // from the press to the release
    std::string expected;  // the event at the release frame, "" for none
    bool paused = false;
  };
  const engine::Vector2 start{500, 900};
  const Case cases[] = {
      {{150, 40}, 50, "right"},
      {{-100, 100}, 50, "left"},  // a tie is horizontal
      {{-150, 0}, 50, "left"},
      {{0, 0}, 2, "tap 500.00,900.00,0.00"},
      {{30, -120}, 50, "down"},
      {{-30, 120}, 50, "up"},
      {{99, 0}, 50, "tap 599.00,900.00,0.00"},
      {{70.7f, 70.7f}, 50, "tap 570.70,970.70,0.00"},  // 99.98 px
      {{0, -100}, 50, "down"},                           // exactly the distance
      {{150, 0}, 100, "right"},                          // released as the window closes
      {{150, 0}, 101, ""},
      {{150, 0}, 120, ""},
      {{150, 0}, 300, "right", true},  // the window stands still in a pause
  };
  for (const Case& c : cases) {
    Reset();
    Watch();
    if (c.paused) engine::Time::SetTimeScale(0);
    Press(start);  // frame 2
    Move(start + c.move);
    WaitUntilFrame(1 + c.frames);
    Release();  // frame 2 + frames
    Wait(100);
    std::vector<std::string> expected;
    if (!c.expected.empty()) expected.push_back(std::to_string(2 + c.frames) + " " + c.expected);
    EXPECT_EQ(events, expected) << c.move.x << "," << c.move.y << " after " << c.frames << " frames";
  }
}

TEST_F(SwipeTest, APressThatTimedOutLeavesTheNextPressFresh) {
  Watch();
  Press({500, 900});  // frame 2
  Wait(150);
  Move({800, 900});
  Release();          // frame 154: too late, nothing
  Press({800, 900});  // frame 155
  Move({600, 900});
  Release();          // frame 157
  EXPECT_EQ(events, (std::vector<std::string>{Event(157, "left")}));
}

}  // namespace
