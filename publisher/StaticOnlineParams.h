#pragma once
// StaticOnlineParams: every online parameter with its key and built-in default, and the parse of the
// publisher server's extra data, which overwrites a set of fields and three stored settings. The fields
// start with the values below at every launch (each new World).

#include "engine/PerWorld.h"
#include "publisher/PelagoOnlineParam.h"

#include <string>
#include <string_view>

class StaticOnlineParams {
 public:
  static inline engine::PerWorld<bool> hasInterLimitFlag;
  static inline engine::PerWorld<bool> hasInterPatienceLimitFlag;
  static inline engine::PerWorld<bool> nativeAdSwitchOnFlag{[] { return true; }};
  static inline engine::PerWorld<bool> UsePelagoSdk{[] { return true; }};

  // "180" with hasInterLimitFlag, else "0".
  static std::string getIntersitial_CD_DefaultValue();
  // "180" with hasInterPatienceLimitFlag, else "2147483647".
  static std::string getInterPatienceLimit_DefaultValue();
  // "on" with nativeAdSwitchOnFlag, else "off".
  static std::string getNativeAdSwitch_DefaultValue();

  static inline PelagoOnlineParam Intersitial_CD{"ads_inter_limit", "0"};
  static inline PelagoOnlineParam Intersitial_ClickCountCD_BeforeRate{"inters_ad_order", "2"};
  static inline PelagoOnlineParam Intersitial_ClickCountCD_AfterRate{"ads_inter_count_step2", "2"};
  static inline PelagoOnlineParam Intersitial_PatienceTime{"ads_inter_time", "2147483647"};
  static inline PelagoOnlineParam CROSS_URL{"cross_param", ""};
  static inline PelagoOnlineParam GET_MOREGAMES{"getmoregames", "1"};
  static inline PelagoOnlineParam Advrecovery{"Advrecovery", "7"};
  static inline PelagoOnlineParam InersitialAdSwitch{"inersitialAdSwitch", "on"};
  static inline PelagoOnlineParam GoldGiftTime{"GoldGiftTime", "3750"};
  static inline PelagoOnlineParam MoregamesSwitch{"MoregamesSwitch", "off"};
  static inline PelagoOnlineParam NativeAdSwitch{"NativeAdSwitch", "on"};

  // Cross-promotion switches and rows, from the extra data.
  static inline engine::PerWorld<std::string> PELAGO_CROSS_SWITCH{[] { return std::string("off"); }};             // "startCross"
  static inline engine::PerWorld<std::string> PELAGO_SELECT_CROSS_SWITCH{[] { return std::string("off"); }};      // "selectCross"
  static inline engine::PerWorld<std::string> PELAGO_SELECT_CROSS_SWITCH_NEW{[] { return std::string("off"); }};  // "selectCross_new"
  static inline engine::PerWorld<std::string> PELAGO_NATIVE_CROSS_SWITCH{[] { return std::string("off"); }};      // "nativeCross"
  static inline engine::PerWorld<std::string> ServerOnlineDataStr;
  static inline std::string ServerOnlineDataKeyStr = "ServerOnlineDataKeyStr";
  // Rows of four strings: icon name, store link, impression tracker, click tracker ("selectCrossParam").
  static inline engine::PerWorld<std::string> PELAGO_SELECT_CROSS_PARAM{[] { return std::string("[]"); }};
  static inline engine::PerWorld<std::string> PELAGO_CROSS_PARAM;  // "cross_param"
  static inline engine::PerWorld<std::string> PELAGO_IS_CHALLENGE_MODE{[] { return std::string("0"); }};
  // The pass-level gifts: {"rewards": [{"count": "1", "type": "Skin", "value": "1"}, ...]}, 24 skins.
  static constexpr std::string_view kDefaultStrengthRewardContent =
      R"({ "rewards": [
        {"count": "1", "type": "Skin", "value": "1"},
        {"count": "2", "type": "Skin", "value": "6"},
        {"count": "3", "type": "Skin", "value": "7"},
        {"count": "4", "type": "Skin", "value": "13"},
        {"count": "5", "type": "Skin", "value": "17"},
        {"count": "6", "type": "Skin", "value": "24"},
        {"count": "7", "type": "Skin", "value": "2"},
        {"count": "8", "type": "Skin", "value": "8"},
        {"count": "9", "type": "Skin", "value": "9"},
        {"count": "10", "type": "Skin", "value": "12"},
        {"count": "11", "type": "Skin", "value": "18"},
        {"count": "12", "type": "Skin", "value": "28"},
        {"count": "13", "type": "Skin", "value": "3"},
        {"count": "14", "type": "Skin", "value": "10"},
        {"count": "15", "type": "Skin", "value": "11"},
        {"count": "16", "type": "Skin", "value": "19"},
        {"count": "17", "type": "Skin", "value": "23"},
        {"count": "18", "type": "Skin", "value": "25"},
        {"count": "19", "type": "Skin", "value": "30"},
        {"count": "20", "type": "Skin", "value": "99"},
        {"count": "21", "type": "Skin", "value": "4"},
        {"count": "22", "type": "Skin", "value": "15"},
        {"count": "23", "type": "Skin", "value": "16"},
        {"count": "24", "type": "Skin", "value": "20"}
      ] })";
  static inline engine::PerWorld<std::string> strengthRewardContentStr{[] { return std::string(kDefaultStrengthRewardContent); }};
  static inline PelagoOnlineParam DOUBLE_COIN_DURATION{"DOUBLE_COIN_DURATION", "180"};
  static inline PelagoOnlineParam StrengthRewardContent{"strength_reward", std::string(kDefaultStrengthRewardContent)};
  // The easy-stage interstitial split ("levelN").
  static inline engine::PerWorld<int> OnLineinterstitialSplitN{[] { return 1; }};
  // Game overs in a row before the skip offer ("FailNSkip").
  static inline engine::PerWorld<int> FailCountNOnLine{[] { return 50; }};
  static inline engine::PerWorld<int> OnLine_NOADS_POPUP_PERN{[] { return 4; }};  // "noadsPopupPerN"

  // Applies the extra data. Numbers read in the invariant format; the first that does not read throws
  // std::invalid_argument, and what came before it stays while the rest keeps its values.
  static void ParseAPPOnlineParam(std::string_view extraData);
};
