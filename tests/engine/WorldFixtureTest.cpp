// The test guardrails: an unexpected error line fails the test; scoped configuration values end with the
// scope.

#include "engine/Engine.h"
#include "tests/support/LifecycleProbe.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace tessel::test {
namespace {

class WorldFixtureTest : public WorldFixture {};

TEST_F(WorldFixtureTest, AHookThatThrowsFailsTheTest) {
  auto* probe = engine::GameObject::Create("Thrower")->AddComponent<LifecycleProbe>();
  probe->onUpdate = [](LifecycleProbe&) { throw std::runtime_error("boom"); };
  world().Step();
  EXPECT_NONFATAL_FAILURE(CheckUnexpectedErrors(), "unexpected error in the log");
}

TEST_F(WorldFixtureTest, AnExpectedErrorDoesNot) {
  ExpectError("boom");
  auto* probe = engine::GameObject::Create("Thrower")->AddComponent<LifecycleProbe>();
  probe->onUpdate = [](LifecycleProbe&) { throw std::runtime_error("boom"); };
  world().Step();
}

TEST(ScopedConfigTest, AValueEndsWithItsScope) {
  engine::Config::Set("screen_width", "720");
  {
    ScopedConfig wide("screen_width", "2048");
    ScopedConfig dt("frame_time", "0.5");
    EXPECT_EQ(engine::Config::GetInt("screen_width", 0), 2048);
  }
  EXPECT_EQ(engine::Config::GetInt("screen_width", 0), 720);
  EXPECT_EQ(engine::Config::GetNumber("frame_time", -1), 1.0 / 60) << "back to the declared default";
  engine::Config::ClearValues();
}

}  // namespace
}  // namespace tessel::test
