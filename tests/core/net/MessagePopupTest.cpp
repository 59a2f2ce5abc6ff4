// The shared message popup: its layouts, its throttled buttons and what a press leaves behind.

#include "core/net/MessagePopup.h"

#include "core/PopupParam.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/core/ServerPopupScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::presenter::MessagePopup;

class MessagePopupTest : public WorldFixture {
 protected:
  MessagePopupTest() {
    MakeTextTable({{"Common_Ok", "OK"}, {"Yes", "Yes"}, {"No", "No"}});
    MakeServerPopups(world());
    popup = PlacedPopup<MessagePopup>();
  }

  // Shows the popup with `message`; returns the popup's own param.
  core::PopupParamPtr Show(MessagePopup::PopupParamPtr message) {
    auto param = std::make_shared<core::PopupParam>();
    param->SetParam(std::move(message));
    return app::manager::UIManager::Instance()->Show("MessagePopup", param);
  }
  bool Visible(const char* button) { return ButtonOf(popup, button)->gameObject()->ActiveInHierarchy(); }
  void Click(const char* button) { ButtonOf(popup, button)->Press(); }

  MessagePopup* popup = nullptr;
  FlowRecorder flow;
};

// Each layout shows its buttons with their captions from the text table, and the title and message as given.
TEST_F(MessagePopupTest, ShowsTheButtonsOfItsLayout) {
  struct Case {
    MessagePopup::ShowType type;
    bool left, right, center;
    const char* leftCaption;
    const char* rightCaption;
    const char* centerCaption;
  };
  const Case cases[] = {
      {MessagePopup::ShowType::One, false, false, true, "", "", "Yes"},
      {MessagePopup::ShowType::Two, true, true, false, "Yes", "No", ""},
      {MessagePopup::ShowType::None, false, false, false, "", "", ""},
  };
  for (const Case& c : cases) {
    auto message = MessagePopup::GetParamTwo("Title", "Body", "Yes", "No");
    message->ShowType = c.type;
    Show(message);
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_TRUE(IsOpen(popup));
    EXPECT_EQ(LabelOf(popup, "Title"), "Title");
    EXPECT_EQ(LabelOf(popup, "Message"), "Body");
    EXPECT_EQ(Visible("ButtonLeft"), c.left);
    EXPECT_EQ(Visible("ButtonRight"), c.right);
    EXPECT_EQ(Visible("ButtonCenter"), c.center);
    for (auto [name, caption] : {std::pair{"ButtonLeft", c.leftCaption}, std::pair{"ButtonRight", c.rightCaption},
                                 std::pair{"ButtonCenter", c.centerCaption}}) {
      if (*caption) {
        auto* label = ButtonOf(popup, name)->gameObject()->GetComponentInChildren<engine::Text>();
        EXPECT_EQ(label->GetText(), caption) << name;
      }
    }
  }
}

TEST(MessagePopupParams, TheHelpersFillTheRecord) {
  auto one = MessagePopup::GetParamOne("T", "M");
  EXPECT_EQ(one->ShowType, MessagePopup::ShowType::One);
  EXPECT_EQ(one->BtnTextId0, "Common_Ok");
  EXPECT_FALSE(one->IsContinue);
  auto two = MessagePopup::GetParamTwo("T", "M", "A", "B");
  EXPECT_EQ(two->ShowType, MessagePopup::ShowType::Two);
  EXPECT_EQ(two->Title, "T");
  EXPECT_EQ(two->Message, "M");
  EXPECT_EQ(two->BtnTextId0, "A");
  EXPECT_EQ(two->BtnTextId1, "B");
}

// A press runs its callback once for clicks within 0.1 s, closes the popup, plays the decide sound, and the
// popup's own close callback still runs after the close fade.
TEST_F(MessagePopupTest, APressRunsItsCallbackOnceThenCloses) {
  int centre = 0;
  bool closed = false;
  auto message = MessagePopup::GetParamOne("T", "M");
  message->Callback0 = [&] { ++centre; };
  Show(message)->SetClose([&] { closed = true; });
  flow.Clear();
  Click("ButtonCenter");
  Click("ButtonCenter");
  EXPECT_EQ(centre, 1);
  EXPECT_EQ(popup->Param(), nullptr);
  EXPECT_FALSE(popup->IsShow());
  EXPECT_EQ(flow.Starting("se "), (std::vector<std::string>{"se se_decide"}));
  EXPECT_FALSE(closed);
  world().StepFrames(30);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(IsOpen(popup));
}

// The right button runs the second callback; the left one, sharing the first caption, runs the first.
TEST_F(MessagePopupTest, TheTwoButtonLayoutRunsEachSidesCallback) {
  std::vector<std::string> ran;
  for (const char* button : {"ButtonLeft", "ButtonRight"}) {
    auto message = MessagePopup::GetParamTwo("T", "M", "Yes", "No");
    message->Callback0 = [&] { ran.push_back("0"); };
    message->Callback1 = [&] { ran.push_back("1"); };
    Show(message);
    Click(button);
    world().StepFrames(30);
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"0", "1"}));
}

// A callback that shows the next message in this popup leaves that message up.
TEST_F(MessagePopupTest, ACallbackThatShowsTheNextMessageKeepsIt) {
  auto first = MessagePopup::GetParamOne("Step 1", "First");
  auto second = MessagePopup::GetParamOne("Step 2", "Second");
  first->Callback0 = [&] { Show(second); };
  Show(first);
  Click("ButtonCenter");
  world().StepFrames(30);
  EXPECT_TRUE(IsOpen(popup));
  EXPECT_EQ(popup->Param(), second.get());
  EXPECT_EQ(LabelOf(popup, "Title"), "Step 2");
}

// With IsContinue the popup stays open, and every click 0.1 s after the last one runs the callback again.
TEST_F(MessagePopupTest, IsContinueKeepsItOpen) {
  int presses = 0;
  auto message = MessagePopup::GetParamOne("T", "M");
  message->Callback0 = [&] { ++presses; };
  message->IsContinue = true;
  Show(message);
  for (int i = 0; i < 3; ++i) {
    Click("ButtonCenter");
    Click("ButtonCenter");
    world().StepFrames(7);
  }
  EXPECT_EQ(presses, 3);
  EXPECT_TRUE(IsOpen(popup));
  EXPECT_NE(popup->Param(), nullptr);
}

// Without a button nothing in the popup closes it; opened without a record, its buttons stay hidden and
// clicks do nothing.
TEST_F(MessagePopupTest, NoneAndNoRecordLeaveItOpen) {
  auto message = MessagePopup::GetParamOne("T", "Please wait");
  message->ShowType = MessagePopup::ShowType::None;
  Show(message);
  world().StepFrames(60);
  EXPECT_TRUE(IsOpen(popup));
  EXPECT_EQ(LabelOf(popup, "Message"), "Please wait");

  app::manager::UIManager::Instance()->Show("MessagePopup");
  EXPECT_EQ(popup->Param(), nullptr);
  EXPECT_FALSE(Visible("ButtonCenter"));
  world().StepFrames(60);
  EXPECT_TRUE(IsOpen(popup));
}

}  // namespace
}  // namespace tessel::test
