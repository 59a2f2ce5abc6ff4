/*
 * Checks sending an event to scene objects, which activates a target and calls its receivers, and
 * the test of the player's distance. The tests share one log that ReceiverProbe reaches through a
 * static pointer, so a single expected sequence proves both who was called and in what order. The
 * tests that compare the log clear it once their objects are built, which leaves only the lines
 * caused by the send.
 */
#include "stage/SceneObjectExtension.h"

#include "tests/support/WorldFixture.h"
#include "tests/support/stage/StageProbes.h"

#include <gtest/gtest.h>

#include <stdexcept>

using tessel::app::action::SceneObjectExtension;
using tessel::test::MakeReceiver;
using tessel::test::ReceiverProbe;
using Seq = std::vector<std::string>;

namespace {

class SendEvent : public tessel::test::WorldFixture {
 protected:
  void SetUp() override { ReceiverProbe::log = &log; }
  void TearDown() override {
    // The pointer is static and would outlive the log member, so it is reset before the fixture is
    // destroyed.
    ReceiverProbe::log = nullptr;
    WorldFixture::TearDown();
  }
  std::vector<std::string> log;
};

TEST_F(SendEvent, ActivatesAnInactiveTargetAndCallsItsReceiverAfterItsEnableHook) {
  ReceiverProbe* target = MakeReceiver("Door", nullptr, false);
  log.clear();
  SceneObjectExtension::SendEvent(target->gameObject());
  EXPECT_TRUE(target->gameObject()->ActiveSelf());
  EXPECT_EQ(log, (Seq{"Door:enable", "Door:receive"}));
}

TEST_F(SendEvent, CallsEveryReceiverInComponentOrderAndGoesOnPastOneThatThrows) {
  ReceiverProbe* first = MakeReceiver("Target");
  // Both probes sit on one object and log under its name, so the expected list holds
  // Target:receive twice. A probe logs before it runs its handler, which is why the first one's
  // line is there although it throws.
  auto* second = first->gameObject()->AddComponent<ReceiverProbe>();
  first->onReceive = [](ReceiverProbe&) { throw std::runtime_error("broken handler"); };
  second->onReceive = [this](ReceiverProbe&) { log.push_back("second"); };
  log.clear();
  ExpectError("broken handler");
  SceneObjectExtension::SendEvent(first->gameObject());
  log.push_back("sender goes on");
  EXPECT_EQ(log, (Seq{"Target:receive", "Target:receive", "second", "sender goes on"}));
}

TEST_F(SendEvent, KeepsTheListItMadeBeforeTheFirstCall) {
  ReceiverProbe* first = MakeReceiver("Target");
  auto* second = first->gameObject()->AddComponent<ReceiverProbe>();
  auto* disabled = first->gameObject()->AddComponent<ReceiverProbe>();
  disabled->SetEnabled(false);
  // The first receiver changes everything the list was built from: it disables the second, enables
  // the third, adds a fourth and deactivates the object itself. A send that looked at the state
  // again before each call would give other counts.
  first->onReceive = [&](ReceiverProbe& self) {
    second->SetEnabled(false);
    disabled->SetEnabled(true);
    self.gameObject()->AddComponent<ReceiverProbe>();
    self.gameObject()->SetActive(false);
  };
  SceneObjectExtension::SendEvent(first->gameObject());
  EXPECT_EQ(first->received, 1);
  EXPECT_EQ(second->received, 1);  // disabled by the first, still called
  EXPECT_EQ(disabled->received, 0);  // enabled meanwhile, not added
}

TEST_F(SendEvent, FallsBackOneLevelToTheChildrenOnlyWithoutAnEnabledReceiver) {
  struct Case {
    const char* name;
    bool parentReceiver;
    bool parentReceiverEnabled;
    Seq expected;
  };
  // The grandchild wakes with its parent but receives nothing.
  const Seq children = {"A:enable", "Grandchild:enable", "A:receive", "B:enable", "B:receive", "C:enable", "C:receive"};
  // A disabled receiver counts as none. The children are handled one at a time: A is activated and
  // called before B is even activated, so the enable and receive lines alternate.
  const Case cases[] = {
      {"no receiver", false, false, children},
      {"only a disabled one", true, false, children},
      {"an enabled one", true, true, {"Parent:receive"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    if (c.parentReceiver) parent->AddComponent<ReceiverProbe>()->SetEnabled(c.parentReceiverEnabled);
    ReceiverProbe* a = MakeReceiver("A", parent->transform(), false);
    MakeReceiver("B", parent->transform(), false);
    MakeReceiver("C", parent->transform(), false);
    MakeReceiver("Grandchild", a->transform(), true);
    log.clear();
    SceneObjectExtension::SendEvent(parent);
    EXPECT_EQ(log, c.expected);
    // Destroyed at once rather than at the end of a frame, because no frame runs between the
    // cases.
    engine::DestroyImmediate(parent);
  }
}

TEST_F(SendEvent, ReadsTheChildCountAgainBeforeEveryStep) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  ReceiverProbe* a = MakeReceiver("A", parent->transform(), false);
  // Late is added while the child count is still 1 for the running step. Read once, that count
  // would end the loop after A; read again it is 2, and Late is activated and called too.
  a->onReceive = [parent](ReceiverProbe&) { MakeReceiver("Late", parent->transform(), false); };
  log.clear();
  SceneObjectExtension::SendEvent(parent);
  EXPECT_EQ(log, (Seq{"A:enable", "A:receive", "Late:enable", "Late:receive"}));
}

TEST_F(SendEvent, UnderAnInactiveParentSetsTheFlagsButCallsNoReceiver) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* target = engine::GameObject::Create("Target", root->transform());
  ReceiverProbe* child = MakeReceiver("Child", target->transform(), false);
  // Both objects start with their own flag off, so the checks below show that the send set them.
  // With Root inactive neither becomes active in the scene, hence no enable line and no call.
  target->SetActive(false);
  root->SetActive(false);
  log.clear();
  SceneObjectExtension::SendEvent(target);
  EXPECT_TRUE(target->ActiveSelf());
  EXPECT_TRUE(child->gameObject()->ActiveSelf());
  EXPECT_TRUE(log.empty());
}

TEST_F(SendEvent, AMissingOrDestroyedTargetDoesNothing) {
  SceneObjectExtension::SendEvent(static_cast<engine::GameObject*>(nullptr));
  ReceiverProbe* gone = MakeReceiver("Gone");
  engine::Ref<engine::GameObject> ref(gone->gameObject());
  engine::DestroyImmediate(gone->gameObject());
  log.clear();
  // The list overload gets one reference to a destroyed object and one null, and must pass over
  // both.
  SceneObjectExtension::SendEvent(std::vector<engine::Ref<engine::GameObject>>{ref, nullptr});
  EXPECT_TRUE(log.empty());
}

TEST_F(SendEvent, NestedSendsRunDepthFirst) {
  ReceiverProbe* second = MakeReceiver("Second");
  ReceiverProbe* nested = MakeReceiver("Nested");
  ReceiverProbe* first = MakeReceiver("First");
  // The handler sends from inside its own call, so Nested is served completely before the outer
  // list moves on to Second.
  first->onReceive = [nested](ReceiverProbe&) { SceneObjectExtension::SendEvent(nested->gameObject()); };
  log.clear();
  SceneObjectExtension::SendEvent({first->gameObject(), second->gameObject()});
  EXPECT_EQ(log, (Seq{"First:receive", "Nested:receive", "Second:receive"}));
}

TEST_F(SendEvent, AWiringCycleIsCutWithAnError) {
  ReceiverProbe* loop = MakeReceiver("Loop");
  loop->onReceive = [](ReceiverProbe& self) { SceneObjectExtension::SendEvent(self.gameObject()); };
  ExpectError("nested deeper");
  SceneObjectExtension::SendEvent(loop->gameObject());
  // The receiver runs once for each allowed level; the send beyond the limit logs the error
  // instead of calling it again.
  EXPECT_EQ(loop->received, SceneObjectExtension::kMaxDepth);
}

TEST_F(SendEvent, PlayerDistanceIsMeasuredInThePlaneAndIncludesTheBound) {
  engine::GameObject* target = engine::GameObject::Create("Target");
  // There is no player yet, so even a wide bound of 100 gives false.
  EXPECT_FALSE(SceneObjectExtension::IsPlayerDistance(target, 100));
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->SetTag("Player");
  // In the plane the distance is the root of 9 + 16, exactly 5. With the depth of 50 counted it
  // would be about 50.2, and the check against 5 would fail.
  player->transform()->SetPosition({3, 4, 50});
  EXPECT_TRUE(SceneObjectExtension::IsPlayerDistance(target, 5));
  EXPECT_FALSE(SceneObjectExtension::IsPlayerDistance(target, 4.99f));
}

}  // namespace
