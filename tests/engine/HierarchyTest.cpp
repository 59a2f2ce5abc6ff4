/*
 * Checks how objects are parented, copied, found, messaged and dumped as text. Each test builds a
 * small tree inside a World of its own, which is declared first because the objects are created in
 * it, and then reads the result back through transforms, lookups, probe counters or the dump. The
 * probe component supplies a type to look for, a method to call by name and fields to print.
 */
#include "engine/Engine.h"
#include "engine/SceneDump.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::test::LifecycleProbe;

TEST(Hierarchy, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  World world;
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({5, 5, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* a = GameObject::Create("a");
  a->transform()->SetPosition({6, 5, 0});
  // Keeping the world pose means deriving a new local one. The offset of 1, 0 from the parent,
  // turned back 90 degrees and halved, becomes a local position of 0, -0.5, with a turn of -90
  // degrees and a scale of 0.5.
  a->transform()->SetParent(parent->transform(), true);
  EXPECT_NEAR(a->transform()->Position().x, 6, 1e-4);
  EXPECT_NEAR(a->transform()->Position().y, 5, 1e-4);
  EXPECT_NEAR(a->transform()->EulerAngles().z, 0, 1e-3);
  EXPECT_NEAR(a->transform()->LossyScale().x, 1, 1e-5);

  GameObject* b = GameObject::Create("b");
  b->transform()->SetPosition({1, 0, 0});
  // Here the old numbers are kept as local ones, so 1, 0 is now read in the parent's space and the
  // object moves.
  b->transform()->SetParent(parent->transform(), false);
  EXPECT_NEAR(b->transform()->Position().x, 5, 1e-4);  // (1,0) scaled by 2, turned 90 degrees, moved by (5,5)
  EXPECT_NEAR(b->transform()->Position().y, 7, 1e-4);
  // The way back undoes the steps in reverse: 5, 7 less 5, 5 is 0, 2, which turned back is 2, 0
  // and halved is 1, 0.
  Vector3 back = parent->transform()->InverseTransformPoint(b->transform()->Position());
  EXPECT_NEAR(back.x, 1, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST(Hierarchy, InstantiatePlacesTheCopyByWorldOrLocalPose) {
  World world;
  GameObject* holder = GameObject::Create("holder");
  holder->transform()->SetPosition({5, 5, 0});
  holder->transform()->SetLocalEulerAngles({0, 0, 90});
  GameObject* original = GameObject::Create("original", holder->transform());
  original->transform()->SetLocalPosition({1, 0, 0});  // at (5, 6) in the world, turned 90 degrees
  GameObject* other = GameObject::Create("other");
  other->transform()->SetPosition({-3, 0, 0});

  struct Case {
    const char* what;
    Transform* parent;
    bool worldPositionStays;
    Vector3 position;
    float rotation;
  };
  // With no parent the copy takes the original's world pose although the flag is false. Under
  // other, the kept local 1, 0 is added to -3, 0 and gives -2, 0; the turn is 0 because the
  // original's 90 degrees came from its holder.
  for (const Case& c : {Case{"root copy", nullptr, false, {5, 6, 0}, 90},
                        Case{"world pose kept", other->transform(), true, {5, 6, 0}, 90},
                        Case{"local pose kept", other->transform(), false, {-2, 0, 0}, 0}}) {
    SCOPED_TRACE(c.what);
    GameObject* copy = Instantiate(original, c.parent, c.worldPositionStays);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->Parent(), c.parent);
    EXPECT_NEAR(copy->transform()->Position().x, c.position.x, 1e-4);
    EXPECT_NEAR(copy->transform()->Position().y, c.position.y, 1e-4);
    EXPECT_NEAR(copy->transform()->EulerAngles().z, c.rotation, 1e-3);
  }
}

TEST(Hierarchy, SiblingIndexAndLookupsByNamePathTagAndType) {
  World world;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* root = GameObject::Create("Root", canvas->transform());
  GameObject* first = GameObject::Create("First", root->transform());
  GameObject* second = GameObject::Create("Second", root->transform());
  second->SetTag("Player");
  second->AddComponent<LifecycleProbe>();
  EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
  // Moving Second to the front pushes First from index 0 to 1.
  second->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), second->transform());
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 1);

  EXPECT_EQ(GameObject::Find("Canvas/Root/First"), first);
  EXPECT_EQ(GameObject::Find("First"), first);
  // A path without a leading slash matches at any depth; with it, only from a root.
  struct PathCase {
    const char* path;
    GameObject* found;
  };
  // A path names every level in turn, so Canvas/First fails for leaving out Root, and /Root/First
  // fails because Root has a parent.
  for (const PathCase& c : {PathCase{"Root/First", first}, PathCase{"Root/Second", second},
                            PathCase{"/Canvas/Root/First", first}, PathCase{"/Root/First", nullptr},
                            PathCase{"/Canvas", canvas}, PathCase{"Canvas/First", nullptr},
                            PathCase{"Other/Root/First", nullptr}, PathCase{"/", nullptr}}) {
    EXPECT_EQ(GameObject::Find(c.path), c.found) << c.path;
  }
  EXPECT_EQ(canvas->transform()->Find("Root/Second"), second->transform());
  EXPECT_EQ(GameObject::FindWithTag("Player"), second);
  EXPECT_EQ(canvas->GetComponentInChildren<LifecycleProbe>(), second->GetComponent<LifecycleProbe>());

  // Inactive objects are skipped by the active-only lookups, found by the others.
  root->SetActive(false);
  // Only Root was switched off. First is still active by its own flag but counts as inactive
  // through its parent.
  EXPECT_EQ(GameObject::Find("First"), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/Root/First"), nullptr);
  // A transform's own Find goes by name and path alone and ignores activity.
  EXPECT_EQ(canvas->transform()->Find("Root/First"), first->transform());
  EXPECT_EQ(FindObjectOfType<LifecycleProbe>(), nullptr);
  EXPECT_NE(FindObjectOfType<LifecycleProbe>(true), nullptr);
  EXPECT_EQ(canvas->GetComponentInChildren<LifecycleProbe>(), nullptr);
  EXPECT_NE(canvas->GetComponentInChildren<LifecycleProbe>(true), nullptr);
  // The search upwards begins at the object itself, so Second's own transform is returned before
  // Root's.
  EXPECT_EQ(second->GetComponentInParent<Transform>(true), second->transform());
}

TEST(Hierarchy, MessagesByNameReachRegisteredMethodsOnly) {
  World world;
  GameObject* go = GameObject::Create("go");
  auto* probe = go->AddComponent<LifecycleProbe>();
  // The result tells whether a receiver was found, and the counter shows that the two calls
  // together ran the method once.
  EXPECT_TRUE(go->SendMessage("Ping"));
  EXPECT_FALSE(go->SendMessage("NoSuchMethod"));
  EXPECT_EQ(probe->pings, 1);
  // The short and the qualified name lead to the same class object, which is compared by address.
  EXPECT_EQ(ComponentRegistry::Find("LifecycleProbe"), &LifecycleProbe::StaticClass());
  EXPECT_EQ(ComponentRegistry::Find("tessel::test::LifecycleProbe"), &LifecycleProbe::StaticClass());
  EXPECT_TRUE(LifecycleProbe::StaticClass().IsA("MonoBehaviour"));
  // A name lookup also accepts a base class, so Behaviour finds the probe.
  EXPECT_EQ(go->GetComponent("Behaviour"), probe);
}

TEST(Hierarchy, MessagesByNameSkipInactiveObjectsReachDisabledComponentsAndLogWhenUnheard) {
  World world;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  auto* own = parent->AddComponent<LifecycleProbe>();
  auto* disabled = parent->AddComponent<LifecycleProbe>();
  auto* below = child->AddComponent<LifecycleProbe>();
  disabled->SetEnabled(false);

  // SendMessage stays on the object: both of the parent's probes are called, the disabled one
  // included, but not the child's.
  EXPECT_TRUE(parent->SendMessage("Ping"));
  EXPECT_EQ(own->pings, 1);
  EXPECT_EQ(disabled->pings, 1);
  // A broadcast goes on to the children, so own rises to 2 and the child's probe gets its first
  // call.
  parent->BroadcastMessage("Ping");
  EXPECT_EQ(own->pings, 2);
  EXPECT_EQ(below->pings, 1);

  // An inactive object has no receivers: nothing is called and the unheard call is an error.
  child->SetActive(false);
  {
    LogCapture logs;
    EXPECT_FALSE(child->SendMessage("Ping"));
    EXPECT_TRUE(logs.Contains("SendMessage Ping has no receiver!", LogLevel::Error));
  }
  // The inactive child is passed over without stopping the broadcast: below stays at 1 while own
  // reaches 3.
  parent->BroadcastMessage("Ping");
  EXPECT_EQ(below->pings, 1);
  EXPECT_EQ(own->pings, 3);
  parent->SetActive(false);
  {
    // A new capture, so the count below covers just these two calls. The broadcast logs one error,
    // and the send adds none because its option allows for no receiver.
    LogCapture logs;
    parent->BroadcastMessage("Ping");
    EXPECT_TRUE(logs.Contains("BroadcastMessage Ping has no receiver!", LogLevel::Error));
    EXPECT_FALSE(parent->SendMessage("Ping", {}, SendMessageOptions::DontRequireReceiver));
    EXPECT_EQ(logs.Lines().size(), 1u);
  }
  EXPECT_EQ(own->pings, 3);
}

TEST(Hierarchy, GetComponentByRegisteredClassCountsSubclasses) {
  World world;
  GameObject* go = GameObject::Create("go");
  auto* early = go->AddComponent<tessel::test::EarlyProbe>();
  // The object holds only the derived probe, and asking for the base class returns that same
  // instance.
  EXPECT_EQ(go->GetComponent(LifecycleProbe::StaticClass()), early);
  EXPECT_EQ(go->GetComponent(tessel::test::EarlyProbe::StaticClass()), early);
  // The transform comes with the object; nothing here added it.
  EXPECT_EQ(go->GetComponent(*ComponentRegistry::Find("Transform")), go->transform());
  GameObject* other = GameObject::Create("other");
  EXPECT_EQ(other->GetComponent(LifecycleProbe::StaticClass()), nullptr);
}

TEST(Hierarchy, TheDumpListsObjectsComponentsAndFields) {
  World world;
  GameObject* go = GameObject::Create("Holder");
  GameObject* child = GameObject::Create("Child", go->transform());
  child->SetActive(false);
  auto* probe = go->AddComponent<LifecycleProbe>();
  probe->number = 3;
  // The field points at an object, and the dump writes that object's name in quotes.
  probe->target = child;
  // Dumping the holder takes in its descendants, so the inactive child is listed and marked.
  std::string dump = SceneDump::Write(*go);
  EXPECT_NE(dump.find("Holder tag=Untagged layer=0"), std::string::npos) << dump;
  EXPECT_NE(dump.find("[LifecycleProbe]"), std::string::npos);
  EXPECT_NE(dump.find("number = 3"), std::string::npos);
  EXPECT_NE(dump.find("target = \"Child\""), std::string::npos);
  EXPECT_NE(dump.find("Child (inactive)"), std::string::npos);
}

TEST(Hierarchy, AHiddenObjectIsMarkedInTheSceneDumpAndBehavesAsAnyOther) {
  World world;
  GameObject* shown = GameObject::Create("Shown");
  GameObject* hidden = GameObject::Create("Holder");
  EXPECT_EQ(hidden->GetHideFlags(), HideFlags::None);
  hidden->SetHideFlags(HideFlags::HideInHierarchy);
  hidden->AddComponent<LifecycleProbe>();
  // Moves the object into the keep-alive scene, which is why the dump below is taken from that
  // scene and not from the object.
  DontDestroyOnLoad(hidden);

  EXPECT_EQ(SceneDump::Write(*shown).find("(hidden)"), std::string::npos);
  std::string dump = SceneDump::Write(*world.KeepAliveScene());
  EXPECT_NE(dump.find("Holder (hidden) tag=Untagged"), std::string::npos) << dump;
  EXPECT_EQ(GameObject::Find("Holder"), hidden);  // hiding changes only how the object shows
  hidden->SetActive(false);
  // When both marks apply, the inactive one comes before the hidden one, and the test depends on
  // that order.
  EXPECT_NE(SceneDump::Write(*hidden).find("Holder (inactive) (hidden)"), std::string::npos);
}
