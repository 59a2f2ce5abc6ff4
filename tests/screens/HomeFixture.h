#pragma once
// A launch for the screen tests: the publisher's fixture (settings, fixed clock, scripted SDK, trace) with
// a save manager in a fresh data folder, the sound manager (decide "se_decide", home music "bgm_top"), the
// text table, the scene stack, the master data with a test table, the rewarded-video adapter and the ads
// started. The services survive scene loads, so the home scene can be loaded alone.

#include "tests/publisher/PublisherFixture.h"

#include "core/AnimationCurve.h"
#include "core/DontDestroy.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "publisher/DataManager.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PopupView.h"
#include "publisher/ad/adstir/AdVideo.h"
#include "tests/support/TempFolder.h"
#include "tests/support/core/StackScene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tessel::test {

class HomeFixture : public PublisherFixture {
 protected:
  using Level = app::scene::StageLevel;
  using Row = data::DataStage::OrderData;
  using Lines = std::vector<std::string>;

  // Four levels of ten stages: EASY 1-10, NORMAL 11-20, HARD 21-30, NIGHTMARE 31-40.
  static std::vector<Row> FourByTen() {
    std::vector<Row> rows;
    const Level levels[] = {Level::EASY, Level::NORMAL, Level::HARD, Level::NIGHTMARE};
    for (int g = 0; g < 4; ++g) {
      for (int i = 0; i < 10; ++i) rows.push_back({.StageNo = 10 * g + i + 1, .Level = levels[g], .LevelNo = i + 1});
    }
    return rows;
  }

  void SetUp() override {
    PublisherFixture::SetUp();
    Boot(FourByTen());
  }
  // A new launch with this stage table; no stage is released.
  void Boot(std::vector<Row> table) {
    engine::Config::Set(engine::Config::kDataDir, data_.Path().string());
    engine::Config::Set(engine::Config::kFilesDir, (data_.Path() / "internal").string());
    engine::GameObject::Create("SaveManager")->AddComponent<app::manager::SaveManager>();
    AddSound();
    engine::GameObject* texts = engine::GameObject::Create("TextData");
    texts->SetActive(false);
    texts->AddComponent<utility::TextData>()->_Json = R"({"Text": {
      "videoNotReadyTips": "not ready", "videoNotReadyTips_jp": "not ready",
      "videoNotCompleteTips": "not complete", "videoNotCompleteTips_jp": "not complete",
      "video2unlockKey": "watch to unlock", "video2unlockKey_jp": "watch to unlock",
      "ChallengeWaitNextTips": "wait for the next", "ChallengeWaitNextTips_jp": "wait for the next"}})";
    texts->AddComponent<utility::DontDestroy>();
    texts->SetActive(true);
    engine::GameObject* ads = engine::GameObject::Create("Ads");
    ads->AddComponent<ad::adstir::AdVideo>();
    ads->AddComponent<utility::DontDestroy>();
    scenes_ = MakeSceneManager();
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<app::manager::DataManager>();
    data->_DataStageLittle.Order = std::move(table);
    PelagoAnalyticsManager::Instance()->Init();
    PelagoAdManager::Instance()->Init();
    world->StepSeconds(4.5);  // the master data's first frame; the ad manager's boot loads
    for (auto& stage : Save().Game().Stage) stage = {};
    sdk->ClearCalls();
    trace.clear();
  }
  void Relaunch(std::vector<Row> table) {
    PublisherFixture::Relaunch();
    Boot(std::move(table));
  }

  static app::manager::SaveManager& Save() { return *app::manager::SaveManager::Instance(); }
  static app::manager::SaveManager::StageData& Slot(int stageNo) {
    return Save().Game().Stage.at(static_cast<std::size_t>(stageNo));
  }
  // Releases the stages; the first `cleared` of them are also cleared.
  static void Release(std::initializer_list<int> stageNos, std::initializer_list<int> cleared = {}) {
    for (int n : stageNos) Slot(n).IsRelease = true;
    for (int n : cleared) Slot(n).IsClear = true;
  }

  // Changes to the scene alone (or on top) and steps until the change has ended, then one frame more.
  void ChangeAndSettle(const std::string& name, bool single = true) {
    scenes_->Change(name, single);
    Settle();
  }
  void Settle() {
    world->Step();
    for (int i = 0; i < 200 && scenes_->IsChanging(); ++i) world->Step();
    world->Step();
  }

  // The "analytics" lines that name `fragment`.
  Lines Analytics(const std::string& fragment) const {
    Lines out;
    for (const std::string& line : Traced("analytics")) {
      if (line.find(fragment) != std::string::npos) out.push_back(line);
    }
    return out;
  }
  // The scene changes asked of the stack ("change Stage7 single" ...), queued or not, in order.
  Lines StackRequests() const {
    Lines out;
    for (std::string line : Traced("stack")) {
      if (line.starts_with("queued ")) line = line.substr(7);
      if (line.starts_with("change ")) out.push_back(line);
    }
    return out;
  }
  int Played(const std::string& clip) const {
    const Lines sounds = Traced("sound");
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const std::string& line) {
      return line.starts_with("play ") && line.find("clip=" + clip + " ") != std::string::npos;
    }));
  }
  static std::string PopupText() {
    PopupView* view = PopupView::instance();
    return view && view->descriptionText.Get() ? view->descriptionText.Get()->GetText() : std::string();
  }

  TempFolder data_;
  app::manager::SceneManager* scenes_ = nullptr;

 private:
  static void AddSound() {
    engine::AudioClip::Register("se_decide", 0.5f);
    engine::AudioClip::Register("bgm_top", 60.0f);
    engine::GameObject* go = engine::GameObject::Create("SoundManager");
    go->SetActive(false);
    auto* sound = go->AddComponent<app::manager::SoundManager>();
    sound->_BgmCurve = core::AnimationCurve::Linear();
    sound->_PoolBgm = {{engine::AudioClip::Get("bgm_top"), 1}};
    sound->_PoolSe = {{engine::AudioClip::Get("se_decide"), 2}};
    go->SetActive(true);
  }
};

}  // namespace tessel::test
