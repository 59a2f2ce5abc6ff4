#pragma once
// IPelagoAdInterface: the ad operations of the publisher's native SDK, as the ad manager uses them, with the
// statuses that shows answer. Loads and shows answer later (between frames) through the callbacks.

#include <functional>
#include <string>
#include <string_view>

enum class PelagoIntersitialStatus { SHOW = 0, FAIL = 1, CLOSE = 2 };
enum class PelagoVideoStatus { SUCCESS = 0, FAIL = 1, CANCEL = 2, SHOW = 3, CLOSE = 4 };

// One rewarded-video placement for analytics; the facade fills all three with the same name.
struct PelagoVideoPlace {
  PelagoVideoPlace() = default;
  PelagoVideoPlace(std::string click, std::string show, std::string reward)
      : ClickPlace(std::move(click)), ShowPlace(std::move(show)), RewardPlace(std::move(reward)) {}
  std::string ClickPlace;
  std::string ShowPlace;
  std::string RewardPlace;
};

class IPelagoAdInterface {
 public:
  using Action = std::function<void()>;
  using LoadCallback = std::function<void(bool)>;

  virtual ~IPelagoAdInterface() = default;

  virtual void Init() = 0;
  virtual void SetViewControllerCallback() = 0;
  virtual void LoadBanner(LoadCallback callback) = 0;
  virtual void LoadInterstitial(LoadCallback callback) = 0;
  virtual void LoadVideo(LoadCallback callback) = 0;
  virtual void LoadNative(LoadCallback callback) = 0;
  virtual void ShowVideo(std::function<void(PelagoVideoStatus)> callback) = 0;
  virtual void ShowIntersitial(std::string_view _interID, std::function<void(PelagoIntersitialStatus)> _callback) = 0;
  virtual void ShowBanner() = 0;
  virtual void ShowNative() = 0;
  virtual void ShowCrossPromotion(std::string_view _url, Action _callback, Action _clickCallback) = 0;
  virtual void ShowNativeCross(std::string_view _url, Action _callback, Action _clickCallback) = 0;
  virtual void ShowNativeCross(float x, float y, float width, float height, std::string_view _url, Action _callback,
                               Action _clickCallback) = 0;
  virtual void HideNativeCross() = 0;
  virtual void ShowNative(float x, float y, float width, float height) = 0;
  virtual void RemoveBanner(bool _clean) = 0;
  virtual void RemoveNative(bool _isClean) = 0;
  virtual bool IsReadyVideo() = 0;
  virtual bool IsReadyIntersitial(std::string_view _interId) = 0;
  virtual bool IsReadyBanner() = 0;
  virtual bool IsReadyNative() = 0;
  virtual void SendUrlToAdjust(std::string_view url) = 0;
};
