// The scene stack with its controllers, in whole flows stepped frame by frame: the steps of a change and
// their frames, the way back over several scenes, reloads, changes asked during a fade, and a controller
// that throws as it wakes.

#include "core/SceneManager.h"

#include "core/Base.h"
#include "core/SceneStackHooks.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/core/StackScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

namespace Time = engine::Time;
using tessel::app::manager::SceneEvent;
using engine::LogLevel;
using StackManager = tessel::app::manager::SceneManager;
using tessel::app::manager::SceneParam;
using tessel::test::FindStackScene;
using tessel::test::StackSceneParts;
using testing::ElementsAre;

namespace {

using Lines = std::vector<std::string>;

// Frames of 0.05 s: a scene's 0.5 s fade takes ten of them.
class SceneStack : public tessel::test::WorldFixture {
 protected:
  SceneStack() {
    world().SetFrameTime(0.05);
    manager = tessel::test::MakeSceneManager();
    for (const char* name : {"A", "B", "C"}) scenes.Add(name);
    // Test scenes stay out of the host's trace; its unload handler tells the order.
    engine::SceneManager::AddSceneUnloaded([this](engine::Scene& scene) { unloaded.push_back(scene.Name()); });
  }

  // Changes and steps until the change has ended.
  void ChangeAndSettle(const std::string& name, bool isSingle, std::any param = {}) {
    manager->Change(name, isSingle, std::move(param));
    Settle();
  }
  void Settle() {
    for (int i = 0; i < 100 && manager->IsChanging(); ++i) world().Step();
    world().Step();  // unloads asked at the end of a change complete on the next frame
  }

  static bool Input(const std::string& scene) {
    StackSceneParts parts = FindStackScene(scene);
    return parts.controller && parts.controller->IsInputEnabled();
  }

  // The trace from frame `start` on, each line's frame counted from it.
  Lines Relative(int start) const {
    Lines out;
    for (const std::string& line : trace.Lines()) {
      std::size_t space = line.find(' ');
      out.push_back(std::to_string(std::stoi(line.substr(0, space)) - start) + line.substr(space));
    }
    return out;
  }

  Lines unloaded;
  tessel::test::StackScenes scenes;
  tessel::test::StackTrace trace;
  StackManager* manager = nullptr;
};

TEST_F(SceneStack, FirstChangeFromBootLoadsFadesInAndShows) {
  int start = Time::FrameCount();
  manager->Change("A", true, std::string("hello"));
  world().Step();
  StackSceneParts a = FindStackScene("A");
  ASSERT_TRUE(a.controller);
  EXPECT_EQ(a.Depth(), 1);
  EXPECT_FALSE(a.controller->IsInputEnabled());
  EXPECT_EQ(std::any_cast<std::string>(a.controller->paramAtStart), "hello");
  EXPECT_EQ(a.group->Alpha(), 0);
  world().StepFrames(5);
  EXPECT_NEAR(a.group->Alpha(), 0.5f, 0.11f);
  EXPECT_FALSE(a.controller->IsInputEnabled());
  Settle();
  EXPECT_EQ(a.group->Alpha(), 1);
  EXPECT_EQ(a.Depth(), 0);
  EXPECT_TRUE(a.controller->IsInputEnabled());
  EXPECT_EQ(manager->_SceneList(), Lines{"A"});
  EXPECT_EQ(manager->ActiveName(), "A");
  EXPECT_EQ(Relative(start), (Lines{"0 stack change A single", "1 scene load A mode=single",
                                    "1 stack Loaded A priority=1", "11 stack Showed A"}));
}

TEST_F(SceneStack, ThreeScenesThenBackTwoLevelsUnloadsBothAboveLowerFirst) {
  ChangeAndSettle("A", true);
  FindStackScene("A").spare->SetActive(false);
  ChangeAndSettle("B", false);
  StackSceneParts a = FindStackScene("A");
  EXPECT_FALSE(a.content->ActiveSelf());  // hidden under B
  EXPECT_FALSE(a.canvas->ActiveSelf());

  // While C loads and fades in, no scene takes input.
  manager->Change("C", false, 7);
  world().Step();
  EXPECT_FALSE(Input("A"));
  EXPECT_FALSE(Input("B"));
  EXPECT_FALSE(Input("C"));
  EXPECT_EQ(FindStackScene("C").Depth(), 3);
  Settle();
  EXPECT_TRUE(Input("C"));
  EXPECT_FALSE(FindStackScene("B").content->ActiveSelf());
  EXPECT_EQ(manager->_SceneList(), (Lines{"A", "B", "C"}));

  trace.Clear();
  unloaded.clear();
  int start = Time::FrameCount();
  StackSceneParts b = FindStackScene("B");
  StackSceneParts c = FindStackScene("C");
  manager->Change("A", false, std::string("back"));
  // A comes back at once, as it was, with the new argument; only C, the scene on top, fades out.
  EXPECT_TRUE(a.content->ActiveSelf());
  EXPECT_TRUE(a.canvas->ActiveSelf());
  EXPECT_FALSE(a.spare->ActiveSelf());
  EXPECT_EQ(std::any_cast<std::string>(a.controller->Param()), "back");
  EXPECT_FALSE(Input("A"));
  EXPECT_EQ(c.Depth(), 3);
  world().StepFrames(5);
  EXPECT_NEAR(c.group->Alpha(), 0.5f, 0.11f);
  EXPECT_NEAR(c.sprite->GetColor().a, 0.5f, 0.11f);
  EXPECT_EQ(b.group->Alpha(), 1);  // B never animates
  Settle();
  EXPECT_TRUE(Input("A"));
  EXPECT_EQ(manager->_SceneList(), Lines{"A"});
  EXPECT_EQ(Relative(start), (Lines{"0 stack change A additive", "0 stack Hide A priority=3", "10 stack unload B",
                                    "10 stack unload C", "10 stack Hidden A"}));
  EXPECT_EQ(unloaded, (Lines{"B", "C"}));
}

TEST_F(SceneStack, OnChangeSceneCarriesOnlyShowedAndHidden) {
  std::vector<std::string> seen;
  manager->OnChangeScene().Subscribe([&](const SceneParam& e) {
    seen.push_back(std::string(tessel::app::manager::SceneEventName(e.Event)) + " " + e.Name);
  });
  ChangeAndSettle("A", true);
  ChangeAndSettle("B", false);
  ChangeAndSettle("A", false);
  EXPECT_EQ(seen, (Lines{"Showed A", "Showed B", "Hidden A"}));
}

TEST_F(SceneStack, ReloadPublishesOnlyShowedAndKeepsOneEntry) {
  ChangeAndSettle("A", true);
  ChangeAndSettle("B", true);
  engine::Ref<tessel::test::ProbeScene> before(FindStackScene("B").controller);
  trace.Clear();
  unloaded.clear();
  int start = Time::FrameCount();
  manager->Reload();
  Settle();
  StackSceneParts b = FindStackScene("B");
  EXPECT_FALSE(before);  // the old instance is gone
  EXPECT_EQ(b.controller->inits, 1);
  EXPECT_FALSE(b.controller->Param().has_value());
  EXPECT_EQ(b.group->Alpha(), 1);  // no fade-in
  EXPECT_EQ(manager->ActiveName(), "B");
  EXPECT_EQ(manager->_SceneList(), Lines{"B"});
  EXPECT_EQ(Relative(start), (Lines{"0 stack reload B", "1 scene load B mode=single", "1 stack Showed B"}));
  EXPECT_EQ(unloaded, Lines{"B"});
}

TEST_F(SceneStack, ChangeToTheTopSceneOnlyHidesItAndTakesTheNewArgument) {
  ChangeAndSettle("A", true);
  ChangeAndSettle("B", false, 1);
  trace.Clear();
  manager->Change("B", false, 2);
  EXPECT_FALSE(manager->IsChanging());
  world().StepFrames(15);
  EXPECT_EQ(trace.Steps(), (Lines{"stack change B additive", "stack Hide B priority=2"}));
  StackSceneParts b = FindStackScene("B");
  EXPECT_EQ(std::any_cast<int>(b.controller->Param()), 2);
  EXPECT_EQ(b.group->Alpha(), 1);
  EXPECT_EQ(manager->_SceneList(), (Lines{"A", "B"}));
  // Nothing is left waiting: the next change runs.
  ChangeAndSettle("A", false);
  EXPECT_EQ(manager->_SceneList(), Lines{"A"});
  EXPECT_FALSE(FindStackScene("A").controller->Param().has_value());  // no argument this time
}

// A change asked while another is in progress runs once that one has ended; the scene on top is then the
// one the last change asked for, with its children showing.
TEST_F(SceneStack, ChangesAskedDuringAFadeRunInTurnOnceItEnds) {
  ChangeAndSettle("A", true);
  manager->Change("B", false);
  world().StepFrames(4);  // B is fading in
  manager->Change("C", false);
  manager->Change("A", false, std::string("home"));
  EXPECT_EQ(manager->ActiveName(), "B");
  Settle();
  EXPECT_EQ(trace.Steps(),
            (Lines{"stack change A single", "scene load A mode=single", "stack Loaded A priority=1", "stack Showed A",
                   "stack change B additive", "stack PreLoad B", "scene load B mode=additive",
                   "stack Loaded B priority=2", "stack queued change C additive", "stack queued change A additive",
                   "stack Showed B", "stack change C additive", "stack PreLoad C", "scene load C mode=additive",
                   "stack Loaded C priority=3", "stack Showed C", "stack change A additive", "stack Hide A priority=3",
                   "stack unload B", "stack unload C", "stack Hidden A"}));
  EXPECT_EQ(unloaded, (Lines{"Untitled", "B", "C"}));
  StackSceneParts a = FindStackScene("A");
  EXPECT_TRUE(a.content->ActiveSelf());
  EXPECT_TRUE(a.controller->IsInputEnabled());
  EXPECT_EQ(std::any_cast<std::string>(a.controller->Param()), "home");
}

TEST_F(SceneStack, AForwardChangeDuringAFadeLeavesTheNewTopSceneShowing) {
  ChangeAndSettle("A", true);
  manager->Change("B", false);
  world().StepFrames(2);
  manager->Change("C", false);
  Settle();
  StackSceneParts c = FindStackScene("C");
  EXPECT_TRUE(c.content->ActiveSelf());
  EXPECT_TRUE(c.canvas->ActiveSelf());
  EXPECT_TRUE(c.controller->IsInputEnabled());
  EXPECT_FALSE(FindStackScene("B").content->ActiveSelf());
  EXPECT_FALSE(Input("B"));
}

TEST_F(SceneStack, AControllerThatThrowsAsItWakesIsLoggedAndTheStackGoesOn) {
  scenes.Add("Broken", {.throwInInit = true});
  ExpectError("broken scene Broken");
  ChangeAndSettle("A", true);
  ChangeAndSettle("Broken", false);
  EXPECT_TRUE(log_.Contains("broken scene Broken", LogLevel::Error));
  EXPECT_EQ(manager->_SceneList(), (Lines{"A", "Broken"}));
  EXPECT_TRUE(Input("Broken"));
  ChangeAndSettle("A", false);
  EXPECT_EQ(manager->_SceneList(), Lines{"A"});
  EXPECT_TRUE(Input("A"));
  ChangeAndSettle("C", false);
  EXPECT_TRUE(Input("C"));
}

TEST_F(SceneStack, WithoutACanvasGroupShowedFollowsLoadedInTheSameFrameWhileSpritesStillFade) {
  scenes.Add("Plain", {.canvasGroup = false});
  ChangeAndSettle("A", true);
  FindStackScene("A").sprite->SetColor({1, 1, 1, 1});
  manager->Change("Plain", false);
  world().Step();
  EXPECT_FALSE(manager->IsChanging());
  EXPECT_THAT(trace.Steps(), testing::Contains("stack Showed Plain"));
  StackSceneParts plain = FindStackScene("Plain");
  EXPECT_TRUE(plain.controller->IsInputEnabled());
  plain.sprite->SetColor({1, 1, 1, 0.2f});
  // The sprite's tween takes its start value on its first frame.
  world().StepFrames(11);
  EXPECT_EQ(plain.sprite->GetColor().a, 1);
}

TEST_F(SceneStack, APausedGameHoldsTheFade) {
  manager->Change("A", true);
  world().StepFrames(3);
  float alpha = FindStackScene("A").group->Alpha();
  Time::SetTimeScale(0);
  world().StepFrames(40);
  EXPECT_EQ(FindStackScene("A").group->Alpha(), alpha);
  EXPECT_TRUE(manager->IsChanging());
  Time::SetTimeScale(1);
  Settle();
  EXPECT_TRUE(Input("A"));
}

TEST_F(SceneStack, AnUnknownSceneIsLoggedAndEndsTheChange) {
  ExpectError("Nowhere");
  ChangeAndSettle("A", true);
  manager->Change("Nowhere", false);
  EXPECT_FALSE(manager->IsChanging());
  ChangeAndSettle("B", false);
  EXPECT_EQ(manager->_SceneList(), (Lines{"A", "B"}));
}

}  // namespace

namespace {

TEST_F(SceneStack, ChangeHooksRunAsEachChangeStartsAndOneThatThrowsIsLogged) {
  using tessel::app::manager::SceneStackHooks;
  ExpectError("hook failed");
  Lines seen;
  engine::ScopedRegistration<SceneStackHooks::ChangeHook> first(
      SceneStackHooks::ChangeHooks(), "a-probe", [&](const std::string& name) {
        seen.push_back(name + " active=" + manager->ActiveName() + " stack=" + std::to_string(trace.Lines().size()));
      });
  engine::ScopedRegistration<SceneStackHooks::ChangeHook> second(
      SceneStackHooks::ChangeHooks(), "b-broken", [](const std::string&) { throw std::runtime_error("hook failed"); });
  ChangeAndSettle("A", true);
  trace.Clear();
  ChangeAndSettle("B", false);
  EXPECT_EQ(seen, (Lines{"A active=A stack=1", "B active=B stack=1"}));  // after the request's line, before PreLoad
  EXPECT_TRUE(log_.Contains("change hook b-broken failed for B: hook failed", LogLevel::Error));
  EXPECT_EQ(manager->_SceneList(), (Lines{"A", "B"}));
}

}  // namespace
