#include "core/FadeManager.h"

#include "core/TimeScaler.h"
#include "engine/Engine.h"
#include "engine/render/GUI.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using tessel::core::FadeManager;

namespace {

// Frames of 0.125 s, a binary fraction, so the fades' timetables are exact.
class Fader : public ::testing::Test {
 protected:
  Fader() : world(0.125) {
    fader = GameObject::Create("FadeManager")->AddComponent<FadeManager>();
    world.Step();
  }

  // The cover drawn by the last GUI pass as (grey, alpha); (-1, -1) when nothing was drawn.
  static std::pair<float, float> Cover() {
    const auto& draws = GUI::DrawCalls();
    if (draws.empty()) return {-1, -1};
    EXPECT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].rect.width, 1080);
    EXPECT_FLOAT_EQ(draws[0].rect.height, 1920);
    EXPECT_EQ(draws[0].texture->Width(), 1);
    return {draws[0].color.r, draws[0].color.a};
  }
  // The alpha drawn in each of the next `frames` frames.
  std::vector<float> Alphas(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      out.push_back(Cover().second);
    }
    return out;
  }

  World world;
  FadeManager* fader;
  std::vector<std::string> calls;
};

TEST_F(Fader, AFadeOutCoversTheScreenFrameByFrameAndStaysCovered) {
  EXPECT_EQ(Cover().second, -1);  // nothing drawn before the first fade
  EXPECT_TRUE(fader->IsTransition());
  fader->BlackOut(0.5f, [&] { calls.push_back("out"); });
  EXPECT_FALSE(fader->IsTransition());
  EXPECT_TRUE(fader->IsFading());
  EXPECT_EQ(Alphas(5), (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
  EXPECT_EQ(calls, (std::vector<std::string>{"out"}));
  EXPECT_FALSE(fader->IsFading());
  EXPECT_EQ(Cover().first, 0);

  // Already covered: the next fade-out calls back at once and starts nothing.
  fader->BlackOut(1, [&] { calls.push_back("again"); });
  EXPECT_EQ(calls.back(), "again");
  EXPECT_FALSE(fader->IsFading());
}

TEST_F(Fader, AFadeInStartsFromAFullCoverWhateverWasShown) {
  fader->BlackIn(1);
  EXPECT_EQ(Alphas(9), (std::vector<float>{0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0, 0}));
  EXPECT_TRUE(fader->IsTransition());
}

TEST_F(Fader, AFadeStartedDuringAnotherReplacesItAndDropsItsCallback) {
  fader->BlackOut(1, [&] { calls.push_back("out"); });
  world.StepFrames(2);
  fader->WhiteIn(0.5f, [&] { calls.push_back("in"); });
  EXPECT_EQ(Alphas(4), (std::vector<float>{0.75f, 0.5f, 0.25f, 0}));
  EXPECT_EQ(Cover().first, 1);
  world.StepFrames(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"in"}));
}

TEST_F(Fader, ACallbackThatStartsTheOppositeFadeRunsItToItsOwnEnd) {
  fader->BlackOut(0.25f, [&] {
    calls.push_back("out");
    fader->BlackIn(0.25f, [&] { calls.push_back("in"); });
  });
  EXPECT_EQ(Alphas(4), (std::vector<float>{0.5f, 1, 0.5f, 0}));
  world.StepFrames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"out", "in"}));
}

TEST_F(Fader, AWhiteFadeThatCallsBackAtOnceStillDrawsWhite) {
  fader->BlackIn(0.25f);
  world.StepFrames(3);
  fader->WhiteIn(1, [&] { calls.push_back("in"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"in"}));
  world.Step();
  EXPECT_EQ(Cover(), (std::pair<float, float>{1, 0}));
}

TEST_F(Fader, APausedGameHoldsTheFadeAndAZeroLengthFadeEndsAtOnce) {
  GameObject::Create("TimeScaler")->AddComponent<tessel::utility::TimeScaler>();
  world.Step();
  fader->BlackOut(1, [&] { calls.push_back("out"); });
  world.StepFrames(2);
  tessel::utility::TimeScaler::Pause();
  EXPECT_EQ(Alphas(3), (std::vector<float>{0.25f, 0.25f, 0.25f}));
  fader->BlackIn(0, [&] { calls.push_back("zero"); });
  world.Step();
  EXPECT_EQ(Cover().second, 0);
  EXPECT_FALSE(std::isnan(fader->FadeAlpha()));
  EXPECT_EQ(calls, (std::vector<std::string>{"zero"}));
}

TEST_F(Fader, TheFaderSurvivesLoadsAndALaterOneGoes) {
  EXPECT_EQ(fader->gameObject()->GetScene(), world.KeepAliveScene());
  Ref<FadeManager> later(GameObject::Create("FadeManager")->AddComponent<FadeManager>());
  world.Step();
  EXPECT_FALSE(later);
  EXPECT_EQ(FadeManager::Instance(), fader);
}

TEST_F(Fader, EachChangeOfTheCoverIsTraced) {
  std::vector<std::string> trace;
  Trace::SetSink([&](const TraceEvent& e) {
    if (e.kind == "fade" || e.kind == "gui") trace.push_back(std::string(e.kind) + " " + std::string(e.fields));
  });
  fader->BlackOut(0.25f);
  world.StepFrames(6);
  Trace::SetSink(nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "fade out sec=0.25",
                       "gui draw texture=FadeManager/White rect=0,0,1080,1920 color=0.000,0.000,0.000,0.500",
                       "gui draw texture=FadeManager/White rect=0,0,1080,1920 color=0.000,0.000,0.000,1.000",
                   }));
}

}  // namespace
