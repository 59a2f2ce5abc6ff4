/*
 * Checks drags that need no collider, one on the camera's own plane and one at a set distance in
 * front of a perspective camera. The recognisers sit on a plain object, and the expected positions
 * follow from the camera's place, its field of view and that distance.
 */
#include "core/touch/DragPerspective.h"

#include "core/touch/Drag2DNoCollider.h"
#include "tests/core/touch/DragTestKit.h"

using engine::Vector3;
using tessel::touch::Drag2DNoCollider;
using tessel::touch::DragPerspective;

namespace {

class ScreenWideDragTest : public tessel::test::DragFixture {};

TEST_F(ScreenWideDragTest, ANoColliderDragStartsAnywhereAndKeepsTheCamerasDepth) {
  // The published z is -10, the camera's own, not the z 0 plane that Screen projects from.
  Watch<Drag2DNoCollider>(engine::GameObject::Create("Screen"));
  Wait(1);
  Press(Screen({1, 2}));   // frame 2: nothing there
  Move(Screen({-1, 0}));
  Release();               // frame 4
  EXPECT_EQ(events, (std::vector<std::string>{Event(2, "start", {1, 2, -10}), Event(3, "drag", {-1, 0, -10}),
                                              Event(4, "end", {-1, 0, -10})}));
}

TEST_F(ScreenWideDragTest, APerspectiveDragLiesItsDistanceInFrontOfTheCamera) {
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);  // half the view's height equals the distance
  camera->transform()->SetPosition({1, 0, -10});
  auto* drag = Watch<DragPerspective>(engine::GameObject::Create("Screen"));
  Wait(1);
  Press({540, 960});    // frame 2: the screen's centre
  Move({540, 1920});    // the top edge
  // The distance is read again at the release: 4 units from z -10 is z -6, where the top edge lies
  // at y 4 instead of 10.
  drag->_CameraDistance = 4;
  Release();            // frame 4
  EXPECT_EQ(events, (std::vector<std::string>{Event(2, "start", {1, 0, 0}), Event(3, "drag", {1, 10, 0}),
                                              Event(4, "end", {1, 4, -6})}));
}

TEST_F(ScreenWideDragTest, WithoutAMainCameraNoDragStarts) {
  // Both kinds write to the same journal, so a start from either would fail the test.
  Watch<Drag2DNoCollider>(engine::GameObject::Create("Screen"));
  Watch<DragPerspective>(engine::GameObject::Create("Screen"));
  camera->gameObject()->SetActive(false);
  Press({540, 960});
  Release();
  EXPECT_TRUE(events.empty());
}

}  // namespace
