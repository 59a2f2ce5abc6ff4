/*
 * Starts the ad SDK, requests ads from it and turns its answers into analytics events and saved
 * counters. Init must run first: it sets pelagoAds, and until then loads are refused and the other
 * calls through that pointer are skipped. Load results return through callbacks that hold a
 * weak-style reference and do nothing once the manager is gone. Video statuses pass through
 * OnVideoStatus for logging and sound before they reach the caller. Launch, login and show counts
 * live in the settings store and so carry over between runs.
 */
#include "publisher/PelagoAdManager.h"

#include "platform/Clock.h"
#include "platform/Reachability.h"
#include "platform/SettingsStore.h"
#include "publisher/AudioAdaper.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoSDKAdapter.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StaticOnlineParams.h"

#include <fmt/format.h>

namespace {

engine::PerWorld<engine::Ref<PelagoAdManager>> gInstance;

constexpr std::string_view kLaunchCount = "Pelago_LAUNCH_COUNT";
constexpr std::string_view kLoginCount = "Pelago_Login_Count";
constexpr std::string_view kVideoShowCount = "Pelago_VideoShowCount";
constexpr std::string_view kIntersitialShowCount = "Pelago_IntersitialShowCount";
constexpr std::string_view kUploadSevenTimes = "has_upload_seven_times";

PelagoAnalyticsManager& Analytics() { return *PelagoAnalyticsManager::Instance(); }

// An event sent to the attribution SDK by the token configured for `name`.
void Token(std::string_view name) { Analytics().LogEventToken(PelagoSdkConfig::AdjustEventToken(name)); }

}  // namespace

PelagoAdManager* PelagoAdManager::Instance() {
  // A manager that is no longer live fails this test, so the next call searches the scenes again
  // and creates one if needed. A newly created manager is not initialized here; Init is a separate
  // call.
  if (PelagoAdManager* cached = gInstance->Get(); cached && cached->IsLive()) return cached;
  PelagoAdManager* found = nullptr;
  for (PelagoAdManager* candidate : engine::FindObjectsOfType<PelagoAdManager>()) {
    if (candidate && candidate->IsLive()) {
      found = candidate;
      break;
    }
  }
  if (found) {
    engine::Log::Warning(
        "A PelagoAdManager object already exists in this scene - you should never have more than one per scene!");
  } else {
    engine::GameObject* go = engine::GameObject::Create("PelagoAdManager");
    found = go->AddComponent<PelagoAdManager>();
    engine::DontDestroyOnLoad(go);
  }
  gInstance->Reset(found);
  return found;
}

void PelagoAdManager::Init() {
  // The flag is set before any work, so a repeated call cannot count the launch twice or start a
  // second load routine.
  if (m_initialized) return;
  m_initialized = true;
  platform::SettingsStore& store = platform::SettingsStore::Instance();
  // The count stops at 4: a stored 3 becomes 4 and then stays. ShowCrossPromotion reads it and
  // needs at least 2.
  if (int launches = store.GetInt(kLaunchCount, 0); launches < 4) store.SetInt(kLaunchCount, launches + 1);
  // Runs before the Save below, which then also covers the day mark and login count written here.
  SecondDayReport();
  PelagoUtils::SaveFirstLoginTime();
  m_intersitialLastTime = platform::Clock::Instance().Now();
  store.Save();

  // Must be set before LoadRoutine starts, because CanLoad refuses every load while it is null.
  pelagoAds = &PelagoSDKAdapter::Instance();
  pelagoAds->Init();
  pelagoAds->SetViewControllerCallback();

  Analytics().LogEvent(17, "pre_start");
  Analytics().LogEventByPelago("Basic", "pre_start", "pre_start", "");
  StartCoroutine(LoadRoutine());
}

void PelagoAdManager::SecondDayReport() {
  platform::SettingsStore& store = platform::SettingsStore::Instance();
  int c = store.GetInt(kLoginCount, 0);
  // The login count moves from 0 to 2 and then ends the report for good. A first launch on day 100
  // marks "100" and makes it 1. A launch on day 101 finds that mark, sends the events and makes it
  // 2. If the next launch is on day 103 instead, the count still becomes 2, but no event is sent.
  if (c == 2) return;
  int d = platform::Clock::Instance().Now().DayOfYear();
  std::string today = std::to_string(d);
  // A day already marked stops here, so the login count counts days, not launches.
  if (store.GetInt(today, 0) != 0) return;
  store.SetInt(today, 1);
  if (c == 1 && store.GetInt(std::to_string(d - 1), 0) == 1) {
    Analytics().LogEvent(8, "event_6");
    Token("second_day_launch");
    Analytics().LogEvent(64, "second_day_launch");
  }
  store.SetInt(kLoginCount, c + 1);
}

engine::Routine PelagoAdManager::LoadRoutine() {
  LoadBanner();
  // The waits only space the requests out; no request waits for the result of the one before.
  co_await engine::WaitForSeconds{2};
  LoadInterstitial();
  co_await engine::WaitForSeconds{2};
  LoadVideo();
}

// retryTimes is the caller's own budget field, lowered before the load so that a later failure
// sees the smaller value. The fields start at 0 and a successful load sets them to 0 again, so a
// failed load ends here without a new request.
void PelagoAdManager::Retry(int& retryTimes, void (PelagoAdManager::*load)()) {
  if (!platform::Reachability::IsReachable()) {
    engine::Log::Info("PelagoAdManager: no network, no retry");
    return;
  }
  if (retryTimes < 1) {
    retryTimes = 0;
    return;
  }
  --retryTimes;
  (this->*load)();
}

bool PelagoAdManager::CanLoad(std::string_view what) const {
  if (platform::Reachability::IsReachable() && pelagoAds) return true;
  engine::Log::Infof("PelagoAdManager {}: no network or SDK", what);
  return false;
}

void PelagoAdManager::LoadBanner() {
  if (!CanLoad("LoadBanner")) return;
  // The SDK may answer after this manager is destroyed. The callback therefore holds a Ref and
  // checks it instead of capturing this.
  engine::Ref<PelagoAdManager> self(this);
  pelagoAds->LoadBanner([self](bool loaded) {
    PelagoAdManager* m = self.Get();
    if (!m) return;
    if (loaded) {
      m->m_bannerRetryTimes = 0;
      // The flag is read when the answer arrives, not when the load was requested, so a scene
      // change in between is respected.
      if (MarlowUtilsTools::isCanShowBanner) m->ShowBanner();
    } else {
      m->Retry(m->m_bannerRetryTimes, &PelagoAdManager::LoadBanner);
    }
  });
}

void PelagoAdManager::ShowBanner() {
  // Always passes true, while HideBanner passes on its caller's choice.
  if (pelagoAds) pelagoAds->RemoveBanner(true);
}

void PelagoAdManager::HideBanner(bool _clean) {
  if (pelagoAds) pelagoAds->RemoveBanner(_clean);
}

void PelagoAdManager::LoadInterstitial() {
  if (!CanLoad("LoadInterstitial")) return;
  engine::Ref<PelagoAdManager> self(this);
  pelagoAds->LoadInterstitial([self](bool loaded) {
    PelagoAdManager* m = self.Get();
    if (!m) return;
    if (loaded) {
      m->m_intersRetryTimes = 0;
    } else {
      // Unlike the banner and the video, a failed interstitial does not go through Retry.
      engine::Log::Info("PelagoAdManager: interstitial failed to load");
    }
  });
}

void PelagoAdManager::LoadVideo() {
  if (!CanLoad("LoadVideo")) return;
  engine::Ref<PelagoAdManager> self(this);
  pelagoAds->LoadVideo([self](bool loaded) {
    PelagoAdManager* m = self.Get();
    if (!m) return;
    if (loaded) {
      m->m_videoRetryTimes = 0;
    } else {
      m->Retry(m->m_videoRetryTimes, &PelagoAdManager::LoadVideo);
    }
  });
}

void PelagoAdManager::ShowInterstitial(std::string_view _interId,
                                       const std::function<void(PelagoIntersitialStatus)>& callback,
                                       std::string_view _extraParam) {
  engine::Log::Infof("PelagoAdManager ShowInterstitial {} {}", _interId, _extraParam);
  if (callback) callback(PelagoIntersitialStatus::FAIL);
}

bool PelagoAdManager::IsReadyVideo() {
  bool ready = pelagoAds && pelagoAds->IsReadyVideo();
  // The query has a side effect: each call made while no video is ready requests another load.
  if (!ready) LoadVideo();
  return ready;
}

bool PelagoAdManager::ShowVideo(std::function<void(PelagoVideoStatus)> _callback,
                                const PelagoVideoPlace& _videoPlace) {
  // Logged before the readiness test, so taps that find no video are counted too.
  Analytics().LogEvent(19, _videoPlace.ClickPlace + "_click");
  Analytics().LogEventByPelago("Ad", _videoPlace.ShowPlace, "click", "");
  if (pelagoAds && pelagoAds->IsReadyVideo()) {
    engine::Ref<PelagoAdManager> self(this);
    // The caller's callback and the place are captured by copy, since statuses can arrive after
    // this method has returned. The manager handles each status first, and the caller still gets
    // it if the manager is gone.
    pelagoAds->ShowVideo([self, _callback, _videoPlace](PelagoVideoStatus status) {
      if (PelagoAdManager* m = self.Get()) m->OnVideoStatus(status, _videoPlace);
      if (_callback) _callback(status);
    });
    return true;
  }
  // The caller hears FAIL before this method returns false. Code that acts on both would handle
  // the same failure twice.
  if (_callback) _callback(PelagoVideoStatus::FAIL);
  engine::Log::Infof("PelagoAdManager ShowVideo {}: no video ready", _videoPlace.ShowPlace);
  LoadVideo();
  return false;
}

void PelagoAdManager::OnVideoStatus(PelagoVideoStatus status, const PelagoVideoPlace& place) {
  auto showResult = [&](std::string_view result) {
    Analytics().LogEvent(19, place.ShowPlace + "_video_show", result);
    Analytics().LogEventByPelago("Ad", place.ShowPlace, result, "");
  };
  switch (status) {
    case PelagoVideoStatus::SHOW:
      // Paired with SetGameSound under CLOSE, which brings the game's sound back.
      AudioAdaper::Pause();
      Analytics().LogEvent(8, "event_5");
      Token("rewardvideo_show");
      Analytics().LogEvent(64, "rewardvideo_show");
      // The saved mark is tested first, so counting stops once the events have been sent. With a
      // threshold of 7 and no counted interstitials, the seventh SHOW sends them and sets the
      // mark.
      if (platform::SettingsStore::Instance().GetInt(kUploadSevenTimes, 0) == 0 &&
          IncreateVideoAndIntersitialShowCount(true)) {
        Analytics().LogEvent(8, "event_7");
        Token("intersitial_rewardvideo_count");
        Analytics().LogEvent(64, "intersitial_rewardvideo_count");
        PelagoUtils::SavePlayerPrefsIntByKeyValue(kUploadSevenTimes, 1);
      }
      showResult("success");
      break;
    case PelagoVideoStatus::FAIL: showResult("fail"); break;
    case PelagoVideoStatus::CANCEL: showResult("break"); break;
    case PelagoVideoStatus::CLOSE:
      AudioAdaper::SetGameSound();
      // Requests the next video as soon as this one closes.
      LoadVideo();
      break;
    // Only reports the reward; granting it is left to the caller's callback, which gets the same
    // status.
    case PelagoVideoStatus::SUCCESS:
      Analytics().LogEvent(19, place.RewardPlace + "_video_reward");
      Analytics().LogEventByPelago("Ad", place.ShowPlace, "reward", "");
      break;
  }
}

void PelagoAdManager::ShowCrossPromotion() {
  if (PelagoUtils::GetPlayerPrefsIntByKey(kLaunchCount, 0) < 2 || *StaticOnlineParams::PELAGO_CROSS_SWITCH != "on" ||
      StaticOnlineParams::PELAGO_CROSS_PARAM->empty() || !pelagoAds) {
    return;
  }
  // Neither callback captures the manager; both fetch the analytics object when they run.
  pelagoAds->ShowCrossPromotion(
      *StaticOnlineParams::PELAGO_CROSS_PARAM,
      [] {
        Analytics().LogEvent(19, "crosspromotion_show");
        Analytics().LogEventByPelago("Self_advertising", "crosspromotion_start", "impression", "");
      },
      [] { Analytics().LogEventByPelago("Self_advertising", "crosspromotion_start", "click", ""); });
}

void PelagoAdManager::HideNativeCross() {
  if (pelagoAds) pelagoAds->HideNativeCross();
}

// Goes to the adapter directly, so it does not depend on Init having set pelagoAds.
void PelagoAdManager::SendJustUrl(std::string_view _url) { PelagoSDKAdapter::Instance().SendUrlToAdjust(_url); }

bool PelagoAdManager::isBeforeNByInterstitial(int currLevel) const {
  int n = StaticOnlineParams::OnLineinterstitialSplitN;
  // With N = 5, level 3 gives true while "EasyStageClearNo_5" is 0. Level 6 gives false, and so
  // does every level once that mark is set.
  return currLevel <= n && PelagoUtils::GetPlayerPrefsIntByKey(fmt::format("{}_{}", "EasyStageClearNo", n), 0) == 0;
}

bool PelagoAdManager::IncreateVideoAndIntersitialShowCount(bool video) {
  std::string_view key = video ? kVideoShowCount : kIntersitialShowCount;
  // Saved before the sum is read back, so the show being counted is included. The result stays
  // true for later shows at the same threshold; OnVideoStatus relies on its own mark to report
  // once.
  PelagoUtils::SavePlayerPrefsIntByKeyValue(key, PelagoUtils::GetPlayerPrefsIntByKey(key, 0) + 1);
  int sum = PelagoUtils::GetPlayerPrefsIntByKey(kVideoShowCount, 0) +
            PelagoUtils::GetPlayerPrefsIntByKey(kIntersitialShowCount, 0);
  return PelagoUtils::OnlineParametersInt(StaticOnlineParams::Advrecovery) <= sum;
}

TESSEL_REGISTER(PelagoAdManager)
