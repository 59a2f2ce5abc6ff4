#pragma once
// A launch with the ads started: a pause keeper and the text table in the scene, a rewarded-video adapter
// registered, analytics and the ad manager started, and the boot loads answered.

#include "tests/publisher/PublisherFixture.h"

#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PopupView.h"
#include "publisher/ad/adstir/AdVideo.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tessel::test {

class AdFixture : public PublisherFixture {
 protected:
  void SetUp() override {
    PublisherFixture::SetUp();
    AddSceneObjects();
  }
  void AddSceneObjects() {
    engine::GameObject::Create("TimeScaler")->AddComponent<utility::TimeScaler>();
    engine::GameObject* texts = engine::GameObject::Create("TextData");
    texts->SetActive(false);
    texts->AddComponent<utility::TextData>()->_Json = R"({"Text": {"videoNotReadyTips": "not ready",
      "videoStrengthNotReadyTips": "hearts not ready", "videoNotCompleteTips": "not complete",
      "videoNotReadyTips_jp": "not ready", "videoStrengthNotReadyTips_jp": "hearts not ready",
      "videoNotCompleteTips_jp": "not complete"}})";
    texts->SetActive(true);
    engine::GameObject::Create("Ads")->AddComponent<ad::adstir::AdVideo>();
  }

  // Starts analytics and the ads, then runs the boot's load routine to its end (4 s of game time).
  void StartAds() {
    PelagoAnalyticsManager::Instance()->Init();
    PelagoAdManager::Instance()->Init();
    world->StepSeconds(4.5);
    sdk->ClearCalls();
    trace.clear();
  }

  // The SDK calls made, by method name only ("loadReward"), in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& call : sdk->Calls()) out.push_back(call.method);
    return out;
  }
  int CountCalls(std::string_view method) const {
    auto m = Methods();
    return static_cast<int>(std::count(m.begin(), m.end(), method));
  }
  // The live view of that class (one the frame's end will not destroy), or null.
  template <class T>
  static T* LiveView() {
    for (T* v : engine::FindObjectsOfType<T>()) {
      if (!v->IsDestroyPending()) return v;
    }
    return nullptr;
  }
  // The live message popup's text, or "" without one.
  static std::string PopupText() {
    PopupView* view = PopupView::instance();
    return view && view->descriptionText.Get() ? view->descriptionText.Get()->GetText() : std::string();
  }
};

}  // namespace tessel::test
