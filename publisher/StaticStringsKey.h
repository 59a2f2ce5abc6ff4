#pragma once
// StaticStringsKey: the ad unit names handed to the native SDK.

#include <string_view>

struct StaticStringsKey {
  static constexpr std::string_view BannerUnit = "BrinmoorBN";
  static constexpr std::string_view InterstitialUnit = "BrinmoorIV";
  // The easy stages' interstitial, served by the second helper.
  static constexpr std::string_view InterstitialUnit2 = "BrinmoorIV2";
  static constexpr std::string_view RewardVideoUnit = "BrinmoorRV";
  static constexpr std::string_view NativeUnit = "BrinmoorNA";
  // Declared by the SDK, never used.
  static constexpr std::string_view SplashUnit = "BrinmoorSP";
};
