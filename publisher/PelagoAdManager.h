#pragma once
// PelagoAdManager: the publisher's ad manager, one per run. It starts the native SDK at boot, loads a banner,
// then the interstitials, then a rewarded video (2 s of game time apart), counts shows, logs the ad events
// and talks to the SDK through IPelagoAdInterface. Banners are only ever removed, interstitials answer FAIL
// at once and native rectangles are never served.

#include "engine/Engine.h"
#include "platform/DateTime.h"
#include "publisher/IPelagoAdInterface.h"

#include <functional>
#include <string>
#include <string_view>

class PelagoAdManager : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PelagoAdManager, engine::MonoBehaviour)

 public:
  // The cached manager; else the first live one in the loaded scenes (with a warning); else a new object
  // kept across scene loads.
  static PelagoAdManager* Instance();

  // Nothing in this system changes or reads these.
  static inline engine::PerWorld<bool> canShowBannerView{[] { return true; }};
  static inline engine::PerWorld<bool> isFirstShowInter{[] { return true; }};
  // Retry budget of a failed load: none.
  static constexpr int RETRY_TIMES_COUNT = 0;

  // Once per run, at boot: launch count, second-day report, first-run time, the SDK, the load routine.
  void Init();
  bool Initialized() const { return m_initialized; }
  // The start time of the run (the last interstitial's time, as none is ever shown).
  platform::DateTime IntersitialLastTime() const { return m_intersitialLastTime; }

  // ---- banner ----
  void LoadBanner();
  // Removes the banner: banners are never shown.
  void ShowBanner();
  void HideBanner(bool _clean);

  // ---- interstitial and video ----
  void LoadInterstitial();
  void LoadVideo();
  // Answers `callback(FAIL)` at once and does nothing else.
  void ShowInterstitial(std::string_view _interId, const std::function<void(PelagoIntersitialStatus)>& callback,
                        std::string_view _extraParam);
  // Asks the SDK; requests a load when none is ready.
  bool IsReadyVideo();
  // Shows a ready video (true), or answers `FAIL` at once and requests a load (false).
  bool ShowVideo(std::function<void(PelagoVideoStatus)> _callback, const PelagoVideoPlace& _videoPlace);

  // ---- native rectangles (never served) ----
  bool ShowNative() { return false; }
  bool ShowNative(float, float, float, float) { return false; }
  void HideNative(bool) {}
  void LoadNative() {}

  // ---- cross promotion ----
  // From the second launch on, with the switch "on" and a parameter; the SDK shows nothing.
  void ShowCrossPromotion();
  void HideNativeCross();
  bool isCrossShowing() const { return false; }
  // A tracking link to the attribution SDK.
  void SendJustUrl(std::string_view _url);

  // Whether an easy stage up to the online split N gets the second interstitial: `currLevel` <= N and the
  // clear mark of easy stage N is not set.
  bool isBeforeNByInterstitial(int currLevel) const;
  // Counts one video (or interstitial) show, saved; true once the sum of both counts reaches the online
  // "Advrecovery".
  bool IncreateVideoAndIntersitialShowCount(bool video);

 private:
  void SecondDayReport();
  // Loads need the network and a started SDK; logged when not.
  bool CanLoad(std::string_view what) const;
  engine::Routine LoadRoutine();
  void Retry(int& retryTimes, void (PelagoAdManager::*load)());
  void OnVideoStatus(PelagoVideoStatus status, const PelagoVideoPlace& place);

  int m_bannerRetryTimes = 0;
  int m_intersRetryTimes = 0;
  int m_videoRetryTimes = 0;
  bool m_initialized = false;
  platform::DateTime m_intersitialLastTime;
  IPelagoAdInterface* pelagoAds = nullptr;
};
