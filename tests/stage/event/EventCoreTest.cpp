// Small stages built in code and stepped in physics steps: sensors, relays, timers, branches and setters.

#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "stage/event/EventCollisionEnter.h"
#include "stage/event/EventCollisionExit.h"
#include "stage/event/EventDelayFrame.h"
#include "stage/event/EventMessage.h"
#include "stage/event/EventOrderAction.h"
#include "stage/event/EventRandomAction.h"
#include "stage/event/EventReceive.h"
#include "stage/event/EventSendMessage.h"
#include "stage/event/EventTimer.h"
#include "stage/event/EventTransitionVariableBoolean.h"
#include "stage/event/EventTransitionVariableInteger.h"
#include "stage/event/EventTriggerEnter.h"
#include "stage/event/EventTriggerExit.h"
#include "stage/event/EventTriggerHidden.h"
#include "stage/event/EventTriggerWait.h"
#include "stage/event/EventVariableBoolean.h"
#include "stage/event/EventVariableInteger.h"
#include "stage/event/EventVariableMoveFloat.h"
#include "stage/event/EventWait.h"
#include "stage/SceneObjectExtension.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/stage/StageProbes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace tessel::app::action::event;
using tessel::app::action::SceneObjectExtension;
using tessel::test::MakePlayer;
using tessel::test::MakeReceiver;
using tessel::test::MakeStageBox;
using tessel::test::ReceiverProbe;
using Targets = std::vector<engine::Ref<engine::GameObject>>;

namespace {

// One physics step a frame, so that frames count steps; gravity off unless a test wants a fall.
class EventCore : public tessel::test::WorldFixture {
 protected:
  EventCore() { world().SetFrameTime(0.02); }
  void SetUp() override { ReceiverProbe::log = &log; }
  void TearDown() override {
    ReceiverProbe::log = nullptr;
    WorldFixture::TearDown();
  }
  // Seconds of game time in whole frames.
  void StepSeconds(double seconds) { world().StepFrames(static_cast<int>(std::lround(seconds / 0.02))); }
  // Teleports the player's body.
  static void MoveTo(engine::Rigidbody2D* body, engine::Vector2 p) {
    // The speed is cleared as well, or the body would carry on from the new place with the motion
    // it had before.
    body->transform()->SetPosition({p.x, p.y, 0});
    body->SetVelocity({0, 0});
  }
  std::vector<std::string> log;
};

// A null component becomes an empty reference and keeps its place, so the positions in the target
// list match the arguments.
Targets To(std::initializer_list<engine::Component*> components) {
  Targets out;
  for (auto* c : components) out.emplace_back(c ? c->gameObject() : nullptr);
  return out;
}

// A zero-gravity stage: the player floats at (-5, 0); a trigger zone at the origin carries the sensor.
template <class Sensor>
Sensor* Zone(bool trigger = true) {
  // The sensor goes on the object that has the collider. Its fields are still at their defaults on
  // return, and a test sets them before it steps the world.
  engine::BoxCollider2D* zone = MakeStageBox("Zone", {0, 0}, {2, 2}, trigger);
  return zone->gameObject()->AddComponent<Sensor>();
}

TEST_F(EventCore, TriggerEnterFiresOncePerLoadUnlessToldOtherwise) {
  engine::Physics2D::SetGravity({0, 0});
  for (bool once : {true, false}) {
    SCOPED_TRACE(once ? "once" : "every entry");
    ReceiverProbe* door = MakeReceiver("Door");
    auto* sensor = Zone<EventTriggerEnter>();
    sensor->Once = once;
    sensor->_Target = To({door});
    engine::Rigidbody2D* player = MakePlayer({-5, 0});
    engine::Rigidbody2D* other = MakePlayer({-5, 5});
    // A second body visits the zone together with the player but under another tag. If the sensor
    // ignored tags, the repeating round would count 4 instead of 2.
    other->gameObject()->SetTag("Enemy");
    // Lets the sensor start while both bodies are still outside, so that the later move counts as
    // an entry.
    world().StepFrames(2);
    for (int i = 0; i < 2; ++i) {
      MoveTo(player, {0, 0});
      MoveTo(other, {0, 0.5f});
      world().StepFrames(3);
      MoveTo(player, {-5, 0});
      MoveTo(other, {-5, 5});
      world().StepFrames(3);
    }
    EXPECT_EQ(door->received, once ? 1 : 2);
    for (auto* c : std::initializer_list<engine::Component*>{door, sensor, player, other}) {
      // The objects only go with the step after the loop, which leaves the next round with a
      // single zone, door and player.
      engine::Destroy(c->gameObject());
    }
    world().Step();
  }
}

TEST_F(EventCore, SensorsThatNeedACollider) {
  engine::Physics2D::SetGravity({0, 0});
  ReceiverProbe* enterDoor = MakeReceiver("EnterDoor");
  ReceiverProbe* exitDoor = MakeReceiver("ExitDoor");
  // The sensors sit on a child without a collider of its own; the zone's trigger reports to it.
  engine::BoxCollider2D* zone = MakeStageBox("Zone", {0, 0}, {2, 2}, true);
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  auto* enter = bare->AddComponent<EventTriggerEnter>();
  enter->_Target = To({enterDoor});
  auto* exit = zone->gameObject()->AddComponent<EventTriggerExit>();
  exit->_Target = To({exitDoor});
  // The player starts inside the zone, so moving it away gives a real exit, while an enter sensor
  // that worked would have fired already.
  engine::Rigidbody2D* player = MakePlayer({0, 0});
  world().StepFrames(3);
  MoveTo(player, {-5, 0});
  world().StepFrames(3);
  EXPECT_EQ(enterDoor->received, 0);  // no collider of its own: never armed
  EXPECT_EQ(exitDoor->received, 1);
}

TEST_F(EventCore, CollisionSensorsTestTheOtherBodysObject) {
  MakeStageBox("Ground", {0, -0.5f}, {20, 1});
  ReceiverProbe* landed = MakeReceiver("Landed");
  ReceiverProbe* left = MakeReceiver("Left");
  engine::GameObject* ground = engine::GameObject::Find("Ground");
  ground->AddComponent<EventCollisionEnter>()->_Target = To({landed});
  ground->AddComponent<EventCollisionExit>()->_Target = To({left});
  // The player's collider sits on a child: the tag is read from the body's object.
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->SetTag("Player");
  player->transform()->SetPosition({0, 1.5f, 0});
  auto* body = player->AddComponent<engine::Rigidbody2D>();
  // Collider and tag are on different objects. A sensor that looked at the tag of the touching
  // collider's object would find none on Feet and send nothing.
  engine::GameObject* feet = engine::GameObject::Create("Feet", player->transform());
  feet->AddComponent<engine::BoxCollider2D>();
  // These 1.2 s cover the fall and some time at rest. One landing and no exit show that a lasting
  // contact is reported only once.
  world().StepFrames(60);
  EXPECT_EQ(landed->received, 1);
  EXPECT_EQ(left->received, 0);
  body->SetVelocity({0, 10});
  world().StepFrames(10);
  EXPECT_EQ(left->received, 1);
}

TEST_F(EventCore, TriggerHiddenDeactivatesTheTaggedObjectOnEntryOrExit) {
  engine::Physics2D::SetGravity({0, 0});
  // The type is left at its default, which acts on entry; the player already overlaps the zone
  // when the world first steps.
  auto* onEnter = Zone<EventTriggerHidden>();
  engine::Rigidbody2D* player = MakePlayer({0, 0});
  world().StepFrames(3);
  EXPECT_FALSE(player->gameObject()->ActiveSelf());
  engine::Destroy(onEnter->gameObject());
  // The sensor switched the player off, so it is switched on again and moved out before the second
  // zone is made. Otherwise it would start inside that one.
  player->gameObject()->SetActive(true);
  MoveTo(player, {-5, 0});
  world().StepFrames(2);

  auto* onExit = Zone<EventTriggerHidden>();
  onExit->_Type = EventTriggerHidden::Type::Exit;
  world().StepFrames(2);
  MoveTo(player, {0, 0});
  world().StepFrames(3);
  // With the exit type the entry alone must leave the player active.
  EXPECT_TRUE(player->gameObject()->ActiveSelf());
  MoveTo(player, {-5, 0});
  world().StepFrames(3);
  EXPECT_FALSE(player->gameObject()->ActiveSelf());
}

// The sensor chain of a stage: standing on a plate for two seconds opens a door one second later.
TEST_F(EventCore, StayingOnAPlateOpensADoorAfterAWait) {
  MakeStageBox("Ground", {0, -0.5f}, {40, 1});
  engine::GameObject* door = engine::GameObject::Create("Door");
  engine::GameObject* open = engine::GameObject::Create("Open", door->transform());
  open->AddComponent<ReceiverProbe>();
  open->SetActive(false);
  engine::GameObject* relay = engine::GameObject::Create("Relay");
  auto* wait = relay->AddComponent<EventWait>();
  wait->_Sec = 1;
  wait->_Sceneobjects = {door};  // no receiver on the door: its child opens
  auto* plate = Zone<EventTriggerWait>();
  // Raised to the height of a player standing on the ground, whose surface is at 0.
  plate->transform()->SetPosition({0, 0.5f, 0});
  plate->_Sec = 2;
  plate->_Target = {relay};
  engine::Rigidbody2D* player = MakePlayer({-6, 0.5f});
  world().StepFrames(5);

  // 1.5 s on the plate, off, then back on: the stay time restarts at the entry.
  MoveTo(player, {0, 0.5f});
  // Shorter than the 2 s needed. If the time were added up over visits, the 1.9 s of the next one
  // would make 3.4 s and complete the plate too early.
  StepSeconds(1.5);
  MoveTo(player, {-6, 0.5f});
  world().StepFrames(3);
  EXPECT_FALSE(plate->IsCompleted());
  MoveTo(player, {0, 0.5f});
  StepSeconds(1.9);
  EXPECT_FALSE(plate->IsCompleted());
  // The player stands still on the plate, and a resting body may fall asleep and stop producing
  // contact events. It is therefore kept awake while inside and gets its old mode back after
  // leaving, as checked further down.
  EXPECT_EQ(player->SleepMode(), engine::RigidbodySleepMode2D::NeverSleep);
  // Brings the second stay to 2.1 s, just past the limit. The relay then waits another second, so
  // the door must still be closed here.
  StepSeconds(0.2);
  EXPECT_TRUE(plate->IsCompleted());
  EXPECT_FALSE(open->ActiveSelf());
  StepSeconds(1.1);
  EXPECT_TRUE(open->ActiveSelf());
  EXPECT_EQ(open->GetComponent<ReceiverProbe>()->received, 1);

  // Once: leaving and staying again fires nothing more.
  MoveTo(player, {-6, 0.5f});
  world().StepFrames(3);
  EXPECT_EQ(player->SleepMode(), engine::RigidbodySleepMode2D::StartAwake);
  MoveTo(player, {0, 0.5f});
  // Long enough for another stay of 2 s and the relay's 1 s, so a second firing would show up in
  // the count.
  StepSeconds(4);
  EXPECT_EQ(open->GetComponent<ReceiverProbe>()->received, 1);
}

TEST_F(EventCore, TriggerWaitRearmsWhenNotOnceAndWatchesItsOwnKinematicBodyForABodilessVisitor) {
  engine::Physics2D::SetGravity({0, 0});
  ReceiverProbe* door = MakeReceiver("Door");
  auto* plate = Zone<EventTriggerWait>();
  // Each visit lasts 1 s, twice the time needed, yet gives one send. Leaving the plate is what
  // arms it again, so two visits make 2.
  plate->_Sec = 0.5f;
  plate->Once = false;
  plate->_Target = To({door});
  engine::Rigidbody2D* player = MakePlayer({-5, 0});
  world().StepFrames(2);
  for (int i = 0; i < 2; ++i) {
    MoveTo(player, {0, 0});
    StepSeconds(1);
    MoveTo(player, {-5, 0});
    world().StepFrames(3);
  }
  EXPECT_EQ(door->received, 2);

  // A visitor whose tagged object has no body of its own (its body is on the parent): the sensor adds a
  // kinematic one to itself.
  auto* lonely = Zone<EventTriggerWait>();
  // Far from the first plate, so neither its player nor its sensor takes part in this half.
  lonely->transform()->SetPosition({10, 0, 0});
  world().StepFrames(2);
  engine::GameObject* carrier = engine::GameObject::Create("Carrier");
  carrier->transform()->SetPosition({10, 0, 0});
  carrier->AddComponent<engine::Rigidbody2D>();
  engine::GameObject* rider = engine::GameObject::Create("Rider", carrier->transform());
  // The tag is on the child and the body on its parent, so a search for a body on the tagged
  // object itself finds nothing.
  rider->SetTag("Player");
  rider->AddComponent<engine::BoxCollider2D>();
  world().StepFrames(2);
  auto* own = lonely->GetComponent<engine::Rigidbody2D>();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->IsKinematic());
}

TEST_F(EventCore, EventReceiveDropsEventsWhileBusyAndWaitsRealTime) {
  ReceiverProbe* target = MakeReceiver("Target");
  engine::GameObject* relay = engine::GameObject::Create("Relay");
  auto* receive = relay->AddComponent<EventReceive>();
  receive->_Delay = 1;
  receive->_Target = To({target});
  world().Step();
  engine::Time::SetTimeScale(0);  // a pause does not hold the real-time wait
  // Events arrive at 0, 0.2 and 0.4 s, and the loop ends at 0.6 s. The send is due 1 s after the
  // first event; had the last one restarted the wait, it would be due at 1.4 s and the check at
  // 1.1 s would fail.
  for (int i = 0; i < 3; ++i) {
    SceneObjectExtension::SendEvent(relay);
    world().StepFrames(10);
  }
  EXPECT_EQ(target->received, 0);
  StepSeconds(0.5);
  EXPECT_EQ(target->received, 1);
  EXPECT_TRUE(receive->_IsComplete);
  // Back to normal speed before the second half, which sends without any delay.
  engine::Time::SetTimeScale(1);

  // Without a delay: an event that comes back during the sends is dropped.
  receive->_Delay = 0;
  // The target answers by sending to the relay that is just calling it. The relay is still busy,
  // so the count rises only from 1 to 2 and no loop starts.
  target->onReceive = [relay](ReceiverProbe&) { SceneObjectExtension::SendEvent(relay); };
  SceneObjectExtension::SendEvent(relay);
  EXPECT_EQ(target->received, 2);
  EXPECT_TRUE(receive->_IsComplete);
}

TEST_F(EventCore, EventWaitSendsOncePerEventInGameTimeAndHoldsDuringAPause) {
  ReceiverProbe* target = MakeReceiver("Target");
  engine::GameObject* relay = engine::GameObject::Create("Relay");
  auto* wait = relay->AddComponent<EventWait>();
  wait->_Sec = 1;
  wait->_Sceneobjects = To({target});
  world().Step();
  SceneObjectExtension::SendEvent(relay);
  StepSeconds(0.5);
  // A second event while the first is waiting is not dropped, unlike with EventReceive; each has
  // its own wait. In game time they are due at 1 s and 1.5 s.
  SceneObjectExtension::SendEvent(relay);
  engine::Time::SetTimeScale(0);
  // Three seconds of paused frames would be enough for both waits if they ran on real time.
  StepSeconds(3);
  EXPECT_EQ(target->received, 0);
  engine::Time::SetTimeScale(1);
  // Game time is now 1.02 s: the first send has been made and the second is still half a second
  // off. The extra frame allows for rounding.
  StepSeconds(0.52);
  EXPECT_EQ(target->received, 1);
  // The relay is gone by the second send: it is made all the same.
  engine::Destroy(relay);
  StepSeconds(0.5);
  EXPECT_EQ(target->received, 2);
}

TEST_F(EventCore, EventDelayFrameCountsFrames) {
  ReceiverProbe* target = MakeReceiver("Target");
  engine::GameObject* relay = engine::GameObject::Create("Relay");
  auto* delay = relay->AddComponent<EventDelayFrame>();
  delay->_Delay = 3;
  delay->_SceneObjects = To({target});
  SceneObjectExtension::SendEvent(relay);
  // Two frames are one short of the delay of 3, and the next step makes the send.
  world().StepFrames(2);
  EXPECT_EQ(target->received, 0);
  world().Step();
  EXPECT_EQ(target->received, 1);
}

TEST_F(EventCore, OrderActionSendsEachEntryOnceAndRandomActionOneOfThem) {
  ReceiverProbe* a = MakeReceiver("A");
  ReceiverProbe* b = MakeReceiver("B");
  ReceiverProbe* c = MakeReceiver("C");
  engine::GameObject* relay = engine::GameObject::Create("Relay");
  auto* order = relay->AddComponent<EventOrderAction>();
  order->_Actions = To({a, b, c});
  log.clear();
  // Two events more than there are entries. The fourth and fifth send nothing, and the index stays
  // at 3, the length of the list, instead of starting over.
  for (int i = 0; i < 5; ++i) SceneObjectExtension::SendEvent(relay);
  EXPECT_EQ(log, (std::vector<std::string>{"A:receive", "B:receive", "C:receive"}));
  EXPECT_EQ(order->_Index, 3);

  engine::GameObject* picker = engine::GameObject::Create("Picker");
  picker->AddComponent<EventRandomAction>()->_Action = To({a, b, c});
  log.clear();
  for (int i = 0; i < 30; ++i) SceneObjectExtension::SendEvent(picker);
  EXPECT_EQ(log.size(), 30u);
  // Each of the three already has 1 from the ordered sends, so 30 random ones bring the total to
  // 33. For the same reason a count above 1 means that the entry was picked at least once.
  EXPECT_GT(a->received + b->received + c->received, 32);
  EXPECT_GT(a->received, 1);
  EXPECT_GT(b->received, 1);
  EXPECT_GT(c->received, 1);
}

// A countdown from 3 to 0 after half a second, each value announced and then shown on the label.
TEST_F(EventCore, TimerCountsDownWithItsLabel) {
  engine::GameObject* label = engine::GameObject::Create("Label");
  auto* text = label->AddComponent<engine::Text>();
  std::vector<std::pair<int, std::string>> seen;  // (frame, what the label showed when the entry arrived)
  std::vector<ReceiverProbe*> acts;
  for (int i = 0; i < 4; ++i) {
    ReceiverProbe* act = MakeReceiver("Act" + std::to_string(i));
    // Notes the label as it is at the moment of the call, which shows whether the timer sends
    // before or after it writes the new value.
    act->onReceive = [&seen, text](ReceiverProbe&) { seen.emplace_back(engine::Time::FrameCount(), text->GetText()); };
    acts.push_back(act);
  }
  engine::GameObject* timerObject = engine::GameObject::Create("Timer");
  auto* timer = timerObject->AddComponent<EventTimer>();
  timer->_StartingTime = 3;
  timer->_EngingTime = 0;
  timer->_Delay = 0.5f;
  timer->_TextNum = text;
  // The list goes by steps from the start and not by the value shown: Act0 belongs to 3 and Act3
  // to 0.
  timer->_SecAct = To({acts[0], acts[1], acts[2], acts[3]});
  StepSeconds(5);
  ASSERT_EQ(seen.size(), 4u);
  // Frames of 0.02 s: the entries come at 0.5, 1.5, 2.5 and 3.5 s, each before its value is shown.
  const int expectedFrames[] = {26, 76, 126, 176};
  const char* shownBefore[] = {"", "3", "2", "1"};
  for (size_t i = 0; i < 4; ++i) {
    // One frame either way is allowed, since adding up steps of 0.02 s can pass a limit a frame
    // early or late.
    EXPECT_NEAR(seen[i].first, expectedFrames[i], 1) << i;
    EXPECT_EQ(seen[i].second, shownBefore[i]) << i;
  }
  EXPECT_EQ(text->GetText(), "0");
  EXPECT_EQ(timer->_Timer, -1);  // the count ended one second after the last value
}

TEST_F(EventCore, TimerVariants) {
  // Counting up from 5 to 5 sends one entry; an event-started timer starts at the first event only.
  ReceiverProbe* up = MakeReceiver("Up");
  auto* single = engine::GameObject::Create("Single")->AddComponent<EventTimer>();
  single->_Type = EventTimer::Type::Addition;
  single->_StartingTime = 5;
  single->_EngingTime = 5;
  // Three entries are given, but counting from 5 to 5 has a single value, so the other two must
  // stay unsent.
  single->_SecAct = To({up, up, up});
  ReceiverProbe* evented = MakeReceiver("Evented");
  auto* byEvent = engine::GameObject::Create("ByEvent")->AddComponent<EventTimer>();
  byEvent->_IsEvent = true;
  byEvent->_StartingTime = 1;
  byEvent->_SecAct = To({evented, evented});
  StepSeconds(3);
  EXPECT_EQ(up->received, 1);
  EXPECT_EQ(evented->received, 0);
  SceneObjectExtension::SendEvent(byEvent->gameObject());
  StepSeconds(0.5);
  // The count is already running. It sends for 1 and for 0, which makes 2; a restart at this point
  // would send the entry for 1 again.
  SceneObjectExtension::SendEvent(byEvent->gameObject());  // ignored
  StepSeconds(3);
  EXPECT_EQ(evented->received, 2);

  // A list shorter than the count is warned about and the count goes on.
  auto* shortList = engine::GameObject::Create("Short")->AddComponent<EventTimer>();
  // Has no actions at all for its three values 2, 1 and 0. The label must still reach 0 within the
  // 3.5 s.
  shortList->_StartingTime = 2;
  engine::GameObject* label = engine::GameObject::Create("Label");
  shortList->_TextNum = label->AddComponent<engine::Text>();
  StepSeconds(3.5);
  EXPECT_EQ(shortList->_TextNum->GetText(), "0");

  // Deactivating the object ends the count for good.
  auto* stopped = engine::GameObject::Create("Stopped")->AddComponent<EventTimer>();
  stopped->_StartingTime = 5;
  StepSeconds(1.1);
  stopped->gameObject()->SetActive(false);
  // Read after the deactivation, so it is the value the count stopped at. The 3 s that follow
  // would take a resumed timer further down.
  int at = stopped->_Timer;
  stopped->gameObject()->SetActive(true);
  StepSeconds(3);
  EXPECT_EQ(stopped->_Timer, at);
}

// A branch on a variable: a switch sets it, the branch opens the door or sounds the alarm.
TEST_F(EventCore, BranchOnAVariable) {
  ReceiverProbe* door = MakeReceiver("Door");
  ReceiverProbe* alarm = MakeReceiver("Alarm");
  engine::GameObject* state = engine::GameObject::Create("State");
  state->AddComponent<tessel::test::ProbeVariableBool>();
  auto* count = state->AddComponent<tessel::test::ProbeVariableInt>();
  auto* isOpen = engine::GameObject::Create("IsOpen")->AddComponent<EventTransitionVariableBoolean>();
  isOpen->_Variable = state;
  isOpen->_True = To({door});
  isOpen->_False = To({alarm});
  auto* set = engine::GameObject::Create("Set")->AddComponent<EventVariableBoolean>();
  set->_Variable = state;
  set->_Value = true;

  // The variable is still false here and sounds the alarm. After the setter has run, the same
  // branch opens the door, which gives one call to each.
  SceneObjectExtension::SendEvent(isOpen->gameObject());
  SceneObjectExtension::SendEvent(set->gameObject());
  SceneObjectExtension::SendEvent(isOpen->gameObject());
  EXPECT_EQ(alarm->received, 1);
  EXPECT_EQ(door->received, 1);

  struct Case {
    int type, value, v;
    bool expected;
  };
  // The variable is compared with the value 3. The rows fit equal for type 0, at least for 1,
  // greater for 2, at most for 3 and less for 4. Types outside that range, 7 and -1, take the
  // false branch even when both numbers are equal.
  const Case cases[] = {{0, 3, 3, true}, {0, 3, 2, false}, {1, 3, 3, true}, {1, 3, 2, false}, {2, 3, 3, false},
                        {2, 3, 4, true}, {3, 3, 3, true},  {3, 3, 4, false}, {4, 3, 2, true},  {4, 3, 3, false},
                        {7, 3, 3, false}, {-1, 0, 0, false}};
  auto* compare = engine::GameObject::Create("Compare")->AddComponent<EventTransitionVariableInteger>();
  compare->_Variable = state;
  compare->_True = To({door});
  compare->_False = To({alarm});
  auto* setInt = engine::GameObject::Create("SetInt")->AddComponent<EventVariableInteger>();
  setInt->_Variable = state;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " v " << c.v);
    compare->_Type = c.type;
    compare->_Value = c.value;
    setInt->_Value = c.v;
    SceneObjectExtension::SendEvent(setInt->gameObject());
    EXPECT_EQ(count->Get(), c.v);
    // The counts go on rising over the cases, so each case checks the difference it makes.
    int doorBefore = door->received, alarmBefore = alarm->received;
    SceneObjectExtension::SendEvent(compare->gameObject());
    EXPECT_EQ(door->received - doorBefore, c.expected ? 1 : 0);
    EXPECT_EQ(alarm->received - alarmBefore, c.expected ? 0 : 1);
  }

  // No variable of the needed type: nothing is sent or set.
  compare->_Variable = door->gameObject();
  int before = door->received + alarm->received;
  SceneObjectExtension::SendEvent(compare->gameObject());
  EXPECT_EQ(door->received + alarm->received, before);
}

TEST_F(EventCore, MoveFloatTweensTheVariableAndStopsWhereItStandsWhenDisabled) {
  ReceiverProbe* done = MakeReceiver("Done");
  engine::GameObject* state = engine::GameObject::Create("State");
  auto* value = state->AddComponent<tessel::test::ProbeVariableFloat>();
  auto* move = engine::GameObject::Create("Move")->AddComponent<EventVariableMoveFloat>();
  move->_Variable = state;
  move->_Target = 10;
  move->_Time = 1;
  move->_SceneObject = done->gameObject();
  SceneObjectExtension::SendEvent(move->gameObject());
  StepSeconds(0.52);
  // Just over half of the way from 0 to 10 at just over half of the time; the tolerance covers the
  // two extra hundredths of a second.
  EXPECT_NEAR(value->Get(), 5, 0.3);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(value->Get(), 10);
  EXPECT_EQ(done->received, 1);

  move->_Target = 0;
  SceneObjectExtension::SendEvent(move->gameObject());
  StepSeconds(0.52);
  // Disabled halfway back from 10 to 0. The tween must stop there without jumping to its target,
  // and without the send that follows a finished move, so the count of Done stays at 1.
  move->SetEnabled(false);
  float halfway = value->Get();
  EXPECT_NEAR(halfway, 5, 0.3);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(value->Get(), halfway);
  EXPECT_EQ(done->received, 1);
}

// Stage classes called by name: a gimmick-namespace class first, then the event one.
class ProbeCallee : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ProbeCallee, engine::MonoBehaviour)

 public:
  std::vector<std::string> calls;
  void Open() { calls.push_back("Open"); }
  // The number is logged without its fraction, so 3.0 gives the text Speed 3.
  void Speed(float v) { calls.push_back("Speed " + std::to_string(static_cast<int>(v))); }
};
TESSEL_REGISTER(ProbeCallee, {
  c.Method("Open", &ProbeCallee::Open);
  c.Method("Speed", &ProbeCallee::Speed);
})

TEST_F(EventCore, SendMessageResolvesItsClassThroughTheRegistry) {
  // The event class EventMessage resolves; the by-name call then reaches every component with the method.
  engine::GameObject* target = engine::GameObject::Create("Target");
  // Only makes the object match the class name in the send; the methods called are those of the
  // ProbeCallee beside it.
  target->AddComponent<EventMessage>();
  auto* callee = target->AddComponent<ProbeCallee>();
  engine::GameObject* without = engine::GameObject::Create("Without");
  auto* bystander = without->AddComponent<ProbeCallee>();
  auto* sender = engine::GameObject::Create("Sender")->AddComponent<EventSendMessage>();
  EventSendMessage::Send open;
  // The object without the class comes first, so the call on the second one also proves that the
  // skip does not end the list.
  open._TargetList = {without, target};
  open._ClassName = "EventMessage";
  open._MethodName = "Open";
  EventSendMessage::Send speed = open;
  speed._MethodName = "Speed";
  speed._Parameter = EventSendMessage::Parameter::FLOAT;
  speed._FloatValue = 3;
  EventSendMessage::Send unknown = open;
  unknown._ClassName = "NoSuchGimmick";
  EventSendMessage::Send badKind = open;
  // A parameter kind outside the enumeration. It must result in no call at all, so Open appears
  // only once in the log.
  badKind._Parameter = static_cast<EventSendMessage::Parameter>(9);
  // The unknown class stands between two good entries: it is logged as an error, and the Speed
  // call after it is still made.
  sender->_SendList = {open, unknown, speed, badKind};
  ExpectError("NoSuchGimmick");
  SceneObjectExtension::SendEvent(sender->gameObject());
  EXPECT_EQ(callee->calls, (std::vector<std::string>{"Open", "Speed 3"}));
  EXPECT_TRUE(bystander->calls.empty());  // no EventMessage on it: skipped
  EXPECT_EQ(EventSendMessage::ResolveClass("EventTimer"), &EventTimer::StaticClass());
  EXPECT_EQ(EventSendMessage::ResolveClass("ProbeCallee"), nullptr);  // not a stage class
}

}  // namespace
