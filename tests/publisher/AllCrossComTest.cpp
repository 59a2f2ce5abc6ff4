// The cross-promotion panel: the online switch shows or hides it, the online rows fill three or four icons
// and send their impression trackers (the fourth slot's first), rows that do not fit hide the panel, text
// that is not JSON is logged and leaves it as it stands; an icon's tap opens its store page, sends its
// click tracker and reports the click.

#include "tests/publisher/AdFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/AllCrossCom.h"
#include "publisher/PLCrossItem.h"
#include "publisher/StaticOnlineParams.h"

#include <fmt/format.h>

namespace {

using engine::GameObject;

// Builds a small cross-promotion panel in a test world, feeds it rows through the static online
// parameters and checks what it shows, sends and opens. The parameters and the panel's sprite
// fields have to be in place before the first world step, because the panel reads them in that
// step. Row() and SendOf() share a number, so a tracker in the recorded calls can be traced back
// to the row it came from. Calls() normalises what the SDK stub recorded, and Sent() narrows that
// to tracker links. The SDK record and the trace run on between steps, so the tests clear them
// before the part they measure.
class AllCrossComTest : public tessel::test::AdFixture {
 protected:
  // The panel with three or four icons, each icon's sprite named after its field.
  AllCrossCom* MakePanel(bool withForth) {
    GameObject* root = GameObject::Create("CrossPanel");
    auto* panel = root->AddComponent<AllCrossCom>();
    engine::Ref<engine::Image>* slots[] = {&panel->firstCross, &panel->secondCross, &panel->thirdCross,
                                           &panel->forthCross};
    // With three icons forthCross stays unset, and that is how the panel is given its three-slot
    // form.
    for (int i = 0; i < (withForth ? 4 : 3); ++i) {
      GameObject* icon = GameObject::Create(fmt::format("Cross{}", i), root->transform());
      slots[i]->Reset(icon->AddComponent<engine::Image>());
      icon->AddComponent<PLCrossItem>();
      // The handler is bound by its name as text, so the compiler won't notice a rename; the tap
      // test goes through this binding by pressing the button.
      icon->AddComponent<engine::Button>()->onClick().AddPersistentCall(icon, "OnCrossClick");
    }
    panel->skelvaneSprite = engine::Sprite::Get("skelvaneIcon");
    panel->brinmoorSprite = engine::Sprite::Get("brinmoorIcon");
    panel->tallowickSprite = engine::Sprite::Get("tallowickIcon");
    panel->wyncrestSprite = engine::Sprite::Get("wyncrestIcon");
    return panel;
  }
  static std::string Row(std::string_view icon, int i) {
    // The order of the four texts is the format the panel reads: icon name, store page, impression
    // tracker, click tracker. The tests rely on i being the row's position from 0.
    return fmt::format(R"(["{}", "https://store.example/{}", "https://t.example/show{}", "https://t.example/click{}"])",
                       icon, i, i, i);
  }
  // The SDK calls but the bridge objects' creation, without the object numbers: "crossPromotion
  // SendUrl2Adjust(...)".
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& call : sdk->Calls()) {
      // Creation calls would shift the positions and the count that the switch test checks.
      if (call.method == "<init>") continue;
      std::string line = call.Describe();
      std::size_t hash = line.find('#');
      // Keeps the text before '#' and the text from the next space on, so "crossPromotion#7
      // SendUrl2Adjust(...)" becomes "crossPromotion SendUrl2Adjust(...)". It relies on a '#' with
      // a space after it; without them substr would throw.
      out.push_back(line.substr(0, hash) + line.substr(line.find(' ', hash)));
    }
    return out;
  }
  // The tracker links sent to the attribution bridge, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const std::string& call : Calls()) {
      if (call.starts_with("crossPromotion SendUrl2Adjust")) out.push_back(call);
    }
    return out;
  }
  static std::string SendOf(std::string_view what, int i) {
    return fmt::format(R"(crossPromotion SendUrl2Adjust("https://t.example/{}{}", "select_view"))", what, i);
  }
  // The icons' sprites: "skelvaneIcon brinmoorIcon -" ("-" for none).
  static std::string Sprites(const AllCrossCom& panel) {
    std::string out;
    for (const auto* slot : {&panel.firstCross, &panel.secondCross, &panel.thirdCross, &panel.forthCross}) {
      // An unset slot adds nothing, while a set slot without a sprite adds "-". An unfilled panel
      // therefore reads "- - -" with three icons and "- - - -" with four.
      if (!slot->Get()) continue;
      const engine::Sprite* s = slot->Get()->GetSprite();
      out += (out.empty() ? "" : " ") + (s ? s->Name() : std::string("-"));
    }
    return out;
  }
};

TEST_F(AllCrossComTest, TheSwitchAndTheRowsDecideWhatThePanelShows) {
  // No sprite field matches "nobody", so the third row tests the fallback: the first case expects
  // skelvaneIcon there.
  const std::string four = "[" + Row("skelvane", 0) + "," + Row("brinmoor", 1) + "," + Row("nobody", 2) + "," +
                           Row("wyncrest", 3) + "]";
  const std::string three = "[" + Row("skelvane", 0) + "," + Row("brinmoor", 1) + "," + Row("tallowick", 2) + "]";
  struct Case {
    std::string name, onOff, param;
    bool withForth;
    bool active;
    std::string sprites;
    std::vector<std::string> sent;
    int impressionEvents;
  };
  // Row count and slot count must agree: three rows for four slots hide the panel with nothing
  // filled or sent. In the short-row case the first icon is already filled when the two-text row
  // hides the panel, yet no tracker goes out. The switch is compared by exact text, so "ON"
  // neither fills nor hides.
  const Case kCases[] = {
      {"four rows, four slots", "on", four, true, true, "skelvaneIcon brinmoorIcon skelvaneIcon wyncrestIcon",
       {SendOf("show", 3), SendOf("show", 0), SendOf("show", 1), SendOf("show", 2)}, 1},
      {"three rows, three slots", "on", three, false, true, "skelvaneIcon brinmoorIcon tallowickIcon",
       {SendOf("show", 0), SendOf("show", 1), SendOf("show", 2)}, 1},
      {"three rows, four slots", "on", three, true, false, "- - - -", {}, 0},
      {"a short row", "on", "[" + Row("skelvane", 0) + R"(, ["brinmoor", "x"], )" + Row("tallowick", 2) + "]",
       false, false, "skelvaneIcon - -", {}, 0},
      {"not an array of rows", "on", R"({"rows": 3})", false, false, "- - -", {}, 0},
      {"switched off", "off", four, true, false, "- - - -", {}, 0},
      {"neither on nor off", "ON", four, true, true, "- - - -", {}, 0},
  };
  StartAds();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    *StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH_NEW = c.onOff;
    *StaticOnlineParams::PELAGO_SELECT_CROSS_PARAM = c.param;
    // The ads are started once for the whole table, so calls left from one case would be counted
    // in the next.
    sdk->ClearCalls();
    trace.clear();
    AllCrossCom* panel = MakePanel(c.withForth);
    world->Step();
    EXPECT_EQ(panel->gameObject()->ActiveSelf(), c.active);
    EXPECT_EQ(Sprites(*panel), c.sprites);
    EXPECT_EQ(Sent(), c.sent);
    // Stops the test here on a wrong total, which also keeps the index below within range. Four
    // filled slots give 4 trackers and 1 event, so 5 calls.
    ASSERT_EQ(Calls().size(), c.sent.size() + static_cast<std::size_t>(c.impressionEvents));
    if (c.impressionEvents) {
      // With four slots the fourth slot's tracker takes position 0 and the event follows at 1,
      // ahead of the other three trackers. With three slots the event comes first, at 0.
      EXPECT_EQ(Calls()[c.withForth ? 1 : 0],
                R"(helper pelagoEventLog("Self_advertising", "crosspromotion1", "impression", ""))");
    }
    engine::Destroy(panel->gameObject());
    world->Step();
  }
  // Valid JSON of the wrong shape, such as the object with "rows", hides the panel without this
  // log line, unlike text that cannot be parsed.
  EXPECT_FALSE(log->Contains("not JSON"));
}

TEST_F(AllCrossComTest, TextThatIsNotJsonIsLoggedAndLeavesThePanelShown) {
  StartAds();
  *StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH_NEW = "on";
  *StaticOnlineParams::PELAGO_SELECT_CROSS_PARAM = "[[\"skelvane\", ";
  AllCrossCom* panel = MakePanel(true);
  world->Step();
  EXPECT_TRUE(panel->gameObject()->ActiveSelf());
  EXPECT_EQ(Sprites(*panel), "- - - -");
  // Looks at the raw record instead of Calls(), so even the creation of a bridge object would fail
  // the test.
  EXPECT_TRUE(sdk->Calls().empty());
  EXPECT_TRUE(log->Contains("the cross parameter is not JSON", engine::LogLevel::Error));
}

TEST_F(AllCrossComTest, AnIconTapOpensItsStorePageSendsItsClickTrackerAndReportsTheSlot) {
  StartAds();
  *StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH_NEW = "on";
  *StaticOnlineParams::PELAGO_SELECT_CROSS_PARAM =
      "[" + Row("skelvane", 0) + "," + Row("brinmoor", 1) + "," + Row("tallowick", 2) + "," + Row("quorrel", 3) + "]";
  AllCrossCom* panel = MakePanel(true);
  world->Step();
  // Drops the impression trackers and event from the panel's first frame, leaving the tap's own
  // calls to compare.
  sdk->ClearCalls();
  trace.clear();
  // The fourth icon has index 3, and that number shows up in its store page, its click tracker and
  // the event name "crosspromotion_3". Its row's name, "quorrel", has no sprite field of its own,
  // which doesn't stop the tap.
  ASSERT_TRUE(panel->forthCross.Get()->GetComponent<engine::Button>()->Press());
  EXPECT_EQ(Traced("app"), std::vector<std::string>{"open_url https://store.example/3"});
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         SendOf("click", 3),
                         R"(helper pelagoEventLog("Self_advertising", "crosspromotion_3", "click", ""))",
                     }));
  const std::vector<std::string> analytics = Traced("analytics");
  // Searches for the slot's name within the lines, so the exact wording of the analytics output is
  // not fixed here.
  EXPECT_NE(std::find_if(analytics.begin(), analytics.end(),
                         [](const std::string& line) { return line.find("crosspromotion_3") != std::string::npos; }),
            analytics.end());
  // A store link that is not a web or store link is refused by the system, not opened.
  panel->firstCross.Get()->GetComponent<PLCrossItem>()->downloadURL = "intent://evil";
  trace.clear();
  panel->firstCross.Get()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Traced("app"), std::vector<std::string>{"open_url refused intent://evil"});
}

}  // namespace
