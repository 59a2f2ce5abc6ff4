// Story timelines built in code and stepped frame by frame: event clips, typed texts that hold the timeline
// for the reader, hops, and the position and idle helpers.

#include "core/TextData.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "stage/timeline/CharacterAnimation.h"
#include "stage/timeline/EventSendAsset.h"
#include "stage/timeline/EventTextAnimation.h"
#include "stage/timeline/EventTextAsset.h"
#include "stage/timeline/FixedPosition.h"
#include "stage/timeline/JumpAsset.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/stage/StageProbes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tessel::app::timeline;
using tessel::test::MakeReceiver;
using tessel::test::ReceiverProbe;

namespace {

constexpr const char* kTexts = R"({"Text": {"Hello": "Hi!", "Story": "ab<color=red>cd</color>e", "Empty": ""}})";

class TimelineClips : public tessel::test::WorldFixture {
 protected:
  TimelineClips() {
    world().SetFrameTime(0.02);
    engine::GameObject* go = engine::GameObject::Create("TextData");
    go->SetActive(false);
    go->AddComponent<tessel::utility::TextData>()->_Json = kTexts;
    go->SetActive(true);
  }

  // A director on "Director" with one track of `clips`, not yet playing; references bound by name.
  engine::PlayableDirector* MakeDirector(std::vector<engine::TimelineClip> clips, double duration = 10) {
    auto asset = std::make_shared<engine::TimelineAsset>("Story");
    asset->AddTrack("Main").clips = std::move(clips);
    asset->SetDuration(duration);
    engine::GameObject* go = engine::GameObject::Create("Director");
    go->SetActive(false);
    auto* director = go->AddComponent<engine::PlayableDirector>();
    director->SetPlayOnAwake(false);
    director->SetAsset(asset);
    go->SetActive(true);
    return director;
  }
  // A speech bubble: a text mesh with the typewriter and its "read on" arrow.
  EventTextAnimation* MakeBubble() {
    engine::GameObject* go = engine::GameObject::Create("Bubble");
    go->AddComponent<engine::TextMesh>();
    auto* typewriter = go->AddComponent<EventTextAnimation>();
    typewriter->_Arrow = engine::GameObject::Create("Arrow", go->transform());
    return typewriter;
  }
  static std::string Shown(EventTextAnimation* t) { return t->GetComponent<engine::TextMesh>()->Text(); }
  static bool ArrowShown(EventTextAnimation* t) { return t->_Arrow->ActiveSelf(); }
  // A tap: pressed in the next frame, released in the one after.
  void Tap() {
    engine::InputSystem::Get().Tap({540, 960});
    world().StepFrames(2);
  }
};

TEST_F(TimelineClips, EventClipSendsOncePerBuild) {
  ReceiverProbe* target = MakeReceiver("Target");
  EventSendAsset asset;
  asset._Event = "Door";
  engine::PlayableDirector* director = MakeDirector({asset.CreateClip("Send", 0.1, 0.5)}, 1);
  director->SetReferenceValue("Door", target->gameObject());
  director->SetExtrapolationMode(engine::DirectorWrapMode::Loop);
  director->Play();
  world().StepFrames(20);
  director->Pause();
  director->Resume();  // resuming inside the clip starts it again: nothing more
  world().StepFrames(200);  // looping the same build
  EXPECT_EQ(target->received, 1);
  director->Stop();
  director->Play();  // a new build
  world().StepFrames(30);
  EXPECT_EQ(target->received, 2);
}

// A typed text that a tap reveals and a second tap finishes; the timeline waits at the clip's start.
TEST_F(TimelineClips, TextHeldAtTheStartIsRevealedByATapAndFinishedByTheNext) {
  EventTextAnimation* bubble = MakeBubble();
  EventTextAsset asset;
  asset._Event = "Bubble";
  asset._TextId = "Hello";
  asset._Speed = 1;  // one character a second
  engine::PlayableDirector* director = MakeDirector({asset.CreateClip("Text", 0, 2)});
  director->SetReferenceValue("Bubble", bubble->gameObject());
  director->Play();
  world().StepFrames(25);
  EXPECT_EQ(director->State(), engine::PlayState::Paused);
  EXPECT_EQ(Shown(bubble), "H  ");
  EXPECT_FALSE(ArrowShown(bubble));
  Tap();
  EXPECT_EQ(Shown(bubble), "Hi!");
  EXPECT_TRUE(ArrowShown(bubble));
  EXPECT_EQ(director->State(), engine::PlayState::Paused);  // the revealing tap is not the reading
  world().StepFrames(20);
  Tap();
  EXPECT_EQ(director->State(), engine::PlayState::Playing);
  EXPECT_NEAR(director->Time(), 0.02, 0.03);
}

TEST_F(TimelineClips, TextHeldAtTheEndWaitsOnlyWhenNotReadByThen) {
  for (bool readEarly : {true, false}) {
    SCOPED_TRACE(readEarly ? "read before the end" : "not read by the end");
    EventTextAnimation* bubble = MakeBubble();
    EventTextAsset asset;
    asset._Event = "Bubble";
    asset._TextId = "Hello";
    asset._StopType = StopType::End;
    asset._Speed = 30;
    engine::PlayableDirector* director = MakeDirector({asset.CreateClip("Text", 0, 1)}, 3);
    director->SetReferenceValue("Bubble", bubble->gameObject());
    director->Play();
    world().StepFrames(10);
    EXPECT_EQ(director->State(), engine::PlayState::Playing);  // plays on while the text types
    EXPECT_EQ(Shown(bubble), "Hi!");
    if (readEarly) Tap();
    world().StepFrames(50);
    if (readEarly) {
      EXPECT_EQ(director->State(), engine::PlayState::Playing);
    } else {
      EXPECT_EQ(director->State(), engine::PlayState::Paused);
      EXPECT_NEAR(director->Time(), 1.0, 0.03);
      Tap();
      EXPECT_EQ(director->State(), engine::PlayState::Playing);
    }
    director->Stop();
    engine::Destroy(bubble->gameObject());
    engine::Destroy(director->gameObject());
    world().Step();
  }
}

TEST_F(TimelineClips, TypewriterRevealsATaggedSpanWholeAndPadsTheRest) {
  EventTextAnimation* bubble = MakeBubble();
  bubble->Run("ab<color=red>cd</color>e", 1, nullptr);
  // What the text mesh shows, each change once, over five seconds at one character a second.
  std::vector<std::string> shown;
  std::vector<bool> arrow;
  for (int i = 0; i < 250; ++i) {
    world().Step();
    if (shown.empty() || shown.back() != Shown(bubble)) {
      shown.push_back(Shown(bubble));
      arrow.push_back(ArrowShown(bubble));
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"a" + std::string(23, ' '), "ab" + std::string(22, ' '),
                                             "ab<color=red>cd</color> ", "ab<color=red>cd</color>e"}));
  EXPECT_EQ(arrow, (std::vector<bool>{false, false, false, true}));
}

TEST_F(TimelineClips, TypewriterCountsCodePointsAndKeepsLineBreaks) {
  EventTextAnimation* bubble = MakeBubble();
  int finished = 0;
  bubble->Run("あい\né😀x", 1, [&finished] { ++finished; });
  world().Step();
  // Every character counts once; wider ones pad with U+3000, the break stays from the first frame.
  const std::string space = std::string(EventTextAnimation::kIdeographicSpace);
  EXPECT_EQ(Shown(bubble), "あ" + space + "\n" + space + space + " ");
  world().StepFrames(50);
  EXPECT_EQ(Shown(bubble), "あい\n" + space + space + " ");

  // Paused, the text stands still; finished, a tap still reads it.
  engine::Time::SetTimeScale(0);
  world().StepFrames(100);
  EXPECT_EQ(Shown(bubble), "あい\n" + space + space + " ");
  Tap();
  EXPECT_EQ(Shown(bubble), "あい\n" + space + space + " ");  // not typing: the tap does nothing yet
  engine::Time::SetTimeScale(1);
  Tap();
  EXPECT_EQ(Shown(bubble), "あい\né😀x");
  EXPECT_EQ(finished, 0);
  engine::Time::SetTimeScale(0);
  Tap();
  EXPECT_EQ(finished, 1);
  Tap();
  EXPECT_EQ(finished, 1);
  engine::Time::SetTimeScale(1);
}

TEST_F(TimelineClips, AnEmptyTextIsCompleteAtOnceAndAnUnclosedTagTypesAsPlainText) {
  EventTextAnimation* bubble = MakeBubble();
  int finished = 0;
  bubble->Run("", 10, [&finished] { ++finished; });
  EXPECT_TRUE(ArrowShown(bubble));
  Tap();
  EXPECT_EQ(finished, 1);

  bubble->Run("a<b", 1, nullptr);
  world().StepFrames(100);
  EXPECT_EQ(Shown(bubble), "a< ");
}

TEST_F(TimelineClips, JumpHopsAndHoldsTheTimelineUntilTheLastGap) {
  engine::GameObject* hero = engine::GameObject::Create("Hero");
  hero->transform()->SetPosition({0, 1, 0});
  JumpAsset asset;
  asset._Parameter->Target = "Hero";
  asset._Parameter->Count = 2;
  asset._Parameter->IsStop = true;
  engine::PlayableDirector* director = MakeDirector({asset.CreateClip("Hop", 0, 0.1)});
  director->SetReferenceValue("Hero", hero);
  director->Play();
  EXPECT_EQ(director->State(), engine::PlayState::Paused);
  EXPECT_EQ(asset._Parameter->Director.Get(), director);
  float highest = 1;
  int pausedFrames = 0;
  for (int i = 0; i < 40; ++i) {
    world().Step();
    highest = std::max(highest, hero->transform()->Position().y);
    pausedFrames += director->State() == engine::PlayState::Paused;
  }
  EXPECT_NEAR(highest, 1.5f, 1e-4);
  EXPECT_NEAR(hero->transform()->Position().y, 1, 1e-4);
  EXPECT_NEAR(pausedFrames, 25, 2);  // two hops of 0.15 s and their 0.1 s gaps
  EXPECT_EQ(director->State(), engine::PlayState::Playing);
}

TEST_F(TimelineClips, FixedPositionUndoesMovesOnItsAxesOnly) {
  engine::GameObject* go = engine::GameObject::Create("Sign");
  go->transform()->SetPosition({1, 2, 3});
  go->AddComponent<FixedPosition>()->_Y = true;
  world().Step();
  go->transform()->SetPosition({5, 7, 3});
  world().Step();
  engine::Vector3 p = go->transform()->Position();
  EXPECT_FLOAT_EQ(p.x, 5);
  EXPECT_FLOAT_EQ(p.y, 2);
}

TEST_F(TimelineClips, CharacterAnimationBouncesEveryCycle) {
  engine::GameObject* go = engine::GameObject::Create("Hero");
  go->AddComponent<CharacterAnimation>();
  std::vector<int> tops;  // frames at which the scale peaks
  float last = 1, rising = false;
  for (int i = 0; i < 100; ++i) {
    world().Step();
    float s = go->transform()->LocalScale().x;
    if (s < last && rising) tops.push_back(i);
    rising = s > last;
    last = s;
  }
  ASSERT_GE(tops.size(), 2u);
  EXPECT_NEAR(tops[1] - tops[0], 45, 2);  // 0.5 s + 2 x 0.2 s
  EXPECT_LE(last, 1.1f + 1e-4f);
}

}  // namespace
