/*
 * Receives the native SDK's text messages and hands each one to the event of the same name. Awake
 * registers every name in kMessages with the native queue; an arriving message is logged, looked
 * up in gEvents and invoked with its text. Listeners subscribe through Event, which makes sure the
 * receiver object exists first. The manager also owns the SDK adapter, created on first use.
 */
#include "publisher/PelagoAdverManager.h"

#include "publisher/PelagoSDKAdapter.h"
#include "publisher/sdk/PelagoNative.h"

#include <cassert>
#include <map>
#include <memory>

using tessel::publisher::sdk::PelagoNative;

namespace {

// This one list feeds both the event table and the registrations, so a message added here gets
// both. A name not listed has no event.
constexpr std::string_view kMessages[] = {
    PelagoNative::kBannerLoaded,
    PelagoNative::kBannerFailedToLoad,
    "setBannerListener_onAdOpened",
    "setBannerListener_onClick",
    PelagoNative::kInterstitialLoaded,
    PelagoNative::kInterstitialFailedToLoad,
    PelagoNative::kInterstitialOpened,
    PelagoNative::kInterstitialClosed,
    PelagoNative::kInterstitialShowFailed,
    PelagoNative::kRewardLoaded,
    PelagoNative::kRewardFailedToLoad,
    PelagoNative::kRewardOpened,
    PelagoNative::kRewardOpenFailed,
    PelagoNative::kRewardClosed,
    PelagoNative::kRewarded,
    "setRewardListener_onRewardedVideoCompleted",
    PelagoNative::kNativeLoaded,
    PelagoNative::kNativeFailedToLoad,
    PelagoNative::kNativeShowSuccess,
    PelagoNative::kReceiveExtraData,
    "ReceiveSettingData",
};

using EventTable = std::map<std::string, std::unique_ptr<PelagoAdverManager::MessageEvent>, std::less<>>;

engine::PerWorld<EventTable> gEvents([] {
  EventTable table;
  for (std::string_view name : kMessages) table.emplace(std::string(name), std::make_unique<PelagoAdverManager::MessageEvent>());
  return table;
});
engine::PerWorld<engine::Ref<PelagoAdverManager>> gInstance;

}  // namespace

PelagoAdverManager* PelagoAdverManager::Instance() {
  PelagoAdverManager* live = gInstance->Get();
  // A receiver waiting to be destroyed counts as gone, and a new one takes its place.
  if (live && !live->IsDestroyPending()) return live;
  engine::GameObject* go = engine::GameObject::Create(std::string(PelagoNative::kReceiverObject));
  live = go->AddComponent<PelagoAdverManager>();
  engine::DontDestroyOnLoad(go);
  gInstance->Reset(live);
  return live;
}

PelagoAdverManager::MessageEvent& PelagoAdverManager::Event(std::string_view message) {
  Instance();
  auto it = gEvents->find(message);
  // The table is filled in full when it is created and a lookup never adds to it, so the name must
  // be one of Messages().
  assert(it != gEvents->end() && "not a message of the native SDK");
  return *it->second;
}

std::span<const std::string_view> PelagoAdverManager::Messages() { return kMessages; }

void PelagoAdverManager::Awake() {
  // Lets a receiver that was not made by Instance() become the held one, but never replaces one
  // already held.
  if (!gInstance->Get()) gInstance->Reset(this);
  for (std::string_view name : kMessages) {
    // The returned handle is kept because the registration is ended by clearing registrations_.
    // The captured name is a view into static text, so it outlives the callback.
    registrations_.push_back(platform::NativeMessageQueue::Instance().Register(
        std::string(PelagoNative::kReceiverObject), std::string(name), [name](const std::string& text) {
          engine::Log::Infof("PelagoAdverManager {}: {}", name, text);
          auto it = gEvents->find(name);
          if (it != gEvents->end()) it->second->Invoke(text);
        }));
  }
}

PelagoAdverManager::PelagoAdverManager() = default;
// Defined here, where PelagoSDKAdapter is a complete type, as the unique_ptr needs to delete it.
PelagoAdverManager::~PelagoAdverManager() = default;

PelagoSDKAdapter& PelagoAdverManager::Adapter() {
  if (!adapter_) adapter_ = std::make_unique<PelagoSDKAdapter>();
  return *adapter_;
}

void PelagoAdverManager::OnDestroy() {
  // Registrations go first, so no message is delivered while the listeners and the adapter are
  // being taken down.
  registrations_.clear();
  // Only the held receiver clears the shared events; the end of any other one leaves their
  // listeners in place.
  if (gInstance->Get() == this) {
    for (auto& [name, event] : *gEvents) event->RemoveAllListeners();
  }
  adapter_.reset();
}

TESSEL_REGISTER(PelagoAdverManager)
