// The stage's control buttons and renderer helpers, stepped frame by frame with touches through the event
// system: the held walk button, the guarded press, the control lock, the stage music and the sorting and
// scrolling of meshes.

#include "stage/action/ButtonController.h"
#include "stage/action/ButtonEx.h"
#include "stage/action/ButtonTrigger.h"
#include "stage/action/MeshSort.h"
#include "stage/action/PlayStageBgm.h"
#include "stage/action/TextMeshSort.h"
#include "stage/action/UVScrollRepeat.h"

#include "engine/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/support/UiScene.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/stage/HudSounds.h"
#include "tests/support/stage/HudStages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::action::ButtonController;
using app::action::ButtonEx;
using app::action::ButtonTrigger;
using app::action::PlayStageBgm;
using Bgm = app::manager::SoundManager::Bgm;

// The button is 200 x 100 around this point, so kOff is well outside it and a move between the two
// enters or leaves the button.
constexpr engine::Vector2 kOn{300, 300};    // the button's centre
constexpr engine::Vector2 kOff{900, 1500};  // nowhere near it

// A button at kOn (200 x 100) over an event system.
class ButtonTest : public WorldFixture {
 protected:
  // The event system is what turns the touches of Input() into button events, so the tests need it
  // before they press.
  ButtonTest() {
    MakeEventSystem();
    button = MakeButton("Button", MakeCanvas()->transform(), kOn);
  }
  engine::InputSystem& Input() { return engine::InputSystem::Get(); }

  engine::Button* button = nullptr;
};

// ---- held button --------------------------------------------------------------------------------------------

class ButtonExTest : public ButtonTest {
 protected:
  // The helper sits on the same object as the Button and has its own onClick, which is the one
  // counted here. The step lets it start before the first touch.
  ButtonExTest() {
    ex = button->gameObject()->AddComponent<ButtonEx>();
    ex->onClick.AddListener([this] { ++calls; });
    world().Step();
  }
  // Calls made over the next `frames` frames.
  int CallsOver(int frames) {
    // Works with the difference, so calls from earlier parts of a test do not count.
    const int before = calls;
    world().StepFrames(frames);
    return calls - before;
  }

  ButtonEx* ex = nullptr;
  int calls = 0;
};

TEST_F(ButtonExTest, AHeldButtonCallsEveryFrameAndStopsWhileNotInteractable) {
  // A touch takes effect in the next step, which is why Press, Move and Release are each followed
  // by one before _IsOn is read.
  Input().Press(kOn);
  world().Step();
  EXPECT_TRUE(ex->_IsOn);
  EXPECT_EQ(CallsOver(10), 10);
  // Blocking the button does not end the hold: the calls pause from the very next frame and go on
  // when it is unblocked, without a new touch. Disabling the component stops them as well.
  button->SetInteractable(false);
  EXPECT_EQ(CallsOver(5), 0) << "stops at once";
  button->SetInteractable(true);
  EXPECT_EQ(CallsOver(5), 5) << "resumes while the finger stays";
  button->SetEnabled(false);
  EXPECT_EQ(CallsOver(3), 0) << "a disabled button does not call";
  button->SetEnabled(true);
  Input().Release();
  world().Step();
  EXPECT_FALSE(ex->_IsOn);
  EXPECT_EQ(CallsOver(5), 0);
}

// The hold follows whether the finger is over the button, not where it went down. Leaving clears
// _IsOn and coming back sets it again, even for a touch that began at kOff.
TEST_F(ButtonExTest, SlidingOffStopsTheCallsAndSlidingBackOnStartsThemWithoutANewPress) {
  Input().Press(kOn);
  world().StepFrames(3);
  Input().Move(kOff);
  world().Step();
  EXPECT_FALSE(ex->_IsOn);
  EXPECT_EQ(CallsOver(5), 0);
  Input().Move(kOn);
  world().Step();
  EXPECT_TRUE(ex->_IsOn);
  EXPECT_EQ(CallsOver(5), 5);
  Input().Release();
  world().Step();
  EXPECT_EQ(CallsOver(5), 0);

  // A finger pressed elsewhere and slid on starts the calls too.
  Input().Press(kOff);
  world().Step();
  Input().Move(kOn);
  world().Step();
  EXPECT_EQ(CallsOver(4), 4);
  Input().Release();
  world().Step();
}

TEST_F(ButtonExTest, TheButtonsOwnClickDoesNotCall) {
  // Press() succeeds, so the Button accepted the click; ButtonEx still stays silent because its
  // calls come from a held pointer.
  ASSERT_TRUE(button->Press());
  EXPECT_EQ(CallsOver(5), 0);
}

// ---- guarded press ------------------------------------------------------------------------------------------

TEST_F(ButtonTest, ATriggerPassesAPressOnlyWhileItsButtonAcceptsInput) {
  struct Case {
    const char* what;
    bool interactable;
    bool enabled;
    bool assigned;  // _Btn set in the scene, or taken from the object
    int downs;
  };
  const Case cases[] = {
      {"interactable", true, true, false, 1},
      {"interactable, assigned", true, true, true, 1},
      {"not interactable", false, true, false, 0},
      {"disabled", true, false, false, 0},
  };
  // One trigger serves the four cases, so each case must set _Btn and both button states itself.
  auto* trigger = button->gameObject()->AddComponent<ButtonTrigger>();
  int downs = 0, ups = 0;
  trigger->On(engine::EventTriggerType::PointerDown).AddListener([&](engine::PointerEventData*) { ++downs; });
  trigger->On(engine::EventTriggerType::PointerUp).AddListener([&](engine::PointerEventData*) { ++ups; });
  world().Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    downs = ups = 0;
    // With nullptr the trigger has to take the Button from its own object. The third and fourth
    // cases prove it does, since the press is blocked there.
    trigger->_Btn = c.assigned ? button : nullptr;
    button->SetInteractable(c.interactable);
    button->SetEnabled(c.enabled);
    Input().Press(kOn);
    world().Step();
    EXPECT_EQ(downs, c.downs);
    // Unlocking while held: the release later does not make up for the dropped press.
    button->SetInteractable(true);
    // Besides testing the late unlock, this gives the next case a working button. In the locked
    // cases downs stays 0 through the two held frames and the release, while ups still reaches 1.
    button->SetEnabled(true);
    world().StepFrames(2);
    Input().Release();
    world().Step();
    EXPECT_EQ(downs, c.downs);
    EXPECT_EQ(ups, 1) << "the release reaches its calls either way";
  }
}

// ---- control lock -------------------------------------------------------------------------------------------

class ControlLockTest : public WorldFixture {
 protected:
  ControlLockTest() : stages(world()) {}
  HudStages stages;
};

TEST_F(ControlLockTest, ButtonsFollowTheStagesControlLockFromTheNextFrame) {
  // The builder below fills this list by reference, so it must outlive the stage's creation; its
  // size is checked after Enter().
  std::vector<engine::Ref<engine::Button>> buttons;
  stages.Add(3, [&buttons](app::scene::Stage& stage) {
    engine::Canvas* canvas = MakeCanvas();
    // The canvas goes under the stage, so the controllers belong to the stage whose lock they
    // follow.
    canvas->transform()->SetParent(stage.transform(), false);
    for (const char* name : {"Left", "Right", "Jump"}) {
      engine::Button* b = MakeButton(name, canvas->transform(), {100, 100});
      b->gameObject()->AddComponent<ButtonController>();
      buttons.emplace_back(b);
    }
  });
  app::scene::Stage* stage = stages.Enter(3);
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(buttons.size(), 3u);
  // Reads the states anew on each call, in the order Left, Right, Jump.
  auto interactable = [&] {
    std::vector<bool> out;
    for (auto& b : buttons) out.push_back(b->Interactable());
    return out;
  };
  const std::vector<bool> all(3, true), none(3, false);
  EXPECT_EQ(interactable(), all);

  stage->SetIsDisableControl(true);
  world().Step();
  EXPECT_EQ(interactable(), none);
  // The controller writes the state each frame, so a value set by hand lasts until the next step.
  // The same happens in the other direction below, so a single button can't be kept locked this
  // way.
  buttons[1]->SetInteractable(true);  // undone on the next frame
  world().Step();
  EXPECT_EQ(interactable(), none);

  stage->SetIsDisableControl(false);
  world().Step();
  EXPECT_EQ(interactable(), all);
  buttons[0]->SetInteractable(false);
  world().Step();
  EXPECT_EQ(interactable(), all);
}

// ---- stage music --------------------------------------------------------------------------------------------

TEST(PlayStageBgm, TheEntryIsTheStageNumberClampedToTheTable) {
  // The number is used as the index without a shift, then held between 0 and entries - 1: stage 25
  // of 20 gives 19, -2 gives 0, and a table of one entry gives 0 for stage 7.
  struct Case {
    int stageNo, entries, entry;
  };
  for (const Case& c : {Case{3, 20, 3}, Case{1, 20, 1}, Case{0, 20, 0}, Case{19, 20, 19}, Case{25, 20, 19},
                        Case{-2, 20, 0}, Case{7, 1, 0}}) {
    EXPECT_EQ(PlayStageBgm::EntryOf(c.stageNo, c.entries), c.entry) << c.stageNo << " of " << c.entries;
  }
}

TEST_F(ControlLockTest, TheStageMusicIsTheStagesEntryOfTheTable) {
  MakeHudSounds();
  struct Case {
    int stageNo;
    Bgm played;
  };
  // Entry 3 and entry 19 differ from the rest.
  for (const Case& c : {Case{3, Bgm::Menu}, Case{25, Bgm::Clear}, Case{19, Bgm::Clear}, Case{1, Bgm::Game1}}) {
    SCOPED_TRACE(c.stageNo);
    stages.Add(c.stageNo, [](app::scene::Stage& stage) {
      auto* bgm = stage.gameObject()->AddComponent<PlayStageBgm>();
      // Checks the default table before its entries are written: indices 3 and 19 need all 20. A
      // failed assertion leaves only this builder, not the test.
      ASSERT_EQ(bgm->BgmNo.size(), 20u);
      for (Bgm b : bgm->BgmNo) ASSERT_EQ(b, Bgm::Game1);
      bgm->BgmNo[3] = Bgm::Menu;
      bgm->BgmNo[19] = Bgm::Clear;
    });
    stages.Enter(c.stageNo);
    EXPECT_EQ(app::manager::SoundManager::Instance()->PlayingBgm(), static_cast<int>(c.played));
  }
}

// ---- sorting and scrolling ----------------------------------------------------------------------------------

TEST(MeshSorting, BothSortersPutTheirRendererOnTheLayerAtTheOrder) {
  engine::World world;
  // Shared by both sorters, which have the same two fields but no common type here. The fields are
  // set before the first step, and one step must be enough to apply them.
  auto sorted = [&world](auto* sorter) {
    sorter->_SortingLayer = "Front";
    sorter->_OrderInLayer = -7;
    world.Step();
    auto* renderer = sorter->template GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->SortingLayerName(), "Front");
    EXPECT_EQ(renderer->SortingOrder(), -7);
  };
  engine::GameObject* mesh = engine::GameObject::Create("Mesh");
  mesh->AddComponent<engine::MeshRenderer>();
  sorted(mesh->AddComponent<app::action::MeshSort>());
  engine::GameObject* text = engine::GameObject::Create("Caption");
  text->AddComponent<engine::TextMesh>();
  text->AddComponent<engine::MeshRenderer>();
  sorted(text->AddComponent<app::action::TextMeshSort>());
}

class ScrollTest : public WorldFixture {
 protected:
  // A 3 x 2 quad in world scale (the parent gives x, the quad y), scrolling at `speed`.
  app::action::UVScrollRepeat* MakeQuad(engine::Vector2 speed, int vertices = 4) {
    engine::GameObject* parent = engine::GameObject::Create("Bg");
    // Scale comes from both levels of the hierarchy, 3 from the parent and 2 from the quad, so a
    // scroller that read only its own scale would give the wrong repeat.
    parent->transform()->SetLocalScale({3, 1, 1});
    engine::GameObject* go = engine::GameObject::Create("Quad", parent->transform());
    go->transform()->SetLocalScale({1, 2, 1});
    auto* filter = go->AddComponent<engine::MeshFilter>();
    auto mesh = std::make_shared<engine::Mesh>();
    // The corners are bottom left, top right, bottom right, top left. Expected coordinates must
    // follow this order: scaled by 3 x 2 they are (0,0), (3,2), (3,0), (0,2).
    std::vector<engine::Vector3> corners = {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}};
    // With three vertices the top left corner is cut off, which leaves a mesh the scroller can't
    // treat as a quad.
    corners.resize(static_cast<size_t>(vertices));
    mesh->SetVertices(corners);
    mesh->SetUv(std::vector<engine::Vector2>(corners.size()));
    filter->SetMesh(mesh);
    renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("scroll"));
    auto* scroll = go->AddComponent<app::action::UVScrollRepeat>();
    scroll->_Speed = speed;
    quad = filter;
    return scroll;
  }
  engine::Vector2 Offset() { return renderer->GetMaterial()->MainTextureOffset(); }

  engine::MeshFilter* quad = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(ScrollTest, TheTextureRepeatsOncePerWorldUnitAndMovesAWholeWidthInTwoSeconds) {
  MakeQuad({0.5f, 0});
  world().Step();
  EXPECT_EQ(quad->GetMesh()->Uv(), (std::vector<engine::Vector2>{{0, 0}, {3, 2}, {3, 0}, {0, 2}}));
  // Together with the step above this makes 120 frames, so the first frame counts as well: 120 /
  // 60 * 0.5 = 1.
  world().StepFrames(119);  // two seconds since the first frame, at 60 frames a second
  EXPECT_NEAR(Offset().x, 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(Offset().y, 0);

  engine::Time::SetTimeScale(0);
  world().StepFrames(30);
  EXPECT_NEAR(Offset().x, 1.0f, 1e-4) << "a pause stops the scroll";
  engine::Time::SetTimeScale(1);
  // Sixty more frames add 0.5. The thirty paused ones are not made up for, because the scroll runs
  // on scaled time.
  world().StepFrames(60);
  EXPECT_NEAR(Offset().x, 1.5f, 1e-4) << "no wrap: the offset keeps growing";
}

TEST_F(ScrollTest, AMeshThatIsNotAQuadKeepsItsCoordinatesAndStillScrolls) {
  // Announced before the first step, in which the scroller starts and meets the mesh.
  ExpectError("no four-vertex quad");
  MakeQuad({0, 1}, 3);
  world().StepFrames(30);
  // The coordinates are still the three zero pairs from MakeQuad, while thirty frames at speed 1
  // move the offset by 30 / 60 = 0.5.
  EXPECT_EQ(quad->GetMesh()->Uv(), std::vector<engine::Vector2>(3));
  EXPECT_NEAR(Offset().y, 0.5f, 1e-4);
}

}  // namespace
}  // namespace tessel::test
