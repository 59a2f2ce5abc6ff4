#pragma once
// PelagoNative: the contract with the publisher's native SDK, as the game reaches it over the Java bridge:
// the three Java classes, the receiver of its messages and the message names. Whatever stands in for the
// SDK (PublisherSdk) answers these exact names. Every call returns at once; loads and shows answer later
// by message, delivered between frames (platform::NativeMessageQueue), never inside the call.

#include "platform/JavaObject.h"

#include <string_view>

namespace tessel::publisher::sdk {

struct PelagoNative {
  // The ad and currency helper, made with `new` and no arguments wherever it is needed: the ads make two,
  // the analytics manager one for its event log, the device id and group upload one per call.
  static constexpr std::string_view kHelperClass = "com.pelago.sdk.PLCurrencyAdHelper";
  // The online-config service: its start, events with a label and the online values.
  static constexpr std::string_view kOnlineConfigClass = "com.pelago.sdk.UmengOnlineConfig";
  // The cross-promotion links.
  static constexpr std::string_view kCrossPromotionClass = "com.pelago.sdk.PLCrossPromotion";

  // The scene object whose methods receive the SDK's messages (one text each).
  static constexpr std::string_view kReceiverObject = "PelagoAdverManager";

  // Messages into the game.
  static constexpr std::string_view kBannerLoaded = "setBannerListener_onAdLoaded";
  static constexpr std::string_view kBannerFailedToLoad = "setBannerListener_onAdFailedToLoad";
  static constexpr std::string_view kInterstitialLoaded = "setInterstitialListener_onAdLoaded";
  static constexpr std::string_view kInterstitialFailedToLoad = "setInterstitialListener_onAdFailedToLoad";
  static constexpr std::string_view kInterstitialOpened = "setInterstitialListener_onAdOpened";
  static constexpr std::string_view kInterstitialClosed = "setInterstitialListener_onAdClosed";
  static constexpr std::string_view kInterstitialShowFailed = "setInterstitialListener_onShowFailed";
  static constexpr std::string_view kRewardLoaded = "setRewardListener_onRewardedVideoAdLoaded";
  static constexpr std::string_view kRewardFailedToLoad = "setRewardListener_onRewardedVideoAdFailedToLoad";
  static constexpr std::string_view kRewardOpened = "setRewardListener_onRewardedVideoAdOpened";
  static constexpr std::string_view kRewardOpenFailed = "setRewardListener_onRewardedVideoAdOpenFailed";
  // Text "1" exactly when the reward was earned.
  static constexpr std::string_view kRewardClosed = "setRewardListener_onRewardedVideoAdClosed";
  static constexpr std::string_view kRewarded = "setRewardListener_onRewarded";
  static constexpr std::string_view kNativeLoaded = "setNativeListener_onAdLoaded";
  static constexpr std::string_view kNativeFailedToLoad = "setNativeListener_onAdFailedToLoad";
  static constexpr std::string_view kNativeShowSuccess = "setNativeListener_onShowSuccess";
  // One JSON object text: the publisher server's extra data.
  static constexpr std::string_view kReceiveExtraData = "ReceiveExtraData";

  // A new helper object; throws platform::JavaException when the bridge has no such class.
  static platform::JavaObject NewHelper();
  // The online-config and cross-promotion objects, made anew for each use (the service keeps its state).
  static platform::JavaObject OnlineConfig();
  static platform::JavaObject CrossPromotion();
};

}  // namespace tessel::publisher::sdk
