/*
 * Checks the order and timing of lifecycle hooks, scene loads, destruction, routines, delayed
 * calls, references and copies by running a World frame by frame. Probe components write
 * "name:Hook" entries through a static pointer to the fixture's journal, and tests read them back
 * with Take(). Scene and template builders are registered by namespace-scope constants, so they
 * are in place before a test loads them by name. A test creates its World first, acts on it, calls
 * Step() so that deferred work happens, then compares the entries or the state. Expected frame
 * numbers rest on the default frame of 1/60 s.
 */
#include "engine/Engine.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;
using tessel::test::EarlyProbe;
using tessel::test::Journal;
using tessel::test::LifecycleProbe;
using Seq = std::vector<std::string>;

namespace {

// The World is a local of the test body, so it is gone before TearDown clears the static pointer.
// Hooks that run while the World is being destroyed still have a live journal to write to.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { LifecycleProbe::journal = &journal; }
  void TearDown() override { LifecycleProbe::journal = nullptr; }
  // Empties the journal as it reads it, so an expectation covers only what happened since the
  // previous call. Tests also call it bare to drop setup entries.
  Seq Take() {
    Seq s = journal.entries;
    journal.Clear();
    return s;
  }
  Journal journal;
};

// In a running World, Awake and OnEnable have already been journaled when AddComponent returns, so
// hooks assigned to the returned probe can only catch later events. With quiet set, the per-frame
// update entries are left out.
LifecycleProbe* Probe(const char* name, Transform* parent = nullptr, bool quiet = true) {
  auto* p = GameObject::Create(name, parent)->AddComponent<LifecycleProbe>();
  p->recordUpdates = !quiet;
  return p;
}

// Scenes used by the tests below.
const SceneRegistration kSceneA("LifecycleA", 100, [](Scene&) {
  // Built in the order A, child, early, hidden, so that the load test can tell execution order
  // from hierarchy order: early is made third but wakes first.
  GameObject* root = GameObject::Create("A");
  root->AddComponent<LifecycleProbe>()->recordUpdates = false;
  GameObject* child = GameObject::Create("child", root->transform());
  child->AddComponent<LifecycleProbe>()->recordUpdates = false;
  GameObject* early = GameObject::Create("early", root->transform());
  early->AddComponent<EarlyProbe>()->recordUpdates = false;
  GameObject* hidden = GameObject::Create("hidden", root->transform());
  hidden->AddComponent<LifecycleProbe>()->recordUpdates = false;
  // Deactivating after AddComponent still prevents Awake here, because objects made by a scene
  // builder wake only once the builder has finished.
  hidden->SetActive(false);
});
const SceneRegistration kSceneB("LifecycleB", 101, [](Scene&) {
  GameObject::Create("B")->AddComponent<LifecycleProbe>()->recordUpdates = false;
});

// A boot scene that moves on at once, from its own Awake.
const SceneRegistration kSceneChain("LifecycleChain", 102, [](Scene&) {
  auto* boot = GameObject::Create("boot")->AddComponent<LifecycleProbe>();
  boot->recordUpdates = false;
  // Assigning the hook after AddComponent is early enough only inside a builder, where Awake is
  // held back. In a running World it would already have run.
  boot->onAwake = [](LifecycleProbe&) { SceneManager::LoadScene("LifecycleB"); };
});

const TemplateRegistration kPiece("Test/Piece", [] {
  GameObject* root = GameObject::Create("Piece");
  root->AddComponent<LifecycleProbe>()->recordUpdates = false;
  return root;
});
// A scene whose builder places a copy of a template next to an object of its own.
const SceneRegistration kSceneWithCopy("LifecycleWithCopy", 103, [](Scene&) {
  // Own object first, copy second: the test relies on this order for both the wake sequence and
  // the root index.
  GameObject::Create("own")->AddComponent<LifecycleProbe>()->recordUpdates = false;
  Instantiate(Resources::Load("Test/Piece"));
});

}  // namespace

// LifecycleB is loaded first so that another scene is active during the additive build. A copy
// placed in the active scene instead of the one being built would show up in the root counts.
TEST_F(Lifecycle, ACopyMadeWhileASceneIsBuiltBelongsToItAndWakesWithIt) {
  World world;
  SceneManager::LoadScene("LifecycleB");
  world.Step();
  Take();
  SceneManager::LoadScene("LifecycleWithCopy", LoadSceneMode::Additive);
  world.Step();
  Seq seq = Take();
  // The min matters: a plain resize to 6 would pad a shorter sequence with empty strings.
  seq.resize(std::min<size_t>(seq.size(), 6));  // the copy's probe records its updates too
  EXPECT_EQ(seq, (Seq{"own:Awake", "own:OnEnable", "Piece(Clone):Awake", "Piece(Clone):OnEnable", "own:Start",
                      "Piece(Clone):Start"}));
  Scene* built = SceneManager::GetSceneByName("LifecycleWithCopy");
  ASSERT_NE(built, nullptr);
  ASSERT_EQ(built->RootCount(), 2);
  EXPECT_EQ(built->GetRootGameObjects()[1]->Name(), "Piece(Clone)");
  EXPECT_EQ(SceneManager::GetActiveScene()->RootCount(), 1);  // the active scene got nothing
}

// The first Step finishes the whole load, boot's Start included, although boot's Awake has already
// asked for the next scene. The second Step then tears down the boot scene and wakes B.
TEST_F(Lifecycle, ALoadAskedForDuringALoadCompletesOnTheNextFrame) {
  World world;
  SceneManager::LoadScene("LifecycleChain");
  world.Step();
  EXPECT_EQ(Take(), (Seq{"boot:Awake", "boot:OnEnable", "boot:Start"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LifecycleChain");
  world.Step();
  EXPECT_EQ(Take(), (Seq{"boot:OnDisable", "boot:OnDestroy", "B:Awake", "B:OnEnable", "B:Start"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LifecycleB");
}

// Awake and OnEnable run as a pair per object, and the Start calls follow only after the last
// pair. All of it happens in the one Step that completes the load.
TEST_F(Lifecycle, SceneLoadWakesInExecutionOrderThenHierarchyOrderAndStartsNextFrame) {
  World world;
  auto op = SceneManager::LoadSceneAsync("LifecycleA");
  EXPECT_TRUE(Take().empty());  // completes on a later frame
  EXPECT_FALSE(op->IsDone());
  world.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(Take(), (Seq{"early:Awake", "early:OnEnable", "A:Awake", "A:OnEnable", "child:Awake",
                         "child:OnEnable", "early:Start", "A:Start", "child:Start"}));
  // The inactive object wakes inside the SetActive call.
  GameObject* hidden = GameObject::Find("A")->transform()->Find("hidden")->gameObject();
  hidden->SetActive(true);
  EXPECT_EQ(Take(), (Seq{"hidden:Awake", "hidden:OnEnable"}));
  // A second activation repeats OnEnable but not Awake. Start is still owed at this point; it
  // comes once, in the next Step, however often the object was toggled before.
  hidden->SetActive(false);
  hidden->SetActive(true);
  EXPECT_EQ(Take(), (Seq{"hidden:OnDisable", "hidden:OnEnable"}));
  world.Step();
  EXPECT_EQ(Take(), (Seq{"hidden:Start"}));
}

// Both scenes never overlap in a single load: B's teardown entries come ahead of the first Awake
// of the new scene.
TEST_F(Lifecycle, SingleLoadDestroysOldScenesBeforeNewAwake) {
  World world;
  SceneManager::LoadScene("LifecycleB");
  world.Step();
  Take();
  SceneManager::LoadScene("LifecycleA");
  world.Step();
  Seq seq = Take();
  // Stops the test here if entries are missing, since the lines below index up to seq[2].
  ASSERT_GE(seq.size(), 3u);
  EXPECT_EQ((Seq{seq[0], seq[1]}), (Seq{"B:OnDisable", "B:OnDestroy"}));
  EXPECT_EQ(seq[2], "early:Awake");
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LifecycleA");
}

TEST_F(Lifecycle, KeptAliveObjectsSurviveSingleLoads) {
  World world;
  SceneManager::LoadScene("LifecycleB");
  world.Step();
  // Moves B out of its scene into the World's keep-alive scene, which a single load does not
  // clear.
  DontDestroyOnLoad(GameObject::Find("B"));
  SceneManager::LoadScene("LifecycleA");
  world.Step();
  EXPECT_NE(GameObject::Find("B"), nullptr);
  EXPECT_EQ(GameObject::Find("B")->GetScene(), world.KeepAliveScene());
}

// An additive load raises the scene count and leaves the active scene as it was. Unloading is
// deferred like loading: the operation is done after the next Step.
TEST_F(Lifecycle, AdditiveLoadAndUnload) {
  World world;
  SceneManager::LoadScene("LifecycleB");
  world.Step();
  SceneManager::LoadScene("LifecycleA", LoadSceneMode::Additive);
  world.Step();
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "LifecycleB");
  Take();
  auto op = SceneManager::UnloadSceneAsync("LifecycleB");
  world.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(Take(), (Seq{"B:OnDisable", "B:OnDestroy"}));
  EXPECT_EQ(SceneManager::SceneCount(), 1);

  // A scene that is neither loaded nor loading gives no operation to wait on; one still loading does.
  LogCapture log;
  EXPECT_EQ(SceneManager::UnloadSceneAsync("LifecycleB"), nullptr);
  EXPECT_TRUE(log.Contains("LifecycleB", LogLevel::Error));
  // Load and unload are both still pending when Step runs. They settle in that one frame, so the
  // count ends at 1, with only LifecycleA left.
  SceneManager::LoadScene("LifecycleB", LoadSceneMode::Additive);
  auto later = SceneManager::UnloadSceneAsync("LifecycleB");
  ASSERT_NE(later, nullptr);
  world.Step();
  EXPECT_TRUE(later->IsDone());
  EXPECT_EQ(SceneManager::SceneCount(), 1);
}

// Fixed steps are 0.02 s. Frame 1 gathers 0.0167 s and runs none; frame 2 reaches 0.0333 s, runs
// one and keeps 0.0133 s; frame 3 reaches 0.03 s and runs one again.
TEST_F(Lifecycle, StartRunsBeforeFirstUpdateAndOnlyWhileEnabled) {
  World world;
  LifecycleProbe* a = Probe("a", nullptr, false);
  LifecycleProbe* b = Probe("b", nullptr, false);
  // Disabled before its first frame, b has woken but is not started. Its Start comes in the first
  // Step after it is enabled, ahead of that frame's fixed step.
  b->SetEnabled(false);
  EXPECT_EQ(Take(), (Seq{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "b:OnDisable"}));
  world.Step();  // 1/60 s: no fixed step yet
  EXPECT_EQ(Take(), (Seq{"a:Start", "a:Update", "a:LateUpdate"}));
  b->SetEnabled(true);
  world.Step();
  EXPECT_EQ(Take(), (Seq{"b:OnEnable", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update",
                         "a:LateUpdate", "b:LateUpdate"}));
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  world.Step();  // started once only
  EXPECT_EQ(Take(), (Seq{"a:OnDisable", "a:OnEnable", "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update",
                         "a:LateUpdate", "b:LateUpdate"}));
}

// AddComponent wakes a component at once only on an active object. Here both hooks wait and run
// inside SetActive(true).
TEST_F(Lifecycle, ComponentsAddedToInactiveObjectsWaitForActivation) {
  World world;
  GameObject* go = GameObject::Create("go");
  go->SetActive(false);
  go->AddComponent<LifecycleProbe>();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Seq{"go:Awake", "go:OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  World world;
  LifecycleProbe* victim = Probe("victim");
  Ref<LifecycleProbe> ref = victim;
  // Not quiet, so its LateUpdate is journaled. With victim:OnDestroy as the last entry, the
  // destruction must come after that LateUpdate.
  LifecycleProbe* killer = Probe("killer", nullptr, false);
  killer->onUpdate = [&](LifecycleProbe&) {
    if (ref) Destroy(ref->gameObject());
    killer->onUpdate = nullptr;
  };
  world.Step();
  Seq seq = Take();
  // Still alive for the rest of the frame (its LateUpdate would run), gone after it.
  EXPECT_EQ(seq.back(), "victim:OnDestroy");
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

// No Step is needed. OnDisable goes through the whole subtree before the first OnDestroy, parent
// ahead of child in both passes.
TEST_F(Lifecycle, DestroyImmediateEmptiesRefsAtOnceAndDestroysChildren) {
  World world;
  LifecycleProbe* parent = Probe("parent");
  LifecycleProbe* child = Probe("child", parent->transform());
  Ref<LifecycleProbe> childRef = child;
  Ref<GameObject> parentRef = parent->gameObject();
  Take();
  DestroyImmediate(parent->gameObject());
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(Take(), (Seq{"parent:OnDisable", "child:OnDisable", "parent:OnDestroy", "child:OnDestroy"}));
}

// OnDestroy pairs with Awake: the component never woke, so its destruction leaves no entry at all,
// not even OnDisable.
TEST_F(Lifecycle, ObjectsNeverActivatedGetNoOnDestroy) {
  World world;
  GameObject* go = GameObject::Create("sleeper");
  go->SetActive(false);
  go->AddComponent<LifecycleProbe>();
  Destroy(go);
  world.Step();
  EXPECT_TRUE(Take().empty());
}

// The throw costs only the rest of that one hook. The good probe still updates, and the bad one
// still gets its LateUpdate in the same frame. The log carries both the exception text and the
// object's name.
TEST_F(Lifecycle, ExceptionsInHooksAreLoggedAndTheFrameGoesOn) {
  World world;
  LogCapture log;
  LifecycleProbe* bad = Probe("bad", nullptr, false);
  bad->onUpdate = [](LifecycleProbe&) { throw std::runtime_error("boom"); };
  Probe("good", nullptr, false);
  Take();
  world.Step();
  Seq seq = Take();
  EXPECT_EQ(seq, (Seq{"bad:Start", "good:Start", "bad:Update", "good:Update", "bad:LateUpdate", "good:LateUpdate"}));
  EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
  EXPECT_TRUE(log.Contains("bad", LogLevel::Error));
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    int expectedSteps;
  };
  // Steps are frames / 60 * scale / 0.02, rounded down: 60 frames at scale 1 give 1 s and 50
  // steps, at 0.5 they give 25. Three frames give 0.05 s, so 2 steps with 0.01 s left over.
  const Case cases[] = {{1.0f, 60, 50}, {0.0f, 60, 0}, {0.5f, 60, 25}, {1.0f, 3, 2}};
  for (const Case& c : cases) {
    // A new World per case, so neither the time scale nor left-over fixed time carries into the
    // next one.
    World world;
    int steps = 0;
    LifecycleProbe* p = Probe("p");
    p->onFixedUpdate = [&](LifecycleProbe&) { ++steps; };
    Time::SetTimeScale(c.timeScale);
    world.StepFrames(c.frames);
    EXPECT_EQ(steps, c.expectedSteps) << "time scale " << c.timeScale << ", " << c.frames << " frames";
  }
}

// A third of a second would still hold 16 steps of 0.02 s, so the result of 8 comes from a
// separate limit on steps per frame.
TEST_F(Lifecycle, AtMostEightFixedStepsAFrame) {
  World world;
  int steps = 0;
  Probe("p")->onFixedUpdate = [&](LifecycleProbe&) { ++steps; };
  world.Step(1.0);  // capped to a third of a second of scaled time
  EXPECT_EQ(steps, 8);
}

namespace {
// Logs the frame number at each resumption, which lets a test check timing by comparing plain
// strings.
class RoutineUser : public MonoBehaviour {
  TESSEL_COMPONENT(RoutineUser, MonoBehaviour)
 public:
  std::vector<std::string> log;
  Routine Child() {
    log.push_back("child start " + std::to_string(Time::FrameCount()));
    co_await NextFrame{};
    log.push_back("child end " + std::to_string(Time::FrameCount()));
  }
  Routine Main() {
    log.push_back("main " + std::to_string(Time::FrameCount()));
    co_await WaitForSeconds{0.05f};
    log.push_back("after 0.05s " + std::to_string(Time::FrameCount()));
    co_await Child();
    log.push_back("after child " + std::to_string(Time::FrameCount()));
    co_await WaitForSecondsRealtime{0.05f};
    log.push_back("after real " + std::to_string(Time::FrameCount()));
  }
  // Has no end of its own, so it stops ticking only when its host stops it.
  Routine Forever() {
    for (;;) {
      co_await NextFrame{};
      log.push_back("tick " + std::to_string(Time::FrameCount()));
    }
  }
  void Fire() { log.push_back("fired " + std::to_string(Time::FrameCount())); }
  // Queues enough delayed calls to move the host's list of them while it is being walked.
  void FireLaterMany() {
    for (int i = 0; i < 40; ++i) Invoke("Fire", 0.05f);
  }
};
// Invoke and InvokeRepeating take a method by its name, so a method must be listed here to be
// reachable through them.
TESSEL_REGISTER(RoutineUser, "tessel::test", {
  c.Method("Fire", &RoutineUser::Fire);
  c.Method("FireLaterMany", &RoutineUser::FireLaterMany);
})
}  // namespace

// StartCoroutine runs the body up to its first wait, hence "main 0" before any Step. Main resumes
// in the frame its child ends (4), and the real-time wait adds three more frames: 4 + 3 = 7.
TEST_F(Lifecycle, RoutinesWaitAndNestInFrames) {
  World world;
  auto* user = GameObject::Create("user")->AddComponent<RoutineUser>();
  user->StartCoroutine(user->Main());
  world.StepFrames(10);
  // Frames are 1/60 s: 0.05 s has passed at frame 3.
  EXPECT_EQ(user->log, (Seq{"main 0", "after 0.05s 3", "child start 3", "child end 4", "after child 4",
                            "after real 7"}));
}

// Main is parked on its scaled wait, and scaled time stands still. The 30 frames add nothing to
// the entry written by StartCoroutine.
TEST_F(Lifecycle, ScaledWaitsStopAtTimeScaleZeroButRealOnesGoOn) {
  World world;
  auto* user = GameObject::Create("user")->AddComponent<RoutineUser>();
  Time::SetTimeScale(0);
  user->StartCoroutine(user->Main());
  world.StepFrames(30);
  EXPECT_EQ(user->log, (Seq{"main 0"}));
}

TEST_F(Lifecycle, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
  World world;
  auto* user = GameObject::Create("user")->AddComponent<RoutineUser>();
  user->StartCoroutine(user->Forever());
  world.StepFrames(2);
  user->gameObject()->SetActive(false);
  world.StepFrames(2);
  user->gameObject()->SetActive(true);  // reactivation does not bring them back
  world.StepFrames(2);
  EXPECT_EQ(user->log, (Seq{"tick 1", "tick 2"}));
  // Now the host is destroyed with a routine pending. The object goes at the end of the next
  // frame, so user must not be read after the Steps below.
  user->StartCoroutine(user->Forever());
  Destroy(user->gameObject());
  world.StepFrames(3);
}

// At 1/60 s a frame, 0.05 s is frame 3 and 0.1 s is frame 6; the repeat follows at 12. Cancelling
// by name after frame 13 drops the call due at 18.
TEST_F(Lifecycle, InvokeCallsRegisteredMethodsAfterScaledDelays) {
  World world;
  auto* user = GameObject::Create("user")->AddComponent<RoutineUser>();
  user->Invoke("Fire", 0.05f);
  user->InvokeRepeating("Fire", 0.1f, 0.1f);
  world.StepFrames(13);
  user->CancelInvoke("Fire");
  world.StepFrames(20);
  EXPECT_EQ(user->log, (Seq{"fired 3", "fired 6", "fired 12"}));

  // A delayed call that queues others: each queued one fires once, three frames later.
  user->log.clear();
  // The count stands at 33, so zero delays fire in frame 34, and the 40 calls queued there fire at
  // 34 + 3 = 37. CancelInvoke() after frame 38 removes the repeat due at 94, which the 60 further
  // frames would have reached.
  user->InvokeRepeating("FireLaterMany", 0.0f, 1.0f);
  user->Invoke("Fire", 0.0f);
  world.StepFrames(5);
  user->CancelInvoke();
  world.StepFrames(60);
  Seq expected(1, "fired 34");
  expected.insert(expected.end(), 40, "fired 37");
  EXPECT_EQ(user->log, expected);
}

TEST_F(Lifecycle, AZeroDelayInvokeMadeInAFrameFiresInTheNextOne) {
  World world;
  LifecycleProbe* probe = Probe("probe");
  std::vector<int> madeAt;
  probe->onUpdate = [&](LifecycleProbe& p) {
    // Limits the request to one frame. The single 0 in madeAt shows both that this branch ran once
    // and that Invoke did not call Ping on the spot.
    if (Time::FrameCount() == 2) {
      p.Invoke("Ping", 0);
      madeAt.push_back(p.pings);
    }
  };
  world.StepFrames(2);
  EXPECT_EQ(madeAt, std::vector<int>{0});
  EXPECT_EQ(probe->pings, 0);  // not in the frame that made it
  world.Step();
  EXPECT_EQ(probe->pings, 1);
  world.StepFrames(3);
  EXPECT_EQ(probe->pings, 1);
}

// Refs to the object and to its component behave alike: set while destruction is pending, empty
// after the frame.
TEST_F(Lifecycle, RefReadsEmptyOnceTheTargetIsDestroyed) {
  World world;
  GameObject* go = GameObject::Create("go");
  Ref<GameObject> ref = go;
  Ref<Transform> t = go->transform();
  Destroy(go);
  EXPECT_TRUE(ref);  // destruction is pending until the end of the frame
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(t);
  EXPECT_EQ(ref.Get(), nullptr);
}

// The root points at its own child and the child at an object outside the copied tree, which
// covers both cases. Only the root's name gains "(Clone)"; the kid keeps its own.
TEST_F(Lifecycle, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  World world;
  GameObject* outside = GameObject::Create("outside");
  LifecycleProbe* root = Probe("root");
  LifecycleProbe* child = Probe("kid", root->transform());
  root->number = 7;
  root->target = child->gameObject();
  child->target = outside;
  Take();
  GameObject* copy = Instantiate(root->gameObject());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "root(Clone)");
  // Awake and OnEnable ran inside Instantiate.
  EXPECT_EQ(Take(), (Seq{"root(Clone):Awake", "root(Clone):OnEnable", "kid:Awake", "kid:OnEnable"}));
  auto* copyProbe = copy->GetComponent<LifecycleProbe>();
  GameObject* copyKid = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copyProbe->number, 7);
  EXPECT_EQ(copyProbe->target.Get(), copyKid);
  EXPECT_EQ(copyKid->GetComponent<LifecycleProbe>()->target.Get(), outside);
}

TEST_F(Lifecycle, TemplatesNeverWakeAndTheirCopiesDo) {
  // Static, so the path is registered once per process even if the test body is run again; a
  // second registration would be refused.
  static const TemplateRegistration kTemplate("Test/Popup", [] {
    GameObject* root = GameObject::Create("Popup");
    root->AddComponent<LifecycleProbe>();
    return root;
  });
  World world;
  GameObject* tpl = Resources::Load("Test/Popup");
  ASSERT_NE(tpl, nullptr);
  EXPECT_FALSE(tpl->ActiveInHierarchy());
  // The builder's result is kept: loading again returns the same object, which is why destroying
  // it has to be refused.
  EXPECT_EQ(Resources::Load("Test/Popup"), tpl);
  EXPECT_EQ(Resources::Load("Test/Missing"), nullptr);
  EXPECT_TRUE(Take().empty());
  Instantiate(tpl);
  EXPECT_EQ(Take(), (Seq{"Popup(Clone):Awake", "Popup(Clone):OnEnable"}));
  // The search passes over the template's own probe, although that one was made first.
  EXPECT_EQ(FindObjectOfType<LifecycleProbe>()->gameObject()->Name(), "Popup(Clone)");

  // A loaded template cannot be destroyed by mistake: the next load would hand out a dead object.
  LogCapture log;
  Destroy(tpl);
  // Tried on a component as well, because a template stripped of its parts would spoil later
  // copies just as a destroyed one would.
  DestroyImmediate(tpl->GetComponent<LifecycleProbe>());
  world.Step();
  EXPECT_TRUE(log.Contains("template", LogLevel::Error));
  ASSERT_EQ(Resources::Load("Test/Popup"), tpl);
  EXPECT_FALSE(tpl->IsDestroyed());
  EXPECT_NE(tpl->GetComponent<LifecycleProbe>(), nullptr);
  EXPECT_NE(Instantiate(tpl), nullptr);
}
