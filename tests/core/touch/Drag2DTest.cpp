/*
 * Checks a drag that must begin with a press on an object's collider and then follows the finger
 * anywhere. Each test places boxes, watches their start, drag and end streams, and steps one frame
 * per finger event, so the frame numbers in the expected journal follow from the order of the
 * calls. The later tests break the flow, by hiding the object or switching off the camera in
 * mid-drag.
 */
#include "core/touch/Drag2D.h"

#include "tests/core/touch/DragTestKit.h"

using engine::Vector3;
using tessel::touch::Drag2D;

namespace {

class Drag2DTest : public tessel::test::DragFixture {};

TEST_F(Drag2DTest, APressOnTheObjectDragsItWhereverTheFingerGoes) {
  Watch<Drag2D>(Box("Box", {0, 0, 0}));
  Wait(1);
  Press(Screen({2, 0}));      // frame 2: beside the object
  Move(Screen({0, 0}));       // sliding onto it starts nothing
  Release();                  // frame 4
  // The box is one unit wide and high around the origin, so 0.25, 0.4 lies within its half unit
  // while 2, 0 does not.
  Press(Screen({0.25f, 0.4f}));  // frame 5: on it
  Wait(1);
  Move(Screen({1, 2}));       // frame 7
  Move(Screen({2, -4}));      // frame 8: far off the object
  Release();                  // frame 9
  EXPECT_EQ(events, (std::vector<std::string>{Event(5, "start", {0.25f, 0.4f, 0}), Event(6, "drag", {0.25f, 0.4f, 0}),
                                              Event(7, "drag", {1, 2, 0}), Event(8, "drag", {2, -4, 0}),
                                              Event(9, "end", {2, -4, 0})}));
}

TEST_F(Drag2DTest, OfTwoObjectsUnderTheFingerOnlyTheNearerDrags) {
  Watch<Drag2D>(Box("Back", {0, 0, 1}), "back ");
  // Front covers x 0 to 1 and Back x -0.5 to 0.5, so 0.25 hits both and -0.4 only Back. Front is
  // nearer to the camera at z -10.
  Watch<Drag2D>(Box("Front", {0.5f, 0, 0}), "front ");
  Wait(1);
  Press(Screen({0.25f, 0}));  // frame 2: over both
  // A release in the frame after the press gives a start and an end with no drag between them.
  Release();
  Press(Screen({-0.4f, 0}));  // frame 4: over Back alone
  Release();
  EXPECT_EQ(events, (std::vector<std::string>{Event(2, "front start", {0.25f, 0, 0}), Event(3, "front end", {0.25f, 0, 0}),
                                              Event(4, "back start", {-0.4f, 0, 0}), Event(5, "back end", {-0.4f, 0, 0})}));
}

TEST_F(Drag2DTest, ADragWhoseReleaseWasMissedGoesOnUntilTheNextReleaseSeen) {
  engine::GameObject* box = Box("Box", {0, 0, 0});
  Watch<Drag2D>(box);
  Wait(1);
  Press(Screen({0, 0}));   // frame 2
  box->SetActive(false);
  Release();               // frame 3: unseen
  Press(Screen({3, 3}));   // frame 4: unseen
  box->SetActive(true);
  Move(Screen({2, 2}));    // frame 5: the drag goes on
  Release();               // frame 6
  EXPECT_EQ(events, (std::vector<std::string>{Event(2, "start", {0, 0, 0}), Event(5, "drag", {2, 2, 0}),
                                              Event(6, "end", {2, 2, 0})}));
}

TEST_F(Drag2DTest, ADragThatLosesTheCameraEndsAtItsLastPosition) {
  Watch<Drag2D>(Box("Box", {0, 0, 0}));
  Wait(1);
  engine::Vector2 far = Screen({1, 1});
  Press(Screen({0, 0}));   // frame 2
  Move(far);               // frame 3
  // Without a camera there is no drag event in frames 4 and 5, and the end repeats 1, 1 from frame
  // 3.
  camera->SetEnabled(false);
  Wait(2);                 // frames 4, 5: no camera, no positions
  Release();               // frame 6
  EXPECT_EQ(events, (std::vector<std::string>{Event(2, "start", {0, 0, 0}), Event(3, "drag", {1, 1, 0}),
                                              Event(6, "end", {1, 1, 0})}));
}

}  // namespace
