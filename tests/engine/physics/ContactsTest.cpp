#include "tests/engine/physics/PhysicsTestKit.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using tessel::test::ContactEvent;
using tessel::test::ContactProbe;
using tessel::test::Count;
using tessel::test::MakeBody;
using tessel::test::MakeBox;
using tessel::test::Transitions;
using Seq = std::vector<std::string>;

namespace tessel::test {
std::vector<ContactEvent>* ContactProbe::log = nullptr;
TESSEL_REGISTER(ContactProbe, "test")
}  // namespace tessel::test

namespace {

// Frames of one fixed step each, so that frame numbers count physics steps.
class Contacts : public ::testing::Test {
 protected:
  void SetUp() override { ContactProbe::log = &log; }
  void TearDown() override { ContactProbe::log = nullptr; }
  Seq TakeTransitions() {
    Seq s = Transitions(log);
    log.clear();
    return s;
  }
  World world{0.02};
  std::vector<ContactEvent> log;
};

template <class T>
T* Probed(T* component) {
  component->gameObject()->template AddComponent<ContactProbe>();
  return component;
}

// A 10 x 1 floor whose top is at y = 0.5.
BoxCollider2D* Ground() { return Probed(MakeBox("Ground", {0, 0}, {10, 1})); }

// Steps until the body's collider has touched the ground for a few steps.
void Land(World& world, Rigidbody2D* body) {
  for (int i = 0; i < 100 && !body->IsTouchingLayers(); ++i) world.Step();
  world.StepFrames(10);
}

TEST_F(Contacts, FallingBodyGetsOneEnterThenStaysEveryStepUntilItLeaves) {
  Ground();
  Rigidbody2D* box = Probed(MakeBody("Box", {0, 2}));
  world.StepFrames(60);

  EXPECT_EQ(Transitions(log), (Seq{"Ground:CollisionEnter:Box", "Box:CollisionEnter:Ground"}));
  const ContactEvent* enter = nullptr;
  for (const auto& e : log) {
    if (e.Short() == "Box:CollisionEnter:Ground") enter = &e;
  }
  ASSERT_NE(enter, nullptr);
  EXPECT_NEAR(enter->normal.x, 0, 1e-4);
  EXPECT_NEAR(enter->normal.y, 1, 1e-4);  // toward the receiver: up for the box on the floor
  EXPECT_EQ(enter->body, "Ground");       // no body: the collider's own object
  EXPECT_GE(enter->contactCount, 1);
  // The ground (still) minus the box (falling at about 4.4 units/s after a 1-unit drop).
  EXPECT_NEAR(enter->relativeVelocity.y, 4.4, 0.3);
  EXPECT_NEAR(enter->relativeVelocity.x, 0, 1e-4);
  for (const auto& e : log) {
    if (e.Short() == "Ground:CollisionEnter:Box") {
      EXPECT_NEAR(e.normal.y, -1, 1e-4);
    }
  }
  // One stay per side for every step after the Enter's while the box is awake; it falls asleep at rest
  // within the 60 steps, and from then on the pair (its other body static) gets none.
  int stays = Count(log, "Box:CollisionStay:Ground");
  EXPECT_TRUE(box->IsSleeping());
  EXPECT_GT(stays, 10);
  EXPECT_LT(stays, 60 - enter->frame);
  int lastStay = 0;
  for (const auto& e : log) {
    if (e.Short() == "Box:CollisionStay:Ground") lastStay = std::max(lastStay, e.frame);
  }
  EXPECT_EQ(lastStay - enter->frame, stays);  // every step from the Enter on, until it slept
  EXPECT_EQ(Count(log, "Ground:CollisionStay:Box"), stays);
  EXPECT_NEAR(box->transform()->Position().y, 1.0, 0.02);  // resting on the floor

  log.clear();
  box->SetVelocity({0, 10});
  world.StepFrames(30);
  EXPECT_EQ(Transitions(log), (Seq{"Ground:CollisionExit:Box", "Box:CollisionExit:Ground"}));
}

TEST_F(Contacts, StaysStopWhileNoBodyOfThePairIsAwakeAndComeBackWhenOneWakes) {
  Ground();
  Rigidbody2D* box = Probed(MakeBody("Box", {-2, 2}));
  Rigidbody2D* restless = Probed(MakeBody("Restless", {2, 2}));
  restless->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
  world.StepFrames(80);
  ASSERT_TRUE(box->IsSleeping());
  ASSERT_FALSE(restless->IsSleeping());

  log.clear();
  world.StepFrames(20);
  EXPECT_EQ(Count(log, "Box:CollisionStay:Ground"), 0);
  EXPECT_EQ(Count(log, "Ground:CollisionStay:Box"), 0);
  // A body that never sleeps keeps its stays coming, step after step.
  EXPECT_EQ(Count(log, "Restless:CollisionStay:Ground"), 20);
  EXPECT_TRUE(Transitions(log).empty());  // asleep is still touching: no Exit

  log.clear();
  box->WakeUp();
  world.Step();
  EXPECT_EQ(Count(log, "Box:CollisionStay:Ground"), 1);
}

TEST(TriggerContacts, TriggerCrossedAtSpeedEntersAndExitsOnce) {
  std::vector<ContactEvent> log;
  ContactProbe::log = &log;
  struct Case {
    float speed;  // world units per second; 60 crosses the 1.5-unit overlap window in about one step
  };
  for (Case c : {Case{5}, Case{30}, Case{60}}) {
    SCOPED_TRACE(c.speed);
    World w{0.02};
    log.clear();
    BoxCollider2D* zone = Probed(MakeBox("Zone", {5, 0}, {1, 1}));
    zone->SetIsTrigger(true);
    Rigidbody2D* shot = Probed(MakeBody("Shot", {0, 0}, {0.5f, 0.5f}));
    shot->SetGravityScale(0);
    shot->SetVelocity({c.speed, 0});
    w.StepSeconds(20 / c.speed);

    EXPECT_EQ(Transitions(log), (Seq{"Zone:TriggerEnter:Shot", "Shot:TriggerEnter:Zone", "Zone:TriggerExit:Shot",
                                     "Shot:TriggerExit:Zone"}));
    EXPECT_NEAR(shot->Velocity().x, c.speed, 1e-3);  // a trigger pushes nothing
  }
  ContactProbe::log = nullptr;
}

TEST_F(Contacts, MaskedLayerPairNeverTouchesAndALayerChangeRefilters) {
  Physics2D::IgnoreLayerCollision(8, 9);
  BoxCollider2D* ground = Ground();
  ground->gameObject()->SetLayer(9);
  Rigidbody2D* ghost = Probed(MakeBody("Ghost", {-2, 2}));
  ghost->gameObject()->SetLayer(8);
  Rigidbody2D* box = Probed(MakeBody("Box", {2, 2}));
  world.StepFrames(60);
  EXPECT_EQ(Transitions(log), (Seq{"Ground:CollisionEnter:Box", "Box:CollisionEnter:Ground"}));
  EXPECT_LT(ghost->Position().y, -2);  // fell through

  // Moving the resting box to the masked layer ends its contact and lets it fall.
  log.clear();
  box->gameObject()->SetLayer(8);
  world.StepFrames(40);
  EXPECT_EQ(Transitions(log), (Seq{"Ground:CollisionExit:Box", "Box:CollisionExit:Ground"}));
  EXPECT_LT(box->Position().y, 0);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & (1 << 9), 0);
}

TEST(LayerMatrix, IgnoredLayerPairsComeFromTheConfiguration) {
  Config::Set("physics_ignore_layers", "8:9, Water:UI, bogus");
  LogCapture logs;
  World w{0.02};
  Physics2D::Gravity();  // starts the physics, which reads the setting
  EXPECT_TRUE(logs.Contains("'bogus' is not a pair of known layers", LogLevel::Warning));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 4));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 8));
  Config::Unset("physics_ignore_layers");
}

TEST_F(Contacts, BodyTypeSwitchesAndARunTimeBodyCauseNoSpuriousEvents) {
  BoxCollider2D* ground = Ground();
  Rigidbody2D* box = Probed(MakeBody("Box", {0, 2}));
  Land(world, box);
  TakeTransitions();

  // The floor's collider moves from its static holder to a new body, which then changes type.
  auto* floorBody = ground->gameObject()->AddComponent<Rigidbody2D>();
  floorBody->SetBodyType(RigidbodyType2D::Static);
  EXPECT_EQ(ground->AttachedRigidbody(), floorBody);
  world.StepFrames(3);
  floorBody->SetBodyType(RigidbodyType2D::Kinematic);
  world.StepFrames(3);
  floorBody->SetBodyType(RigidbodyType2D::Static);
  world.Step();
  // The resting box itself: dynamic again through kinematic on a kinematic floor.
  floorBody->SetBodyType(RigidbodyType2D::Kinematic);
  world.Step();
  box->SetBodyType(RigidbodyType2D::Dynamic);
  world.StepFrames(3);
  EXPECT_EQ(TakeTransitions(), Seq{});
  EXPECT_TRUE(box->IsTouching(ground));

  // Two non-dynamic bodies do not touch (Box2D's rule): that Exit is real.
  box->SetBodyType(RigidbodyType2D::Kinematic);
  world.StepFrames(2);
  EXPECT_EQ(TakeTransitions(), (Seq{"Ground:CollisionExit:Box", "Box:CollisionExit:Ground"}));
  box->SetBodyType(RigidbodyType2D::Dynamic);
  world.StepFrames(3);
  EXPECT_EQ(TakeTransitions(), (Seq{"Ground:CollisionEnter:Box", "Box:CollisionEnter:Ground"}));
}

TEST_F(Contacts, RebuiltCollidersKeepTheirContact) {
  BoxCollider2D* ground = Ground();
  Rigidbody2D* rb = Probed(MakeBody("Box", {0, 2}));
  auto* box = rb->GetComponent<BoxCollider2D>();
  Land(world, rb);
  TakeTransitions();

  rb->transform()->SetLocalScale({1.5f, 1.5f, 1});  // rebuilt at the next step's push
  world.StepFrames(5);
  box->SetSize({1.2f, 1.2f});
  world.StepFrames(5);
  box->SetOffset({0.1f, 0});
  ground->transform()->SetLocalScale({1.2f, 1, 1});
  world.StepFrames(5);
  EXPECT_TRUE(TakeTransitions().empty());
  EXPECT_TRUE(box->IsTouching(ground));
  EXPECT_EQ(box->ShapeCount(), 1);
  Rect bounds = box->Bounds();
  EXPECT_NEAR(bounds.width, 1.8, 0.03);  // 1.2 scaled by 1.5, plus Box2D's skin
  EXPECT_NEAR(bounds.y, 0.5, 0.02);      // resting on the floor's top
  // Becoming a trigger is another kind of contact: the collision ends, the trigger begins.
  box->SetIsTrigger(true);
  rb->SetGravityScale(0);
  rb->SetVelocity({});
  world.StepFrames(2);
  EXPECT_EQ(TakeTransitions(), (Seq{"Ground:CollisionExit:Box", "Box:CollisionExit:Ground", "Ground:TriggerEnter:Box",
                                    "Box:TriggerEnter:Ground"}));
}

TEST_F(Contacts, DisablingOrDestroyingAColliderSendsItsExitsAtOnce) {
  BoxCollider2D* ground = Ground();
  Rigidbody2D* rb = Probed(MakeBody("Box", {0, 2}));
  Land(world, rb);
  TakeTransitions();

  ground->SetEnabled(false);
  EXPECT_EQ(TakeTransitions(), (Seq{"Ground:CollisionExit:Box", "Box:CollisionExit:Ground"}));
  ground->SetEnabled(true);
  world.StepFrames(2);
  EXPECT_EQ(TakeTransitions(), (Seq{"Ground:CollisionEnter:Box", "Box:CollisionEnter:Ground"}));

  rb->gameObject()->SetActive(false);
  EXPECT_EQ(TakeTransitions(), (Seq{"Ground:CollisionExit:Box"}));  // the inactive box hears nothing
  rb->gameObject()->SetActive(true);
  world.StepFrames(2);
  EXPECT_EQ(TakeTransitions(), (Seq{"Ground:CollisionEnter:Box", "Box:CollisionEnter:Ground"}));

  Destroy(rb->gameObject());
  world.Step();
  EXPECT_EQ(TakeTransitions(), (Seq{"Ground:CollisionExit:Box"}));
  world.StepFrames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(Contacts, ChildCollidersReportToTheirObjectAndToTheirBodysObject) {
  Ground();
  GameObject* player = GameObject::Create("Player");
  player->transform()->SetPosition({0, 2, 0});
  player->AddComponent<ContactProbe>();
  auto* body = player->AddComponent<Rigidbody2D>();
  BoxCollider2D* feet = Probed(MakeBox("Feet", {0, 1.6f}, {0.8f, 0.2f}, player->transform()));
  world.StepFrames(60);

  EXPECT_EQ(feet->AttachedRigidbody(), body);
  EXPECT_EQ(Transitions(log),
            (Seq{"Ground:CollisionEnter:Feet", "Feet:CollisionEnter:Ground", "Player:CollisionEnter:Ground"}));
  for (const auto& e : log) {
    if (e.receiver == "Ground") {
      EXPECT_EQ(e.body, "Player");  // the body's object, not the collider's
    }
  }
  // The feet sit 0.4 below the body's origin, 0.1 above their own bottom.
  EXPECT_NEAR(player->transform()->Position().y, 0.5 + 0.1 + 0.4, 0.02);
}

// A handler may change the world (disable, destroy, switch types) while contacts are delivered.
class Breaker : public MonoBehaviour {
  TESSEL_COMPONENT(Breaker, MonoBehaviour)

 public:
  void OnCollisionEnter2D(Collision2D& c) override {
    if (auto* other = c.Collider()) other->SetEnabled(false);
    if (auto* rb = GetComponent<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Static);
  }
};
TESSEL_REGISTER(Breaker, "test")

TEST_F(Contacts, HandlersMayChangeTheWorldDuringDelivery) {
  BoxCollider2D* ground = Ground();
  Rigidbody2D* rb = Probed(MakeBody("Box", {0, 2}));
  rb->gameObject()->AddComponent<Breaker>();
  world.StepFrames(60);
  // The ground heard its Enter first; the box's handler then disabled it: both sides get their Exit.
  Seq t = Transitions(log);
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[0], "Ground:CollisionEnter:Box");
  EXPECT_EQ(Count(log, "Ground:CollisionExit:Box"), 1);
  EXPECT_FALSE(ground->Enabled());
  EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Static);
}

// Throws from its Enter hook: the host logs it and the other components still hear the contact.
class Thrower : public MonoBehaviour {
  TESSEL_COMPONENT(Thrower, MonoBehaviour)

 public:
  void OnCollisionEnter2D(Collision2D&) override { throw std::runtime_error("boom"); }
};
TESSEL_REGISTER(Thrower, "test")

TEST_F(Contacts, HooksReachDisabledComponentsAndSurviveExceptions) {
  Ground();
  Rigidbody2D* rb = MakeBody("Box", {0, 2});
  rb->gameObject()->AddComponent<Thrower>();
  rb->gameObject()->AddComponent<ContactProbe>()->SetEnabled(false);
  LogCapture logs;
  world.StepFrames(60);
  EXPECT_EQ(Transitions(log), (Seq{"Ground:CollisionEnter:Box", "Box:CollisionEnter:Ground"}));
  EXPECT_TRUE(logs.Contains("boom", LogLevel::Error));
  EXPECT_GT(Count(log, "Box:CollisionStay:Ground"), 0);
}

}  // namespace
