/*
 * Turns engine events into recorded lines and compares them: frame hooks, disable and destroy, 2D
 * contacts, particle collisions and button clicks. A test makes its engine::World first, builds
 * objects in it, subscribes, then drives frames with Step or destroys objects. The Recorder stamps
 * what arrives with the frame number, as in "f1 update next ()", and Take() hands the lines over,
 * so order and timing are checked along with content. Destroy takes effect during the next Step,
 * while DestroyImmediate acts within the current frame.
 */
#include "rx/Triggers.h"

#include "engine/particles/ParticleSystem.h"

#include "tests/rx/Recorder.h"

#include <gtest/gtest.h>

using tessel::test::Events;
using tessel::test::Recorder;

namespace {

engine::MonoBehaviour* Owner(const char* name) {
  return engine::GameObject::Create(name)->AddComponent<engine::MonoBehaviour>();
}

TEST(Triggers, FrameHooksStreamWhileTheObjectIsActiveAndCompleteAtItsDestruction) {
  engine::World world;
  Recorder r;
  auto* owner = Owner("owner");
  r.Watch<rx::Unit>(rx::UpdateAsObservable(owner), "update");
  r.Watch<rx::Unit>(rx::LateUpdateAsObservable(owner), "late");
  r.Watch<rx::Unit>(rx::FixedUpdateAsObservable(owner), "fixed");
  r.Watch<rx::Unit>(rx::OnDisableAsObservable(owner), "disable");
  r.Watch<rx::Unit>(rx::OnDestroyAsObservable(owner), "destroy");
  owner->SetEnabled(false);  // the triggers do not depend on the asking component
  world.Step(0.02);
  // The disable item arrives inside this call, still in frame 1. The Step after it is frame 2,
  // which leaves no line because the object is inactive.
  owner->gameObject()->SetActive(false);
  world.Step(0.02);
  owner->gameObject()->SetActive(true);
  // Only marks the object: frame 3 still runs its fixed, update and late hooks, then come the
  // disable item, the completions in order of subscription, and last the destroy item with its own
  // completion.
  engine::Destroy(owner->gameObject());
  world.Step(0.02);
  EXPECT_EQ(r.Take(), (Events{"f1 fixed next ()", "f1 update next ()", "f1 late next ()", "f1 disable next ()",
                              "f3 fixed next ()", "f3 update next ()", "f3 late next ()", "f3 disable next ()",
                              "f3 update done", "f3 late done", "f3 fixed done", "f3 disable done",
                              "f3 destroy next ()", "f3 destroy done"}));
}

TEST(Triggers, TakeUntilDestroyEndsTheStreamWithItsObject) {
  engine::World world;
  Recorder r;
  auto* owner = Owner("owner");
  rx::Subject<int> s;
  r.Watch<int>(s.TakeUntilDestroy(owner));
  s.OnNext(1);
  engine::Destroy(owner->gameObject());
  world.Step();
  s.OnNext(2);
  EXPECT_EQ(r.Take(), (Events{"f0 next 1", "f1 done"}));
  // Completing the watcher is not enough; the source must also have let go of it, or a long-lived
  // subject would pile up observers.
  EXPECT_FALSE(s.HasObservers());
}

TEST(Triggers, StreamsOfADestroyedObjectEndAtOnce) {
  engine::World world;
  Recorder r;
  engine::Ref<engine::MonoBehaviour> owner = Owner("owner");
  auto update = rx::UpdateAsObservable(owner.Get());
  auto destroyed = rx::OnDestroyAsObservable(owner.Get());
  engine::DestroyImmediate(owner->gameObject());
  // Both streams were made while the object lived but are subscribed only now. The update stream
  // just completes, while the destroy stream still delivers its one item first, so a late
  // subscriber does not miss the event.
  r.Watch<rx::Unit>(update, "update");
  r.Watch<rx::Unit>(destroyed, "destroy");
  EXPECT_EQ(r.Take(), (Events{"f0 update done", "f0 destroy next ()", "f0 destroy done"}));
}

TEST(Triggers, AddToSubscriptionsEndBeforeTheDestroyEventIsTold) {
  engine::World world;
  Recorder r;
  auto* owner = Owner("owner");
  rx::Subject<int> s;
  // Subscribed before AddTo ties the other stream below, so that stream cannot owe its earlier end
  // to having registered first.
  rx::OnDestroyAsObservable(owner).Subscribe([&] {
    r.Add("destroyed");
    s.OnNext(1);  // a tied subscription no longer hears this
  });
  r.Watch<int>(s).AddTo(owner);
  engine::Destroy(owner->gameObject());
  world.Step();
  // No "done" line is expected either: a subscription ended by AddTo is disposed, not completed.
  EXPECT_EQ(r.Take(), (Events{"f1 destroyed"}));
}

}  // namespace

// ---- contacts from the physics step -----------------------------------------------------------------

#include "engine/physics/Physics.h"

namespace {

engine::BoxCollider2D* Box(const char* name, engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition({position.x, position.y, 0});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  return box;
}

TEST(Triggers, CollisionAndTriggerContactsArriveAsStreamsWithTheirData) {
  engine::World world(0.02);
  Recorder r;
  engine::BoxCollider2D* ground = Box("Ground", {0, 0}, {10, 1});
  engine::BoxCollider2D* sensor = Box("Sensor", {0, 2.5f}, {2, 1});
  sensor->SetIsTrigger(true);
  // The only collider here with a Rigidbody2D. It starts at y 5, falls through the sensor, which
  // spans y 2 to 3, and lands on the ground's top at y 0.5, which fixes the order sensor enter,
  // sensor exit, ground enter.
  engine::BoxCollider2D* falling = Box("Box", {0, 5}, {1, 1});
  falling->gameObject()->AddComponent<engine::Rigidbody2D>();

  int stays = 0;
  rx::OnCollisionEnter2DAsObservable(ground).Subscribe([&](engine::Collision2D* c) {
    r.Add(fmt::format("ground enter {} contacts {} normal.y {:.0f}", c->gameObject()->Name(), c->ContactCount(),
                      c->GetContact(0).normal.y));
  });
  rx::OnCollisionStay2DAsObservable(ground).Subscribe([&](engine::Collision2D*) { ++stays; });
  rx::OnTriggerEnter2DAsObservable(sensor).Subscribe([&](engine::Collider2D* other) {
    r.Add("sensor enter " + other->gameObject()->Name());
  });
  rx::OnTriggerExit2DAsObservable(sensor).Subscribe([&](engine::Collider2D* other) {
    r.Add("sensor exit " + other->gameObject()->Name());
  });
  world.StepFrames(90);
  Events events = r.Take();
  // Fatal on a wrong count, because the lines below index events 0 to 2.
  ASSERT_EQ(events.size(), 3u) << fmt::format("{}", events);
  EXPECT_NE(events[0].find("sensor enter Box"), std::string::npos);
  EXPECT_NE(events[1].find("sensor exit Box"), std::string::npos);
  // The ground is told of the other object, the box: two contacts for its flat side, with the
  // normal pointing down out of the box.
  EXPECT_NE(events[2].find("ground enter Box contacts 2 normal.y -1"), std::string::npos) << events[2];
  EXPECT_GT(stays, 10);
}

}  // namespace

// ---- button clicks ------------------------------------------------------------------------------------

#include "engine/ui/Button.h"
#include "tests/support/UiScene.h"

namespace {

TEST(Triggers, ParticleCollisionsArriveOnBothObjectsAndEndWithTheirObject) {
  engine::World world;
  Recorder r;
  engine::GameObject* rain = engine::GameObject::Create("DeadRain");
  // Inactive while the particle system is added, so that collision is already enabled when the
  // object becomes active.
  rain->SetActive(false);
  auto* ps = rain->AddComponent<engine::ParticleSystem>();
  ps->Collision().enabled = true;
  rain->SetActive(true);
  auto* player = Owner("Player");
  rx::OnParticleCollisionAsObservable(player)
      .Subscribe([&](engine::GameObject* other) { r.Add("player hit by " + other->Name()); }, [&] { r.Add("player done"); });
  rx::OnParticleCollisionAsObservable(rain).Subscribe([&](engine::GameObject* other) { r.Add("rain hit " + other->Name()); });
  // Reports a hit directly, without simulating particles. The rain hears of it before the player,
  // although the player's stream was subscribed first.
  ps->SendCollision(*player->gameObject());
  engine::DestroyImmediate(player->gameObject());
  EXPECT_EQ(r.Take(), (Events{"f0 rain hit Player", "f0 player hit by DeadRain", "f0 player done"}));
}

TEST(Triggers, ButtonClicksThrottledOnTheRealClockStillAnswerWhilePaused) {
  engine::World world;
  Recorder r;
  engine::Canvas* canvas = engine::UIBuilder::MakeCanvas();
  engine::Button* button = engine::UIBuilder::MakeButton("Retry", canvas->transform(), {540, 960});
  r.Watch<rx::Unit>(rx::OnClickAsObservable(button).ThrottleFirst(0.1), "throttled");
  r.Watch<rx::Unit>(rx::OnClickAsObservable(button).First(), "first");
  engine::Time::SetTimeScale(0);
  // Presses fall in frames 0 to 7. Frame 0 passes and opens the 0.1 s window, frames 1 to 5 are
  // dropped, frame 6 passes and frame 7 is dropped again. With the time scale at 0, a throttle on
  // scaled time would let only the first through.
  for (int i = 0; i < 8; ++i) {
    button->Press();
    world.Step();
  }
  EXPECT_EQ(r.Take(), (Events{"f0 throttled next ()", "f0 first next ()", "f0 first done", "f6 throttled next ()"}));
}

TEST(Triggers, ADisposedClickStreamLeavesTheButtonAndADestroyedButtonEndsNothingBadly) {
  engine::World world;
  Recorder r;
  engine::Canvas* canvas = engine::UIBuilder::MakeCanvas();
  engine::Button* button = engine::UIBuilder::MakeButton("Ok", canvas->transform(), {540, 960});
  rx::Disposable d = r.Watch<rx::Unit>(rx::OnClickAsObservable(button));
  EXPECT_EQ(button->onClick().ListenerCount(), 1);
  d.Dispose();
  EXPECT_EQ(button->onClick().ListenerCount(), 0);
  rx::Disposable kept = r.Watch<rx::Unit>(rx::OnClickAsObservable(button));
  engine::Destroy(button->gameObject());
  world.Step();
  kept.Dispose();  // the button is gone: nothing to touch
  // The destroyed button sent no completion to the kept stream, unlike the frame hooks, which
  // complete with their object.
  EXPECT_TRUE(r.Take().empty());
}

}  // namespace
