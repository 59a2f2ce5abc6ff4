// The one registry type: names given once with both places in the error, derived namespaces, the scene
// build table, scoped registrations, and the startup path that stops a program with a duplicated name.

#include "engine/ComponentClass.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "tests/support/LifecycleProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Gives an empty string when nothing was thrown, so a substring check then fails. Exceptions of
// other types pass through to the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RegistryError& e) {
    return e.what();
  }
  return {};
}

TEST(RegistryTest, ASecondRegistrationOfANameIsRefusedNamingBothPlaces) {
  // A local table and hand-written places keep this test apart from the program's own registries.
  Registry<int> table("widget");
  table.Add("A", 1, std::string("first.cpp:10"));
  std::string error = ErrorOf([&] { table.Add("A", 2, std::string("second.cpp:20")); });
  EXPECT_THAT(error, AllOf(HasSubstr("widget \"A\""), HasSubstr("first.cpp:10"), HasSubstr("second.cpp:20")));
  EXPECT_EQ(*table.Find("A"), 1) << "the first registration stays";
}

TEST(RegistryTest, TheDefaultPlaceIsTheCallersFileAndLine) {
  Registry<int> table("widget");
  table.Add("A", 1);
  // Matches up to the colon only, so moving the call to another line does not break the test.
  EXPECT_THAT(table.Where("A"), HasSubstr("tests/engine/RegistryTest.cpp:"));
}

TEST(RegistryTest, AScopedRegistrationEndsWithItsScope) {
  Registry<int> table("widget");
  {
    ScopedRegistration<int> scoped(table, "A", 1);
    EXPECT_TRUE(table.Has("A"));
  }
  EXPECT_FALSE(table.Has("A"));
  // Needs no expectation: Add throws on a taken name, which would fail the test.
  table.Add("A", 2);  // free again
}

// The short name alone decides. Giving another namespace, "elsewhere", does not make the second
// definition acceptable, and lookup still yields the first class.
TEST(RegistryTest, ComponentClassesAreRegisteredOncePerShortName) {
  const ComponentClass& probe = tessel::test::LifecycleProbe::StaticClass();
  std::string error = ErrorOf([&] {
    ComponentRegistry::Define("LifecycleProbe", "elsewhere", nullptr, 0, probe.Base());
  });
  EXPECT_THAT(error, AllOf(HasSubstr("component class \"LifecycleProbe\""),
                           HasSubstr("tests/support/LifecycleProbe.cpp:"), HasSubstr("RegistryTest.cpp:")));
  EXPECT_EQ(ComponentRegistry::Find("LifecycleProbe"), &probe);
}

TEST(RegistryDeathTest, ADuplicatedNameRegisteredAtStartupStopsTheProgram) {
  // In this style the child process runs the test binary afresh instead of only forking, which
  // suits a program that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(RegisterAtStartup([] {
                 return &ComponentRegistry::Define("LifecycleProbe", "", nullptr, 0, nullptr);
               }),
               "component class \"LifecycleProbe\" is registered twice");
}

TEST(RegistryTest, TheNamespaceIsTheClassesOwn) {
  EXPECT_EQ(tessel::test::LifecycleProbe::StaticClass().Namespace(), "tessel::test");
  EXPECT_EQ(tessel::test::LifecycleProbe::StaticClass().FullName(), "tessel::test::LifecycleProbe");
  struct Case {
    const char* pretty;
    const char* ns;
  };
  // Covers the GCC form "[with T = ...; x = y]" and the Clang form "[T = ...]", with their two
  // spellings of an unnamed namespace. The type's own name and an unnamed part are cut:
  // tessel::test::{anonymous}::Probe gives tessel::test. A type with no named namespace gives an
  // empty string.
  const Case kCases[] = {
      {"std::string engine::detail::NamespaceOf() [with T = tessel::utility::Timer; x = y]", "tessel::utility"},
      {"std::string engine::detail::NamespaceOf() [T = tessel::app::manager::SaveManager]", "tessel::app::manager"},
      {"f() [with T = tessel::test::{anonymous}::Probe]", "tessel::test"},
      {"f() [T = (anonymous namespace)::Probe]", ""},
      {"f() [with T = Probe]", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(detail::NamespaceFromTypeName(c.pretty), c.ns) << c.pretty;
}

// Names and build indices are two separate keys, and a clash on either refuses the registration.
TEST(RegistryTest, ScenesAndBuildIndicesAreEachGivenOnce) {
  ScopedScene probe("RegistryProbeScene", [](Scene&) {});
  EXPECT_THAT(ErrorOf([] { SceneRegistry::Register("RegistryProbeScene", -1, [](Scene&) {}); }),
              AllOf(HasSubstr("scene \"RegistryProbeScene\" is registered twice"), HasSubstr("RegistryTest.cpp:")));
  SceneRegistry::Register("RegistryIndexedScene", 9990, [](Scene&) {});
  std::string error = ErrorOf([] { SceneRegistry::Register("RegistryOtherScene", 9990, [](Scene&) {}); });
  EXPECT_THAT(error, AllOf(HasSubstr("scene build index \"9990\""), HasSubstr("RegistryTest.cpp:")));
  // A refused index must not leave the name behind, or the later registration of the same name
  // would fail.
  EXPECT_FALSE(SceneRegistry::Has("RegistryOtherScene"));
  // Frees both the name and its index. The scene table is shared by the whole process, so what a
  // test registers directly it must also remove.
  SceneRegistry::Unregister("RegistryIndexedScene");
  SceneRegistry::Register("RegistryOtherScene", 9990, [](Scene&) {});  // the index is free again
  SceneRegistry::Unregister("RegistryOtherScene");
}

// Unlike Register, ScopedScene accepts a name already in use. It hides the registered builder and
// index while it lives, and its end brings them back.
TEST(RegistryTest, AScopedSceneStandsInForARegisteredOneAndGivesItBack) {
  SceneRegistry::Register("RegistryStoodInScene", 9991, [](Scene&) { GameObject::Create("Real"); });
  {
    ScopedScene standIn("RegistryStoodInScene", [](Scene&) { GameObject::Create("StandIn"); });
    int index = 0;
    ASSERT_NE(SceneRegistry::Find("RegistryStoodInScene", &index), nullptr);
    EXPECT_EQ(index, -1);
  }
  int index = 0;
  ASSERT_NE(SceneRegistry::Find("RegistryStoodInScene", &index), nullptr);
  EXPECT_EQ(index, 9991);
  SceneRegistry::Unregister("RegistryStoodInScene");
}

TEST(RegistryTest, TemplatePathsAreGivenOnce) {
  // The builders are never run here, so returning null does no harm. The scoped entry frees the
  // path again when the test ends.
  ScopedRegistration<TemplateBuilder> scoped(Resources::Builders(), "Registry/Probe", [] { return nullptr; });
  EXPECT_THAT(ErrorOf([] { Resources::Register("Registry/Probe", [] { return nullptr; }); }),
              HasSubstr("resource template \"Registry/Probe\" is registered twice"));
}

}  // namespace
}  // namespace engine
