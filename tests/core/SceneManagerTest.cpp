// The scene stack with its controllers, in whole flows stepped frame by frame: the steps of a change and
// their frames, the way back over several scenes, reloads, changes asked during a fade, and a controller
// that throws as it wakes.

#include "core/SceneManager.h"

#include "core/Base.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/core/StackScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace Time = engine::Time;
using tessel::app::manager::SceneEvent;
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
  for (std::string& line : const_cast<Lines&>(trace.Lines())) line = std::to_string(std::stoi(line) - start) + line.substr(line.find(' '));
  EXPECT_EQ(trace.Lines(), (Lines{"0 stack change A single", "1 scene load A mode=single", "1 stack Loaded A priority=1",
                                  "11 stack Showed A"}));
}

}  // namespace
