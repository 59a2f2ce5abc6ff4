/*
 * Checks that a press held for one second of game time starts a stream of positions that lasts
 * until the release. Every test shares one recogniser set up in frame 1, so its first press lands
 * in frame 2 and ripens at frame 102 at the earliest.
 */
#include "core/touch/LongTap.h"

#include "tests/core/touch/TouchFixture.h"

using tessel::touch::IObservableLongTap;
using tessel::touch::LongTap;

namespace {

class LongTapTest : public tessel::test::TouchFixture {
 protected:
  void SetUp() override {
    engine::GameObject* go = engine::GameObject::Create("Screen");
    go->AddComponent<LongTap>();
    Record(go->GetComponentInChildren<IObservableLongTap>()->OnLongTap(), "long");
    Wait(1);
  }
};

TEST_F(LongTapTest, AHoldReleasedBeforeTheThresholdGivesNothing) {
  Press({100, 200});  // frame 2
  Wait(89);
  Release();          // frame 92: 0.9 s after the press
  Wait(200);
  EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
}

TEST_F(LongTapTest, ARipeHoldFollowsTheFingerEveryFrameUntilTheRelease) {
  Press({100, 200});  // frame 2
  WaitUntilFrame(103);
  Move({150, 250});   // frame 104
  WaitUntilFrame(151);
  Release();          // frame 152: 1.5 s after the press
  Press({300, 300});  // frame 153: a new attempt, released early
  Release();
  Wait(150);
  std::vector<std::string> expected;
  // The release in frame 152 publishes nothing, so the last event is at 151. The press at 153
  // lasts one frame and adds none.
  for (int f = 102; f <= 151; ++f) {
    expected.push_back(Event(f, "long", f < 104 ? engine::Vector3{100, 200, 0} : engine::Vector3{150, 250, 0}));
  }
  EXPECT_EQ(events, expected);
}

TEST_F(LongTapTest, AHoldCannotRipenWhileTheTimeScaleIsZero) {
  Press({100, 200});  // frame 2
  Wait(50);
  engine::Time::SetTimeScale(0);
  Wait(200);
  EXPECT_TRUE(events.empty());
  engine::Time::SetTimeScale(1);
  // Frames 53 to 252 pass in the pause and count for nothing. The 50 frames before it and these 49
  // make 99, and frame 302 completes the second.
  Wait(49);
  EXPECT_TRUE(events.empty());  // 0.99 s of game time
  Wait(1);
  EXPECT_EQ(events, (std::vector<std::string>{Event(302, "long", {100, 200, 0})}));
}

}  // namespace
