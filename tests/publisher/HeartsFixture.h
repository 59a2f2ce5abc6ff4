#pragma once
// HeartsFixture: launches of the app for the hearts and the pass-level gift: a data folder that outlives
// the launches (save files and stored settings), a fixed device clock that a test moves forward and back,
// a scripted SDK with a rewarded-video adapter and the ads started, a pause keeper that survives scene loads, and the save
// manager with five skins; the hearts views come from their templates. Frames step the device clock with them.

#include "core/SaveManager.h"
#include "core/TimeScaler.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/FixedClock.h"
#include "platform/SettingsStore.h"
#include "publisher/DecreaseHeartAni.h"
#include "publisher/NoEnoughStrengthView.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/ad/adstir/AdVideo.h"
#include "publisher/StrengthDataManager.h"
#include "publisher/StrengthGameLogic.h"
#include "publisher/sdk/ScriptedPublisherSdk.h"
#include "tests/core/SaveFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test {

class HeartsFixture : public SaveFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      trace.push_back(std::string(e.kind) + " " + std::string(e.fields));
    });
  }
  void TearDown() override {
    world_.reset();
    engine::Trace::SetSink(nullptr);
  }

  // A launch at the fixture's device time; with `hearts`, the version switch is on and the hearts start.
  void Launch(bool hearts) {
    NewWorld();
    auto c = std::make_unique<platform::FixedClock>(utcNow_, 9 * 3600);
    clock = c.get();
    platform::Clock::SetInstance(std::move(c));
    sdk = &publisher::sdk::ScriptedPublisherSdk::Install();
    engine::GameObject* keeper = engine::GameObject::Create("TimeScaler");
    keeper->AddComponent<utility::TimeScaler>();
    engine::DontDestroyOnLoad(keeper);
    engine::GameObject::Create("SaveManager")->AddComponent<app::manager::SaveManager>();
    auto& shop = app::manager::SaveManager::Instance()->Game().Shop;
    if (shop.empty()) shop = {{0, true, true}, {1, false, false}, {6, false, false}, {7, false, false}, {27, false, false}};
    PelagoAnalyticsManager::Instance()->Init();
    engine::GameObject* ads = engine::GameObject::Create("Ads");
    ads->AddComponent<ad::adstir::AdVideo>();
    engine::DontDestroyOnLoad(ads);
    PelagoAdManager::Instance()->Init();
    StrengthGameLogic::isStrengthVersion = hearts;
    StrengthDataManager::Instance()->Init();
    trace.clear();
  }

  // Closes the app: the device time goes on from where the clock stands.
  void Close() {
    utcNow_ = clock->UtcNow();
    world_.reset();
  }
  // Moves the device clock, also while the app is closed.
  void MoveClock(double seconds) {
    if (world_) clock->Advance(seconds);
    utcNow_ = utcNow_.AddSeconds(seconds);
  }

  // Steps the world for `seconds`, the device clock going with it.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
      clock->Advance(kFrame);
      world_->Step();
    }
  }

  StrengthDataManager& Hearts() { return *StrengthDataManager::Instance(); }
  StrengthGameLogic& Gate() { return *StrengthGameLogic::Instance(); }
  int StoredHearts() const { return platform::SettingsStore::Instance().GetInt("StrengthValue", -1); }
  NoEnoughStrengthView* OpenDialog() const {
    auto views = engine::FindObjectsOfType<NoEnoughStrengthView>();
    return views.empty() ? nullptr : views.front();
  }
  std::size_t DialogCount() const { return engine::FindObjectsOfType<NoEnoughStrengthView>().size(); }
  std::vector<std::string> Traced(std::string_view kind) const {
    std::vector<std::string> out;
    const std::string prefix = std::string(kind) + " ";
    for (const auto& line : trace) {
      if (line.starts_with(prefix)) out.push_back(line.substr(prefix.size()));
    }
    return out;
  }

  std::vector<std::string> trace;
  platform::FixedClock* clock = nullptr;
  publisher::sdk::ScriptedPublisherSdk* sdk = nullptr;

 private:
  platform::DateTime utcNow_ = *platform::DateTime::FromParts(2024, 3, 14, 4, 5, 9);
};

}  // namespace tessel::test
