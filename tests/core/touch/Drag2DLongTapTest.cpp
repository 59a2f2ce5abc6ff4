#include "core/touch/Drag2DLongTap.h"

#include "core/Layer.h"
#include "tests/core/touch/DragTestKit.h"

using engine::Vector3;
using tessel::touch::Drag2DLongTap;

namespace {

class Drag2DLongTapTest : public tessel::test::DragFixture {
 protected:
  void SetUp() override {
    box = Box("Box", {0, 0, 0});
    Watch<Drag2DLongTap>(box);
    Wait(1);
  }
  engine::GameObject* box = nullptr;
  engine::Vector2 on = Screen({0, 0});
};

TEST_F(Drag2DLongTapTest, AHoldReleasedBeforeTheThresholdGivesNothing) {
  Press(on);  // frame 2
  WaitUntilFrame(81);
  Release();  // frame 82: 0.8 s
  Wait(100);
  EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
}

TEST_F(Drag2DLongTapTest, ARipeHoldStartsOnceThenDragsThenEnds) {
  Press(on);                 // frame 2
  WaitUntilFrame(103);       // the start at frame 102, 1 s after the press; a drag at 103
  Move(Screen({2, 1}));      // frame 104: off the object, which no longer matters
  WaitUntilFrame(121);
  Release();                 // frame 122: 1.2 s
  std::vector<std::string> expected{Event(102, "start", {0, 0, 0}), Event(103, "drag", {0, 0, 0})};
  for (int f = 104; f <= 121; ++f) expected.push_back(Event(f, "drag", {2, 1, 0}));
  expected.push_back(Event(122, "end", {2, 1, 0}));
  EXPECT_EQ(events, expected);
}

TEST_F(Drag2DLongTapTest, SlidingOffCancelsTheHoldUntilANewPressOnTheObject) {
  Press(on);                  // frame 2
  WaitUntilFrame(51);
  Move(Screen({2, 0}));       // frame 52: off at 0.5 s
  Move(on);                   // frame 53: back on, which does not restart the count
  Wait(200);
  Release();                  // frame 254: ends nothing
  Press(on);                  // frame 255: a new press counts afresh
  WaitUntilFrame(356);
  Release();                  // frame 357
  EXPECT_EQ(events, (std::vector<std::string>{Event(355, "start", {0, 0, 0}), Event(356, "drag", {0, 0, 0}),
                                              Event(357, "end", {0, 0, 0})}));
}

TEST_F(Drag2DLongTapTest, OnlyCollidersOnTheObjectsOwnLayerHitOrBlock) {
  // A collider on another layer over the object does not block; one on the object's own layer does.
  box->SetLayer(engine::LayerMask::NameToLayer(tessel::app::Layer::Ignore));
  Box("Cover", {0, 0, -1})->SetLayer(engine::LayerMask::NameToLayer(tessel::app::Layer::Default));
  Press(on);  // frame 2
  WaitUntilFrame(102);
  Release();  // frame 103
  box->SetLayer(engine::LayerMask::NameToLayer(tessel::app::Layer::Default));
  Press(on);  // frame 104
  Wait(150);
  Release();
  EXPECT_EQ(events, (std::vector<std::string>{Event(102, "start", {0, 0, 0}), Event(103, "end", {0, 0, 0})}));
}

TEST_F(Drag2DLongTapTest, AHoldCannotRipenWhileTheTimeScaleIsZero) {
  Press(on);  // frame 2
  Wait(50);
  engine::Time::SetTimeScale(0);
  Wait(300);
  EXPECT_TRUE(events.empty());
  engine::Time::SetTimeScale(1);
  Wait(50);
  EXPECT_EQ(events, (std::vector<std::string>{Event(402, "start", {0, 0, 0})}));
}

}  // namespace
