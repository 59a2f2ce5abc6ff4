#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Samples the input in Update, as game code reads it.
class InputProbe : public MonoBehaviour {
  TESSEL_COMPONENT(InputProbe, MonoBehaviour)

 public:
  std::vector<std::string> frames;
  void Update() override {
    std::string f;
    if (Input::GetMouseButtonDown(0)) f += "down ";
    if (Input::GetMouseButton(0)) f += "held ";
    if (Input::GetMouseButtonUp(0)) f += "up ";
    Vector3 p = Input::MousePosition();
    f += std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    f += " touches=" + std::to_string(Input::TouchCount());
    if (Input::GetKeyDown(KeyCode::Space)) f += " space-down";
    if (Input::GetKey("space")) f += " space";
    if (Input::GetKeyUp(KeyCode::Space)) f += " space-up";
    frames.push_back(f);
  }
};
TESSEL_REGISTER(InputProbe)

TEST(InputSystem, EachFingerAndKeyTakesOneEventAFrameInTheOrderQueued) {
  World world;
  auto* probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
  auto& input = InputSystem::Get();
  input.Press({10, 20});
  input.Move({30, 40});
  input.Release();
  input.KeyDown(KeyCode::Space);
  input.KeyUp(KeyCode::Space);
  world.StepFrames(4);
  EXPECT_EQ(probe->frames, (std::vector<std::string>{
                               "down held 10,20 touches=1 space-down space",
                               "held 30,40 touches=1 space-up",
                               "up 30,40 touches=1",
                               "0,0 touches=0",
                           }));
  EXPECT_EQ(input.PendingFrames(), 0);
}

TEST(InputSystem, TouchesCarryPhasesDeltasAndThePrimaryFinger) {
  World world;
  auto& input = InputSystem::Get();
  input.Press({100, 100}, 0);
  input.Press({500, 500}, 1);
  input.Move({110, 100}, 0);
  input.Release(0);
  world.Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 0}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));  // the primary finger simulates the mouse
  world.Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  // Finger 1 began while finger 0 was down, so it never becomes the primary one.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(5).fingerId, -1);

  input.SetMultiTouchEnabled(false);
  input.Press({1, 1}, 2);
  world.Step();
  EXPECT_EQ(Input::TouchCount(), 1);  // only the first finger down counts
}

TEST(InputSystem, TheMouseIsItsOwnPointerWhenFed) {
  World world;
  auto& input = InputSystem::Get();
  EXPECT_FALSE(Input::MousePresent());
  input.MouseMove({5, 6});
  input.MousePress({7, 8});
  input.MouseRelease();
  world.Step();
  EXPECT_TRUE(Input::MousePresent());
  EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{5, 6}));
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(input.RawMouseButton(0));
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // Clear lifts everything at once, with no release reported.
  input.KeyDown(KeyCode::A);
  world.Step();
  input.Clear();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

}  // namespace
