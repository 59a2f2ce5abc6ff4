#include "core/UIBase.h"
#include "engine/ui/UIBuilder.h"

#include "core/PopupSystem.h"
#include "core/TimeScaler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/core/PopupScene.h"
#include "tests/support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::core::PopupParam;
using tessel::core::PopupParamPtr;
using tessel::core::ui::UIBase;
using tessel::test::FlowRecorder;
using tessel::test::MakePopup;
using tessel::test::OtherPopup;
using tessel::test::PopupButton;
using tessel::test::ProbePopup;

namespace {

using Events = std::vector<std::string>;

// Frames of 0.05 s: a popup's 0.3 s fade takes six of them.
class PopupFlow : public ::testing::Test {
 protected:
  PopupFlow() : world(0.05) {
    manager = tessel::test::MakePopupManager();
    tessel::test::MakeButtonSounds();
    canvas = engine::UIBuilder::MakeCanvas("Canvas");
  }

  // A param whose callbacks record "<tag> open", "<tag> close", "<tag> decide", "<tag> cancel".
  static PopupParamPtr Recording(const std::string& tag) {
    auto param = std::make_shared<PopupParam>();
    param->SetOpen([tag] { FlowRecorder::Add(tag + " open"); })
        .SetClose([tag] { FlowRecorder::Add(tag + " close"); })
        .SetDecide([tag] { FlowRecorder::Add(tag + " decide"); })
        .SetCancel([tag] { FlowRecorder::Add(tag + " cancel"); });
    return param;
  }

  // Steps until `event` has been recorded; the scaled time then, or -1 when it never came within `limit`.
  double StepUntil(const std::string& event, double limit = 2.0) {
    double start = Time::TimeAsDouble();
    auto seen = [&] { return std::find(flow.Events().begin(), flow.Events().end(), event) != flow.Events().end(); };
    while (!seen()) {
      if (Time::TimeAsDouble() - start > limit + 1e-9) return -1;
      world.Step();
    }
    return Time::TimeAsDouble() - start;
  }

  FlowRecorder flow;
  World world;
  tessel::app::manager::UIManager* manager = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(PopupFlow, ShowOpensActivePopupsOfExactlyThatClass) {
  canvas->gameObject()->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
  auto* probe = MakePopup<ProbePopup>(canvas->transform());
  auto* other = MakePopup<OtherPopup>(canvas->transform());
  GameObject* hidden = GameObject::Create("Hidden", canvas->transform());
  auto* asleep = MakePopup<ProbePopup>(hidden->transform());
  hidden->SetActive(false);
  EXPECT_EQ(probe->CanvasSize(), (Vector2{1080, 1920}));
  EXPECT_FALSE(probe->Root()->ActiveSelf());

  struct Case {
    const char* name;
    bool probe, other, asleep;
  };
  const Case kCases[] = {
      {"ProbePopup", true, false, false},  // a subclass does not answer its base's name
      {"OtherPopup", false, true, false},
      {"probepopup", false, false, false},  // names are case-sensitive
      {"UIBase", false, false, false},
  };
  for (const Case& c : kCases) {
    for (UIBase* p : {static_cast<UIBase*>(probe), static_cast<UIBase*>(other), static_cast<UIBase*>(asleep)}) {
      p->Close();
    }
    world.StepSeconds(0.5);
    manager->Show(c.name);
    EXPECT_EQ(probe->IsShow(), c.probe) << c.name;
    EXPECT_EQ(other->IsShow(), c.other) << c.name;
    EXPECT_EQ(asleep->IsShow(), c.asleep) << c.name;
  }

  // Woken later, the popup answers later calls.
  hidden->SetActive(true);
  manager->Show("ProbePopup");
  EXPECT_TRUE(asleep->IsShow());
  EXPECT_TRUE(asleep->Root()->ActiveSelf());
}

TEST_F(PopupFlow, ANameNoLoadedPopupAnswersIsLoggedAndItsParamNeverRuns) {
  MakePopup<ProbePopup>(canvas->transform());
  LogCapture log;
  PopupParamPtr param = manager->Show("GameClear", Recording("p"));
  world.StepSeconds(1);
  EXPECT_TRUE(log.Contains("GameClear", LogLevel::Warning));
  EXPECT_EQ(param->UIBase(), nullptr);
  EXPECT_TRUE(flow.Starting("p ").empty());
  EXPECT_TRUE(flow.Starting("popup").empty());
}

TEST_F(PopupFlow, TwoPopupsOfOneClassOpenInWakeOrderAndTheParamNamesTheLast) {
  auto* first = MakePopup<ProbePopup>(canvas->transform());
  auto* second = MakePopup<ProbePopup>(canvas->transform());
  LogCapture log;
  PopupParamPtr param = manager->Show("ProbePopup");
  EXPECT_TRUE(first->IsShow());
  EXPECT_TRUE(second->IsShow());
  EXPECT_EQ(param->UIBase(), second);
  EXPECT_EQ(flow.Starting("popup open").size(), 2u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PopupFlow, ADecidePressRunsEveryStepOnceInOrder) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  manager->Show("ProbePopup", Recording("p"));
  EXPECT_EQ(flow.Events(), (Events{"popup open ProbePopup Canvas/ProbePopup", "ProbePopup PreOpen",
                                   "ProbePopup open sound", "ProbePopup PostOpen"}));
  EXPECT_TRUE(UIBase::IsTransition());
  EXPECT_NEAR(StepUntil("p open"), 0.3, 0.051);
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 1);
  EXPECT_FALSE(UIBase::IsTransition());

  flow.Clear();
  ASSERT_TRUE(PopupButton(popup, "ButtonDecide")->Press());
  EXPECT_EQ(flow.Events(), (Events{"ProbePopup Decide", "p decide", "se se_decide",
                                   "popup close ProbePopup Canvas/ProbePopup", "ProbePopup PreClose",
                                   "ProbePopup PostClose"}));
  EXPECT_TRUE(popup->Root()->ActiveSelf());
  EXPECT_NEAR(StepUntil("p close"), 0.3, 0.051);
  EXPECT_FALSE(popup->Root()->ActiveSelf());
  EXPECT_EQ(popup->Param(), nullptr);
  world.StepSeconds(1);
  EXPECT_EQ(flow.Starting("p ").size(), 2u);  // decide and close, once each
}

TEST_F(PopupFlow, TheCancelAndCloseButtonsPlayTheirOwnSounds) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  manager->Show("ProbePopup", Recording("p"));
  world.StepSeconds(0.5);
  flow.Clear();
  ASSERT_TRUE(PopupButton(popup, "ButtonCancel")->Press());
  world.StepSeconds(0.5);
  EXPECT_EQ(flow.Events(), (Events{"ProbePopup Cancel", "p cancel", "se se_cancel",
                                   "popup close ProbePopup Canvas/ProbePopup", "ProbePopup PreClose",
                                   "ProbePopup PostClose", "p close"}));

  manager->Show("ProbePopup", Recording("q"));
  world.StepSeconds(0.5);
  flow.Clear();
  ASSERT_TRUE(PopupButton(popup, "ButtonClose")->Press());
  world.StepSeconds(0.5);
  EXPECT_EQ(flow.Events(), (Events{"popup close ProbePopup Canvas/ProbePopup", "ProbePopup PreClose",
                                   "ProbePopup close sound", "ProbePopup PostClose", "q close"}));
}

TEST_F(PopupFlow, WithoutACanvasGroupItOpensAndClosesAtOnce) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform(), false);
  manager->Show("ProbePopup", Recording("p"));
  EXPECT_EQ(flow.Starting("p "), (Events{"p open"}));
  EXPECT_FALSE(UIBase::IsTransition());
  flow.Clear();
  popup->Close();
  EXPECT_FALSE(popup->Root()->ActiveSelf());
  EXPECT_EQ(flow.Events(), (Events{"popup close ProbePopup Canvas/ProbePopup", "ProbePopup PreClose", "p close",
                                   "ProbePopup close sound", "ProbePopup PostClose"}));
}

TEST_F(PopupFlow, ButtonsWaitWhileAnyPopupFadesAndIgnoreAHiddenPopup) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  auto* other = MakePopup<OtherPopup>(canvas->transform());
  manager->Show("ProbePopup", Recording("p"));
  world.StepSeconds(0.5);
  manager->Show("OtherPopup");  // its fade-in holds every popup's buttons
  PopupButton(popup, "ButtonClose")->Press();
  EXPECT_TRUE(popup->IsShow());
  world.StepSeconds(0.5);
  PopupButton(popup, "ButtonClose")->Press();
  EXPECT_FALSE(popup->IsShow());

  // During its own fade-out "Root" still shows, but the popup is no longer open.
  other->Close();
  world.StepSeconds(0.5);
  manager->Show("OtherPopup");
  world.StepSeconds(0.5);
  other->Close();
  world.Step();
  flow.Clear();
  PopupButton(other, "ButtonDecide")->Press();
  EXPECT_TRUE(flow.Starting("OtherPopup Decide").empty());
}

TEST_F(PopupFlow, APausedGameHoldsTheFadeButNotTheContent) {
  GameObject::Create("TimeScaler")->AddComponent<tessel::utility::TimeScaler>();
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  tessel::utility::TimeScaler::Pause();
  manager->Show("ProbePopup", Recording("p"));
  EXPECT_EQ(flow.Starting("ProbePopup PostOpen").size(), 1u);
  world.StepSeconds(2);
  EXPECT_TRUE(flow.Starting("p open").empty());
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 0);
  tessel::utility::TimeScaler::Resume();
  EXPECT_NEAR(StepUntil("p open"), 0.3, 0.051);
}

TEST_F(PopupFlow, APopupReopenedFromItsOwnCloseCallbackKeepsItsNewParam) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  int rounds = 0;
  std::function<void()> reopen;
  reopen = [&] {
    if (++rounds > 3) return;
    auto param = std::make_shared<PopupParam>();
    param->SetClose(reopen);
    manager->Show("ProbePopup", param);
  };
  reopen();
  for (int i = 0; i < 4; ++i) {
    world.StepSeconds(0.5);
    popup->Close();
    world.StepSeconds(0.5);
  }
  EXPECT_EQ(rounds, 4);  // three openings, each closed, each close callback run
  EXPECT_EQ(flow.Starting("popup open").size(), 3u);
  EXPECT_FALSE(popup->IsShow());
  EXPECT_FALSE(popup->Root()->ActiveSelf());
}

TEST_F(PopupFlow, AnOpenDuringTheCloseFadeWinsAndEndsVisible) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  manager->Show("ProbePopup", Recording("old"));
  world.StepSeconds(0.5);
  popup->Close();
  world.StepFrames(3);
  manager->Show("ProbePopup", Recording("new"));
  world.StepSeconds(1);
  EXPECT_TRUE(popup->IsShow());
  EXPECT_TRUE(popup->Root()->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 1);
  EXPECT_FALSE(UIBase::IsTransition());
  EXPECT_EQ(flow.Starting("old "), (Events{"old open"}));
  EXPECT_EQ(flow.Starting("new "), (Events{"new open"}));

  popup->Close();
  world.StepSeconds(1);
  EXPECT_EQ(flow.Starting("new "), (Events{"new open", "new close"}));
  EXPECT_FALSE(popup->Root()->ActiveSelf());
}

TEST_F(PopupFlow, ACloseDuringTheOpenFadeWinsAndHidesTheRoot) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  manager->Show("ProbePopup", Recording("p"));
  world.StepFrames(3);
  float halfway = popup->Group()->Alpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  popup->Close();
  world.StepFrames(1);
  EXPECT_LE(popup->Group()->Alpha(), halfway);  // fades out from where the fade-in stood
  world.StepSeconds(1);
  EXPECT_FALSE(popup->IsShow());
  EXPECT_FALSE(popup->Root()->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 0);
  EXPECT_EQ(flow.Starting("p "), (Events{"p close"}));
  EXPECT_FALSE(UIBase::IsTransition());
}

TEST_F(PopupFlow, AShowOfAnOpenPopupReplacesItsParam) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  manager->Show("ProbePopup", Recording("first"));
  world.StepSeconds(0.5);
  flow.Clear();
  manager->Show("ProbePopup", Recording("second"));
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 0);
  EXPECT_EQ(flow.Starting("ProbePopup"), (Events{"ProbePopup PreOpen", "ProbePopup open sound", "ProbePopup PostOpen"}));
  world.StepSeconds(0.5);
  popup->Close();
  world.StepSeconds(0.5);
  EXPECT_TRUE(flow.Starting("first").empty());
  EXPECT_EQ(flow.Starting("second"), (Events{"second open", "second close"}));
}

TEST_F(PopupFlow, ClosingAPopupThatIsNotOpenStillRunsTheWholeCloseStep) {
  auto* popup = MakePopup<ProbePopup>(canvas->transform());
  popup->Close();
  EXPECT_EQ(flow.Starting("ProbePopup P"), (Events{"ProbePopup PreClose", "ProbePopup PostClose"}));
  EXPECT_TRUE(UIBase::IsTransition());
  world.StepSeconds(0.5);
  EXPECT_FALSE(UIBase::IsTransition());
  EXPECT_FALSE(popup->Root()->ActiveSelf());
}

TEST(PopupParam, CallbacksRunOnceAndTheArgumentKeepsItsType) {
  PopupParam param;
  int opens = 0;
  param.SetOpen([&] {
    ++opens;
    param.SetOpen([&] { opens += 100; });  // stored while running: lost
  });
  param.CallOpen();
  param.CallOpen();
  EXPECT_EQ(opens, 1);

  EXPECT_EQ(param.GetParam<int>(), 0);
  param.SetParam<std::string>("stage 3");
  EXPECT_EQ(param.GetParam<std::string>(), "stage 3");
  EXPECT_THROW(param.GetParam<int>(), std::bad_any_cast);

  param.SetClose([] { throw std::runtime_error("boom"); });
  EXPECT_THROW(param.CallClose(), std::runtime_error);
  EXPECT_NO_THROW(param.CallClose());  // cleared although it threw
}

}  // namespace
