#pragma once
// A fresh launch for publisher tests: a World, an in-memory settings store, a fixed clock (2024-03-14
// 13:05:09 local, UTC+9), a scripted SDK, and the run's trace and log captured.

#include "engine/Engine.h"
#include "platform/FixedClock.h"
#include "platform/MemorySettingsStore.h"
#include "publisher/sdk/ScriptedPublisherSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test {

class PublisherFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      trace.push_back(std::string(e.kind) + " " + std::string(e.fields));
    });
    Launch();
    log = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    log.reset();
    world.reset();
    engine::Trace::SetSink(nullptr);
    engine::Config::ClearValues();
  }

  // A new launch of the app on a device whose stored settings were wiped.
  void Relaunch() {
    world.reset();
    Launch();
  }
  void Launch() {
    world = std::make_unique<engine::World>();
    auto s = std::make_unique<platform::MemorySettingsStore>();
    store = s.get();
    platform::SettingsStore::SetInstance(std::move(s));
    auto c = std::make_unique<platform::FixedClock>(*platform::DateTime::FromParts(2024, 3, 14, 4, 5, 9), 9 * 3600);
    clock = c.get();
    platform::Clock::SetInstance(std::move(c));
    sdk = &publisher::sdk::ScriptedPublisherSdk::Install();
  }

  // The trace lines of one kind, without the kind.
  std::vector<std::string> Traced(std::string_view kind) const {
    std::vector<std::string> out;
    std::string prefix = std::string(kind) + " ";
    for (const auto& line : trace) {
      if (line.starts_with(prefix)) out.push_back(line.substr(prefix.size()));
    }
    return out;
  }
  // Every trace and log line, for checks that a text never appears.
  std::string Everything() const {
    std::string all;
    for (const auto& line : trace) all += line + "\n";
    for (const auto& line : log->Lines()) all += line.text + "\n";
    return all;
  }

  std::vector<std::string> trace;
  std::unique_ptr<engine::World> world;
  platform::MemorySettingsStore* store = nullptr;
  platform::FixedClock* clock = nullptr;
  publisher::sdk::ScriptedPublisherSdk* sdk = nullptr;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace tessel::test
