#include "core/touch/Touch2D.h"

#include "core/Layer.h"
#include "engine/physics/Physics2D.h"
#include "tests/core/touch/TouchFixture.h"

using engine::Vector3;
using tessel::touch::IObservableTouchDown;
using tessel::touch::IObservableTouchUp;
using tessel::touch::Touch2D;

namespace {

class Touch2DTest : public tessel::test::TouchFixture {
 protected:
  // A recogniser on `go`, found through its interfaces as a consumer finds it.
  void Watch(engine::GameObject* go, const std::string& name = "") {
    go->AddComponent<Touch2D>();
    Record(go->GetComponentInChildren<IObservableTouchDown>()->OnTouchDown(), name + "down");
    Record(go->GetComponentInChildren<IObservableTouchUp>()->OnTouchUp(), name + "up");
  }
};

TEST_F(Touch2DTest, AnUpNeedsAPressOnTheObjectAndAReleaseOverIt) {
  engine::GameObject* box = Box("Box", {0, 0, 0});
  Watch(box);
  Wait(2);
  Press(Screen({0.25f, 0.25f}));  // frame 3
  Move(Screen({0.1f, -0.2f}));
  Release();                      // frame 5: over the object
  Press(Screen({0, 0}));          // frame 6
  Move(Screen({3, 3}));
  Release();                      // frame 8: off it, silently
  Press(Screen({2, 0}));          // frame 9: beside it
  Move(Screen({0, 0}));
  Release();                      // frame 11: over it, but the touch did not begin on it
  EXPECT_EQ(events, (std::vector<std::string>{Event(3, "down", {0.25f, 0.25f, 0}), Event(5, "up", {0.1f, -0.2f, 0}),
                                              Event(6, "down", {0, 0, 0})}));
}

TEST_F(Touch2DTest, OnlyTheFirstColliderUnderTheFingerCountsAndItMustBeTheObjectsOwn) {
  // Front (z -1) lies over Back at x 0; Trigger is a trigger collider at x 2, which queries hit;
  // Ghost on "Ignore Raycast" lies over Plain at x -2; Parent's only collider is on its child at y 3.
  Watch(Box("Back", {0, 0, 0}), "back ");
  Watch(Box("Front", {0, 0, -1}), "front ");
  engine::GameObject* trigger = Box("Trigger", {2, 0, 0});
  trigger->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  Watch(trigger, "trigger ");
  Watch(Box("Plain", {-2, 0, 0}), "plain ");
  Box("Ghost", {-2, 0, -1})->SetLayer(engine::LayerMask::NameToLayer(tessel::app::Layer::Ignore));
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  Box("Child", {0, 3, 0}, {1, 1}, parent->transform());
  Watch(parent, "parent ");
  Wait(1);
  for (engine::Vector2 at : {engine::Vector2{0, 0}, {2, 0}, {-2, 0}, {0, 3}}) Tap(Screen(at));
  EXPECT_EQ(events, (std::vector<std::string>{
                        Event(2, "front down", {0, 0, 0}), Event(3, "front up", {0, 0, 0}),
                        Event(4, "trigger down", {2, 0, 0}), Event(5, "trigger up", {2, 0, 0}),
                        Event(6, "plain down", {-2, 0, 0}), Event(7, "plain up", {-2, 0, 0})}));
}

TEST_F(Touch2DTest, WithoutAMainCameraNoTouchPasses) {
  Watch(Box("Box", {0, 0, 0}));
  engine::Vector2 centre = Screen({0, 0});
  camera->gameObject()->SetTag("Untagged");
  Tap(centre);
  Wait(1);
  EXPECT_TRUE(events.empty());
}

}  // namespace
