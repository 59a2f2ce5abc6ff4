/*
 * Drives the native ad SDK and brings its answers back to the game. Init makes the helpers,
 * subscribes to the receiver's messages and then sets up each ad unit; it has to run before loads
 * and shows reach the SDK. A load or show stores its callback and then calls a helper; the result
 * comes later as a message, whose listener runs whatever callback is stored for that kind of ad.
 * Ready checks ask the helper directly and give false before Init.
 */
#include "publisher/PelagoSDKAdapter.h"

#include "engine/Engine.h"
#include "publisher/PelagoAdverManager.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/StaticStringsKey.h"
#include "publisher/sdk/PelagoNative.h"

using tessel::publisher::sdk::PelagoNative;

namespace {

// The unit ids are held as views, while the calls to the helpers are given strings that own their
// text.
std::string Unit(std::string_view unit) { return std::string(unit); }

// Runs a stored callback, if any, from a copy: the callback may store a new one.
template <class F, class... A>
void Answer(const F& stored, A... args) {
  if (!stored) return;
  // The callback may start the next load, which assigns to the very member `stored` refers to.
  // Running the member itself would destroy the function object in the middle of its own call.
  F copy = stored;
  copy(args...);
}

}  // namespace

// Goes through the receiver, which owns the adapter, so the first use also makes the receiver when
// there is none.
PelagoSDKAdapter& PelagoSDKAdapter::Instance() { return PelagoAdverManager::Instance()->Adapter(); }

const platform::JavaObject* PelagoSDKAdapter::Helper(bool second) const {
  const platform::JavaObject* helper = second ? helper2_.get() : helper1_.get();
  if (!helper) engine::Log::Warning("PelagoSDKAdapter: the native SDK is not started");
  return helper;
}

// Event asserts that the name is known, so a new message has to be in the receiver's list before
// it is subscribed to here.
void PelagoSDKAdapter::Subscribe(std::string_view message, std::function<void(const std::string&)> handler) {
  PelagoAdverManager::Event(message).AddListener(std::move(handler));
}

void PelagoSDKAdapter::Init() {
  // A second run would add every listener again, and each message would then be answered twice.
  if (helper1_) return;
  helper1_ = std::make_unique<platform::JavaObject>(PelagoNative::NewHelper());
  helper2_ = std::make_unique<platform::JavaObject>(PelagoNative::NewHelper());

  // Listeners are added before the init calls below, so a message raised during setup already has
  // its handler. They capture `this`, so they must not outlive the adapter; the receiver drops
  // both in OnDestroy.
  Subscribe(PelagoNative::kBannerLoaded, [this](const std::string&) {
    Answer(bannerLoad_, true);
    m_bannerLoaded = true;
  });
  Subscribe(PelagoNative::kBannerFailedToLoad, [this](const std::string&) { Answer(bannerLoad_, false); });
  // The handler does not look at which unit the message is for. LoadInterstitial asks for two
  // units, so its one callback can run once for each of them.
  Subscribe(PelagoNative::kInterstitialLoaded, [this](const std::string&) { Answer(interstitialLoad_, true); });
  Subscribe(PelagoNative::kInterstitialFailedToLoad, [this](const std::string&) { Answer(interstitialLoad_, false); });
  Subscribe(PelagoNative::kInterstitialOpened,
            [this](const std::string&) { InterstitialStatus(PelagoIntersitialStatus::SHOW); });
  Subscribe(PelagoNative::kInterstitialClosed,
            [this](const std::string&) { InterstitialStatus(PelagoIntersitialStatus::CLOSE); });
  Subscribe(PelagoNative::kInterstitialShowFailed,
            [this](const std::string&) { InterstitialStatus(PelagoIntersitialStatus::FAIL); });
  Subscribe(PelagoNative::kRewardLoaded, [this](const std::string&) { Answer(videoLoad_, true); });
  Subscribe(PelagoNative::kRewardFailedToLoad, [this](const std::string&) { Answer(videoLoad_, false); });
  Subscribe(PelagoNative::kRewardOpened, [this](const std::string&) { VideoStatus(PelagoVideoStatus::SHOW); });
  Subscribe(PelagoNative::kRewardOpenFailed, [this](const std::string&) { VideoStatus(PelagoVideoStatus::FAIL); });
  // The copy ties both answers to the video that closed: if the CLOSE answer starts another video,
  // videoStatus_ changes, but the second answer still goes to the old callback. Text "1" gives
  // CLOSE then SUCCESS; other text, such as "0" or none, gives CLOSE then CANCEL.
  Subscribe(PelagoNative::kRewardClosed, [this](const std::string& text) {
    auto callback = videoStatus_;
    Answer(callback, PelagoVideoStatus::CLOSE);
    Answer(callback, text == "1" ? PelagoVideoStatus::SUCCESS : PelagoVideoStatus::CANCEL);
  });
  Subscribe(PelagoNative::kReceiveExtraData,
            [](const std::string& text) { StaticOnlineParams::ParseAPPOnlineParam(text); });

  const std::string appId = PelagoSdkConfig::AppId();
  helper1_->Call("init", appId, std::string("0"), std::string());
  helper2_->Call("init", appId, std::string("0"), std::string());
  helper1_->Call("initBanner", Unit(StaticStringsKey::BannerUnit), 0);
  helper1_->Call("setBannerListener", Unit(StaticStringsKey::BannerUnit));
  helper1_->Call("initInterstitial", Unit(StaticStringsKey::InterstitialUnit));
  helper1_->Call("setInterstitialListener", Unit(StaticStringsKey::InterstitialUnit));
  // The second helper serves this one unit only; ShowIntersitial and IsReadyIntersitial choose the
  // helper by comparing the id with it.
  helper2_->Call("initInterstitial", Unit(StaticStringsKey::InterstitialUnit2));
  helper2_->Call("setInterstitialListener", Unit(StaticStringsKey::InterstitialUnit2));
  helper1_->Call("initReward", Unit(StaticStringsKey::RewardVideoUnit));
  helper1_->Call("setRewardListener", Unit(StaticStringsKey::RewardVideoUnit));
  helper1_->Call("initNative", Unit(StaticStringsKey::NativeUnit));
  helper1_->Call("setNativeListener", Unit(StaticStringsKey::NativeUnit));
}

// The callback stays stored after it runs, so one show can report SHOW first and its closing
// statuses later.
void PelagoSDKAdapter::VideoStatus(PelagoVideoStatus status) { Answer(videoStatus_, status); }
void PelagoSDKAdapter::InterstitialStatus(PelagoIntersitialStatus status) { Answer(interstitialStatus_, status); }

void PelagoSDKAdapter::LoadBanner(LoadCallback callback) {
  // Stored before the native call, so that an answer arriving during the call finds the new
  // callback and not the previous one.
  bannerLoad_ = std::move(callback);
  if (auto* h = Helper(false)) h->Call("loadBanner", 0, Unit(StaticStringsKey::BannerUnit), std::string("0"));
}

void PelagoSDKAdapter::LoadInterstitial(LoadCallback callback) {
  interstitialLoad_ = std::move(callback);
  if (auto* h = Helper(false)) h->Call("loadInterstitial", Unit(StaticStringsKey::InterstitialUnit));
  if (auto* h = Helper(true)) h->Call("loadInterstitial", Unit(StaticStringsKey::InterstitialUnit2));
}

void PelagoSDKAdapter::LoadVideo(LoadCallback callback) {
  videoLoad_ = std::move(callback);
  if (auto* h = Helper(false)) h->Call("loadReward", Unit(StaticStringsKey::RewardVideoUnit));
}

void PelagoSDKAdapter::LoadNative(LoadCallback) {
  if (auto* h = Helper(false)) h->Call("loadNative", Unit(StaticStringsKey::NativeUnit));
}

void PelagoSDKAdapter::ShowBanner() {
  // Repeated shows do nothing until RemoveBanner clears the flag.
  if (m_bannerHasShowed) return;
  if (auto* h = Helper(false)) h->Call("showBanner", Unit(StaticStringsKey::BannerUnit));
  m_bannerHasShowed = true;
}

void PelagoSDKAdapter::RemoveBanner(bool) {
  if (auto* h = Helper(false)) h->Call("hideBanner");
  m_bannerHasShowed = false;
}

void PelagoSDKAdapter::ShowIntersitial(std::string_view _interID,
                                       std::function<void(PelagoIntersitialStatus)> _callback) {
  interstitialStatus_ = std::move(_callback);
  // An id other than InterstitialUnit2 goes to the first helper, still under the id the caller
  // gave.
  if (auto* h = Helper(_interID == StaticStringsKey::InterstitialUnit2)) h->Call("showInterstitial", Unit(_interID));
}

void PelagoSDKAdapter::ShowVideo(std::function<void(PelagoVideoStatus)> callback) {
  videoStatus_ = std::move(callback);
  if (auto* h = Helper(false)) h->Call("showReward", Unit(StaticStringsKey::RewardVideoUnit), std::string());
}

bool PelagoSDKAdapter::IsReadyVideo() {
  auto* h = Helper(false);
  // The null test comes first, so before Init the answer is false and no native call is made.
  return h && h->Call<bool>("isReady", Unit(StaticStringsKey::RewardVideoUnit));
}

bool PelagoSDKAdapter::IsReadyIntersitial(std::string_view _interId) {
  auto* h = Helper(_interId == StaticStringsKey::InterstitialUnit2);
  return h && h->Call<bool>("isReadyInterstitial", Unit(_interId));
}

bool PelagoSDKAdapter::IsReadyBanner() {
  auto* h = Helper(false);
  return h && h->Call<bool>("isReadyBanner", Unit(StaticStringsKey::BannerUnit));
}

bool PelagoSDKAdapter::IsReadyNative() {
  auto* h = Helper(false);
  return h && h->Call<bool>("isReadyNative", Unit(StaticStringsKey::NativeUnit));
}

void PelagoSDKAdapter::ShowNative() { engine::Log::Info("PelagoSDKAdapter ShowNative"); }

void PelagoSDKAdapter::ShowNative(float x, float y, float width, float height) {
  if (auto* h = Helper(false)) h->Call("showNative", Unit(StaticStringsKey::NativeUnit), x, y, width, height);
}

void PelagoSDKAdapter::RemoveNative(bool) {
  if (auto* h = Helper(false)) h->Call("hideNative");
}

void PelagoSDKAdapter::SendUrlToAdjust(std::string_view url) {
  // Uses the cross-promotion object and neither helper, so it does not depend on Init having made
  // them.
  PelagoNative::CrossPromotion().Call("SendUrl2Adjust", std::string(url), std::string("select_view"));
}
