#pragma once
// PelagoSDKAdapter: the ad operations over the publisher's native SDK: two helper objects (the first for the
// banner, the interstitial "BrinmoorIV", the rewarded video and the native unit; the second for
// "BrinmoorIV2"), and the receiver's messages turned back into the stored callbacks. Each kind keeps only its
// latest callback; a message with no stored callback is dropped. One shared instance per run, held by the
// message receiver.

#include "publisher/IPelagoAdInterface.h"

#include "platform/JavaObject.h"

#include <memory>

class PelagoSDKAdapter : public IPelagoAdInterface {
 public:
  static PelagoSDKAdapter& Instance();

  void Init() override;
  void SetViewControllerCallback() override {}
  void LoadBanner(LoadCallback callback) override;
  void LoadInterstitial(LoadCallback callback) override;
  void LoadVideo(LoadCallback callback) override;
  void LoadNative(LoadCallback callback) override;
  void ShowVideo(std::function<void(PelagoVideoStatus)> callback) override;
  void ShowIntersitial(std::string_view _interID, std::function<void(PelagoIntersitialStatus)> _callback) override;
  void ShowBanner() override;
  void ShowNative() override;
  void ShowCrossPromotion(std::string_view, Action, Action) override {}
  void ShowNativeCross(std::string_view, Action, Action) override {}
  void ShowNativeCross(float, float, float, float, std::string_view, Action, Action) override {}
  void HideNativeCross() override {}
  void ShowNative(float x, float y, float width, float height) override;
  void RemoveBanner(bool _clean) override;
  void RemoveNative(bool _isClean) override;
  bool IsReadyVideo() override;
  bool IsReadyIntersitial(std::string_view _interId) override;
  bool IsReadyBanner() override;
  bool IsReadyNative() override;
  void SendUrlToAdjust(std::string_view url) override;

  bool BannerHasShowed() const { return m_bannerHasShowed; }
  bool BannerLoaded() const { return m_bannerLoaded; }

 private:
  void Subscribe(std::string_view message, std::function<void(const std::string&)> handler);
  void VideoStatus(PelagoVideoStatus status);
  void InterstitialStatus(PelagoIntersitialStatus status);
  // The helper of a unit call; null (logged) before Init.
  const platform::JavaObject* Helper(bool second) const;

  std::unique_ptr<platform::JavaObject> helper1_;
  std::unique_ptr<platform::JavaObject> helper2_;
  LoadCallback bannerLoad_, interstitialLoad_, videoLoad_;
  std::function<void(PelagoIntersitialStatus)> interstitialStatus_;
  std::function<void(PelagoVideoStatus)> videoStatus_;
  bool m_bannerHasShowed = false;
  bool m_bannerLoaded = false;
};
