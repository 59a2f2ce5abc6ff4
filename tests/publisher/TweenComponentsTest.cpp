// The endless tweens of the scenes: each sampled at its turn-arounds (the scale tweens go back and forth,
// the hop starts again from the bottom), frozen while the game is paused, and gone with its object.

#include "tests/publisher/PublisherFixture.h"

#include "core/TimeScaler.h"
#include "publisher/HandScaleTween.h"
#include "publisher/JumpTween.h"
#include "publisher/ScaleTween.h"

#include <functional>

namespace {

using engine::GameObject;
using tessel::utility::TimeScaler;

class TweenComponentsTest : public tessel::test::PublisherFixture {
 protected:
  static constexpr double kFrame = 0.01;
  // Steps until `seconds` have passed since the tween started.
  void StepTo(double seconds) {
    while (elapsed_ + kFrame / 2 < seconds) {
      world->Step(kFrame);
      elapsed_ += kFrame;
    }
  }
  // Makes the object, runs its first frame (which makes the tween) and the frame the tween starts on.
  GameObject* Make(const std::function<void(GameObject*)>& add) {
    GameObject* go = GameObject::Create("Tweened");
    go->transform()->SetPosition({0, 1, 0});
    add(go);
    world->Step(kFrame);
    elapsed_ = 0;
    return go;
  }
  double elapsed_ = 0;
};

TEST_F(TweenComponentsTest, EachTweenTurnsAroundOnTimeAndGoesOnForever) {
  struct Sample {
    double at;
    float value;
  };
  struct Case {
    const char* name;
    std::function<void(GameObject*)> add;
    std::function<float(GameObject*)> read;
    std::vector<Sample> samples;
  };
  auto scale = [](GameObject* go) { return go->transform()->LocalScale().x; };
  auto height = [](GameObject* go) { return go->transform()->Position().y; };
  const Case kCases[] = {
      {"hand", [](GameObject* go) { go->AddComponent<HandScaleTween>(); }, scale,
       {{0, 1}, {0.3, 0.8f}, {0.6, 1}, {0.9, 0.8f}, {3.0, 1}, {3.3, 0.8f}}},
      {"scale", [](GameObject* go) { go->AddComponent<ScaleTween>(); }, scale,
       {{0, 1}, {0.5, 1.3f}, {1.0, 1}, {2.5, 1.3f}, {3.0, 1}}},
      {"jump", [](GameObject* go) { go->AddComponent<JumpTween>(); }, height,
       {{0, 1}, {0.49, 3}, {0.51, 1.06f}, {0.99, 3}, {2.99, 3}, {3.01, 1.06f}}},  // back at the bottom past 0.5
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Make(c.add);
    for (const Sample& s : c.samples) {
      StepTo(s.at);
      EXPECT_NEAR(c.read(go), s.value, 0.03f) << "at " << s.at;
    }
    engine::Destroy(go);
    world->Step(kFrame);
  }
}

TEST_F(TweenComponentsTest, APauseFreezesTheTweenAndItsObjectsDestructionEndsIt) {
  GameObject::Create("TimeScaler")->AddComponent<TimeScaler>();
  GameObject* go = Make([](GameObject* g) { g->AddComponent<ScaleTween>(); });
  StepTo(0.25);
  float before = go->transform()->LocalScale().x;
  EXPECT_GT(before, 1.1f);
  TimeScaler::Pause();
  world->StepSeconds(1);
  EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, before);
  TimeScaler::Resume();
  engine::Destroy(go);
  world->StepSeconds(1);  // nothing touches the destroyed object
  EXPECT_TRUE(log->Lines().empty());
}

}  // namespace
