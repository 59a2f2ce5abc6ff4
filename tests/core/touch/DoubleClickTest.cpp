/*
 * Plays timed taps to a double-click recogniser in a fresh world per case and compares what it
 * publishes with a table. Touches and expected doubles are given in seconds, turned into frames by
 * one helper, and the presses and releases are recorded as separate streams in one journal.
 */
#include "core/touch/DoubleClick.h"

#include "tests/core/touch/TouchFixture.h"

#include <algorithm>
#include <cmath>

using tessel::touch::DoubleClick;
using tessel::touch::IObservableDoubleClickDown;
using tessel::touch::IObservableDoubleClickUp;

namespace {

class DoubleClickTest : public tessel::test::TouchFixture {
 protected:
  // Rounds rather than truncates, because a quotient such as 1.21 / 0.01 can land just under 121.
  static int FrameAt(double seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }
};

TEST_F(DoubleClickTest, TwoQuickPressesAfterAQuietSpellMakeOneDoubleOnEachChain) {
  struct Touch {
    double press, release;  // seconds
  };
  struct Case {
    const char* name;
    std::vector<Touch> touches;
    std::vector<double> downs, ups;  // seconds of the doubles
    bool paused = false;
  };
  // A double needs a quiet spell before its first press, so of taps at 1.0, 1.1, 1.2 and 1.3 only
  // 1.1 counts. Releases are timed on their own: 1.25 to 1.4 makes a double though the presses lie
  // 0.35 s apart.
  const Case cases[] = {
      {"three quick taps after a quiet second", {{1.0, 1.01}, {1.2, 1.21}, {1.4, 1.41}}, {1.2}, {1.21}},
      {"two pairs", {{1.0, 1.01}, {1.2, 1.21}, {1.8, 1.81}, {2.0, 2.01}}, {1.2, 2.0}, {1.21, 2.01}},
      {"four quick taps", {{1.0, 1.01}, {1.1, 1.11}, {1.2, 1.21}, {1.3, 1.31}}, {1.1}, {1.11}},
      {"within 0.3 s of the first frame", {{0.1, 0.11}, {0.2, 0.21}}, {}, {}},
      {"exactly 0.3 s apart", {{1.0, 1.01}, {1.3, 1.31}}, {1.3}, {1.31}},
      {"0.31 s apart", {{1.0, 1.01}, {1.31, 1.32}}, {}, {}},
      {"releases quick, presses not", {{1.0, 1.25}, {1.35, 1.4}}, {}, {1.4}},
      {"presses quick, releases not", {{1.0, 1.01}, {1.2, 1.6}}, {1.2}, {}},
      {"in a pause, on the real clock", {{1.0, 1.01}, {1.2, 1.21}}, {1.2}, {1.21}, true},
  };
  for (const Case& c : cases) {
    Reset();
    if (c.paused) engine::Time::SetTimeScale(0);
    engine::GameObject* go = engine::GameObject::Create("Screen");
    go->AddComponent<DoubleClick>();
    Record(go->GetComponentInChildren<IObservableDoubleClickDown>()->OnDoubleClickDown(), "down");
    Record(go->GetComponentInChildren<IObservableDoubleClickUp>()->OnDoubleClickUp(), "up");
    for (const Touch& t : c.touches) {
      // Press steps a frame itself, so stopping one short puts a press at 1.2 s in frame 120.
      WaitUntilFrame(FrameAt(t.press) - 1);
      Press({100, 200});
      WaitUntilFrame(FrameAt(t.release) - 1);
      Release();
    }
    Wait(50);
    std::vector<std::string> expected;
    for (double s : c.downs) expected.push_back(Event(FrameAt(s), "down", {100, 200, 0}));
    for (double s : c.ups) expected.push_back(Event(FrameAt(s), "up", {100, 200, 0}));
    // stoi reads the leading frame number, so downs 120, 200 and ups 121, 201 become 120, 121,
    // 200, 201, as the journal has them.
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return std::stoi(a) < std::stoi(b);
    });
    EXPECT_EQ(events, expected) << c.name;
  }
}

}  // namespace
