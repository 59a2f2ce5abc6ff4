#pragma once
// WorldFixture: a test with one World that fails on any error line in the log it did not expect. A hook
// that throws is caught and logged by the host, so without this guard such a test would pass. Errors that a
// test captures itself (an engine::LogCapture of its own) or names with ExpectError do not count.
//
// ScopedConfig: a configuration value for the length of a scope; the previous value (or none) comes back.

#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessel::test {

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() : world_(std::make_unique<engine::World>()) {}
  // The world goes first, so errors of its OnDestroy hooks count too.
  void TearDown() override {
    world_.reset();
    CheckUnexpectedErrors();
  }

  engine::World& world() { return *world_; }
  // An error line containing `fragment` is part of what this test expects.
  void ExpectError(std::string fragment) { expected_.push_back(std::move(fragment)); }
  // Fails the test once for each error line not expected, then forgets them.
  void CheckUnexpectedErrors() {
    for (const engine::LogLine& line : log_.Lines()) {
      if (line.level != engine::LogLevel::Error) continue;
      bool expected = false;
      for (const std::string& fragment : expected_) expected = expected || line.text.find(fragment) != std::string::npos;
      if (!expected) ADD_FAILURE() << "unexpected error in the log: " << line.text;
    }
    log_.Clear();
  }

  engine::LogCapture log_;  // made before the world, so it sees every line
  std::unique_ptr<engine::World> world_;

 private:
  std::vector<std::string> expected_;
};

class ScopedConfig {
 public:
  ScopedConfig(std::string key, std::string_view value) : key_(std::move(key)) {
    previous_ = engine::Config::Find(key_);
    engine::Config::Set(key_, value);
  }
  ~ScopedConfig() {
    if (previous_) {
      engine::Config::Set(key_, *previous_);
    } else {
      engine::Config::Unset(key_);
    }
  }
  ScopedConfig(const ScopedConfig&) = delete;
  ScopedConfig& operator=(const ScopedConfig&) = delete;

 private:
  std::string key_;
  std::optional<std::string> previous_;
};

}  // namespace tessel::test
