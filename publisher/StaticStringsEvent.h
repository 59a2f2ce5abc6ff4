/*
 * Supplies the fixed texts for analytics calls as compile-time constants, and the attribution
 * tokens through functions that look them up when called. Many events exist in two forms: one
 * finished name or pattern, and separate sort, type and position parts for LogEventByPelago. For
 * example, level_X_Y_success filled with 2 and 5 gives "level_2_5_success", while the parts are
 * "level_2_5" and "success". The two forms are written out separately, so a change to one does not
 * reach the other.
 */
#pragma once
// StaticStringsEvent: the analytics vocabulary, the names and texts the services' dashboards expect.
// Texts with "{0}" and "{1}" are patterns (level type, number within the level). The attribution event
// tokens are settings (PelagoSdkConfig), read through the functions at the end; the _STR names are what
// each token stands for.

#include <string>
#include <string_view>

// Has static members only, so it is used without an instance. Each constant views a string
// literal, which lives as long as the program, so a view can be stored without copying the text.
struct StaticStringsEvent {
  // ---- Numbered events ----
  static constexpr std::string_view DEVICEINFO_IPHONE = "event_1";
  // The number is written into the text, not derived from the position in the list: moving a line
  // changes nothing, while editing the digit sends a different event.
  static constexpr std::string_view DEVICEINFO_IPAD = "event_2";
  static constexpr std::string_view FIRST_RATE = "event_3";
  static constexpr std::string_view INTERSITIAL_SHOW_COUNT = "event_4";
  static constexpr std::string_view VIDEO_SHOW_COUNT = "event_5";
  static constexpr std::string_view SECOND_LAUNCH_DAY = "event_6";
  static constexpr std::string_view VIDEO_AND_INTERITIAL_COUNT = "event_7";
  static constexpr std::string_view NATIVE_AD_SHOW = "event_8";
  // ---- Labels and suffixes ----
  static constexpr std::string_view LABEL_SUCCESS = "success";
  static constexpr std::string_view LABEL_FAIL = "fail";
  static constexpr std::string_view LABEL_VIDEO_BREAK = "break";
  static constexpr std::string_view LABEL_MOREGAMES_CLICK_RED = "red";
  // The text does not echo the constant's name, so look for "initiative" in the reports, not for a
  // form of "without red".
  static constexpr std::string_view LABEL_MOREGAMES_CLICK_WITHOUTRED = "initiative";
  static constexpr std::string_view LABEL_NEW = "new";
  static constexpr std::string_view LABEL_REGULAR = "regular";
  // The suffixes bring their own underscore and join directly onto a name: "RewardSavePoint" plus
  // this one gives "RewardSavePoint_click".
  static constexpr std::string_view VIDEO_CLICK_SUFFIX = "_click";
  static constexpr std::string_view VIDEO_SHOW_SUFFIX = "_video_show";
  static constexpr std::string_view VIDEO_REWARD_SUFFIX = "_video_reward";
  // ---- Single events ----
  static constexpr std::string_view MOREGAMES_CLICK = "getmoregames_click";
  // The show and click names have different stems, "crosspromotion" and "getmoregames", so neither
  // can be made from the other by swapping the ending.
  static constexpr std::string_view MOREGAMES_SHOW = "crosspromotion_show";
  static constexpr std::string_view NativeCross_Show = "crosspromotion_end_impression";
  static constexpr std::string_view NativeCross_Click = "crosspromotion_end_click";
  static constexpr std::string_view INTERSITIAL_AD_SHOW = "inter_show";
  static constexpr std::string_view INTERSITIAL_LEVEL_AD_SHOW = "{0}_inter_show";
  static constexpr std::string_view SHARE = "share";
  static constexpr std::string_view inter_arrival_times = "inter_arrival_times";
  static constexpr std::string_view inter_arrival_success = "inter_arrival_success";
  static constexpr std::string_view PRE_START = "pre_start";
  static constexpr std::string_view INITIALIZATION = "Initialization";
  // Ends in an underscore, so the rest of the name follows directly, as in "stage_start_12".
  static constexpr std::string_view STAGE_START_PREFIX = "stage_start_";
  static constexpr std::string_view STAGE_END_PREFIX = "stage_end_";
  static constexpr std::string_view SKIN_CLICK = "skin_click";
  static constexpr std::string_view SKIN_GOT_PREFIX = "skin_unlock_";
  static constexpr std::string_view skin_enter = "skin_enter";
  static constexpr std::string_view skin_buy = "skin_buy";
  static constexpr std::string_view All_Levels_Finish = "All_Levels_Finish";
  // ---- Level events ----
  static constexpr std::string_view AllUser_level_X_Y = "AllUser_level_{0}_{1}";
  // Argument order matters: 2 and 5 give "level_2_5_finish", 5 and 2 give "level_5_2_finish",
  // which is just as well formed but names another level.
  static constexpr std::string_view level_X_Y_finish = "level_{0}_{1}_finish";
  static constexpr std::string_view level_X_Y_success = "level_{0}_{1}_success";
  static constexpr std::string_view level_X_Y_retry = "level_{0}_{1}_retry";
  static constexpr std::string_view level_X_Y_fail = "level_{0}_{1}_fail";
  static constexpr std::string_view level_X_Y_hint = "level_{0}_{1}_hint";
  // Begins with the whole of level_X_Y_success, as level_X_Y_fail_retry does with level_X_Y_fail,
  // so a filter on the beginning of the name catches both events.
  static constexpr std::string_view level_X_Y_success_hint = "level_{0}_{1}_success_hint";
  static constexpr std::string_view level_X_Y_fail_retry = "level_{0}_{1}_fail_retry";
  // ---- Rewarded-video placements and their button impressions ----
  static constexpr std::string_view RewardHintInGame = "RewardHintInGame";
  static constexpr std::string_view RewardHintOnGameOver = "RewardHintOnGameOver";
  static constexpr std::string_view RewardSavePoint = "RewardSavePoint";
  static constexpr std::string_view RewardRoulette = "RewardRoulette";
  static constexpr std::string_view RewardvideoSkip = "RewardvideoSkip";
  // RewardRoulette is the beginning of this text and of RewardRoulettefail, so telling the
  // placements apart takes a comparison of the whole text.
  static constexpr std::string_view RewardRoulettestart = "RewardRoulettestart";
  static constexpr std::string_view RewardRoulettefail = "RewardRoulettefail";
  static constexpr std::string_view RewardNoEnougthStrength = "RewardNoEnougthStrength";
  // The text leaves out the "btn" of the name, while RewardHintInGame_lightbtn_Show keeps it, so
  // the impression cannot be formed by adding an ending to this one.
  static constexpr std::string_view RewardHintInGame_lightbtn = "RewardHintInGame_light";
  static constexpr std::string_view RewardEnterLockedLevel = "RewardEnterLockedLevel";
  // Has no underscore before "BtnShow", unlike RewardHintInGameBtnShow; joining the placement, "_"
  // and "BtnShow" would give a different event.
  static constexpr std::string_view RewardEnterLockedLevelBtnShow = "RewardEnterLockedLevelBtnShow";
  static constexpr std::string_view RewardHintInGameBtnShow = "RewardHintInGame_BtnShow";
  static constexpr std::string_view RewardHintOnGameOverBtnShow = "RewardHintOnGameOver_BtnShow";
  static constexpr std::string_view RewardSavePointBtnShow = "RewardSavePoint_BtnShow";
  static constexpr std::string_view RewardvideoSkipBtnShow = "RewardvideoSkip_BtnShow";
  static constexpr std::string_view RewardRouletteBtnShow = "RewardRoulette_BtnShow";
  static constexpr std::string_view RewardRoulettestartBtnShow = "RewardRoulettestart_BtnShow";
  static constexpr std::string_view RewardRoulettefailBtnShow = "RewardRoulettefail_BtnShow";
  static constexpr std::string_view RewardNoEnougthStrengthBtnShow = "RewardNoEnougthStrength_BtnShow";
  static constexpr std::string_view RewardHintInGame_lightbtn_Show = "RewardHintInGame_lightbtn_Show";
  // ---- Cross-promotion slots ----
  static constexpr std::string_view PLcrosspromotion1_impression = "crosspromotion1_impression";
  // The slot number is part of the text and starts at 1. The same event in parts is type
  // "crosspromotion1" with position "click".
  static constexpr std::string_view PLcrosspromotion1_click = "crosspromotion1_click";
  static constexpr std::string_view PLcrosspromotion2_impression = "crosspromotion2_impression";
  static constexpr std::string_view PLcrosspromotion2_click = "crosspromotion2_click";
  static constexpr std::string_view PLcrosspromotion3_impression = "crosspromotion3_impression";
  static constexpr std::string_view PLcrosspromotion3_click = "crosspromotion3_click";
  static constexpr std::string_view PLcrosspromotion4_impression = "crosspromotion4_impression";
  static constexpr std::string_view PLcrosspromotion4_click = "crosspromotion4_click";
  // ---- Sorts of LogEventByPelago ----
  static constexpr std::string_view PLUpload_Sort_Basic = "Basic";
  static constexpr std::string_view PLUpload_Sort_User_Processes = "User_Processes";
  // StrengthBar passes this text as a literal, along with "physical1", so an edit here does not
  // change its events.
  static constexpr std::string_view PLUpload_Sort_User_Action = "User_Action";
  static constexpr std::string_view PLUpload_Sort_Ad = "Ad";
  static constexpr std::string_view PLUpload_Sort_Self_advertising = "Self_advertising";
  // Lower case, unlike the other sorts, so a case-sensitive match on "Stage" misses it.
  static constexpr std::string_view PLUpload_Sort_Stage = "stage";
  // ---- Types ----
  static constexpr std::string_view PLUpload_Type_pre_start = "pre_start";
  // Carries no outcome: that goes in the position, so finish, success and retry of one level share
  // the type.
  static constexpr std::string_view PLUpload_Type_level_X_Y = "level_{0}_{1}";
  static constexpr std::string_view PLUpload_Type_skin = "skin";
  static constexpr std::string_view PLUpload_Type_inter_arrival = "inter_arrival";
  static constexpr std::string_view PLUpload_Type_inter_show = "inter_show";
  // Repeats the text of the placement constant RewardRoulette; the two are independent, so a
  // renamed placement needs both edited.
  static constexpr std::string_view PLUpload_Type_RewardRoulette = "RewardRoulette";
  static constexpr std::string_view PLUpload_Type_RewardHintInGame = "RewardHintInGame";
  static constexpr std::string_view PLUpload_Type_RewardHintOnGameOver = "RewardHintOnGameOver";
  static constexpr std::string_view PLUpload_Type_RewardRoulettefail = "RewardRoulettefail";
  static constexpr std::string_view PLUpload_Type_RewardRoulettestart = "RewardRoulettestart";
  static constexpr std::string_view PLUpload_Type_RewardSavePoint = "RewardSavePoint";
  static constexpr std::string_view PLUpload_Type_RewardHintInGame_light = "RewardHintInGame_light";
  static constexpr std::string_view PLUpload_Type_skip = "skip";
  static constexpr std::string_view PLUpload_Type_RewardRoulette_homepage = "RewardRoulette_homepage";
  static constexpr std::string_view PLUpload_Type_getmoregames = "getmoregames";
  static constexpr std::string_view PLUpload_Type_crosspromotion1 = "crosspromotion1";
  static constexpr std::string_view PLUpload_Type_crosspromotion2 = "crosspromotion2";
  static constexpr std::string_view PLUpload_Type_crosspromotion3 = "crosspromotion3";
  static constexpr std::string_view PLUpload_Type_crosspromotion4 = "crosspromotion4";
  static constexpr std::string_view PLUpload_Type_crosspromotion_end = "crosspromotion_end";
  static constexpr std::string_view PLUpload_Type_crosspromotion_start = "crosspromotion_start";
  // Keeps its underscore: with "end" it gives the same text as PLUpload_Type_crosspromotion_end,
  // but with 1 it gives "crosspromotion_1", not the "crosspromotion1" of the slot types.
  static constexpr std::string_view PLUpload_Type_crosspromotionPre = "crosspromotion_";
  static constexpr std::string_view PLUpload_Type_physical = "physical";
  static constexpr std::string_view PLUpload_Type_physical1 = "physical1";
  static constexpr std::string_view PLUpload_Type_physical2 = "physical2";
  static constexpr std::string_view PLUpload_Type_Guide = "guide";
  static constexpr std::string_view PLUpload_Type_Hint = "hint";
  static constexpr std::string_view PLUpload_Type_Retry = "retry";
  static constexpr std::string_view PLUpload_Type_RewardRetryCount = "RewardRetryCount";
  static constexpr std::string_view PLUpload_Type_Home = "Home";
  // Y is {0} here, whereas in the X_Y patterns it is {1}, so its value has to be the first
  // argument: 7 gives "challenge_7".
  static constexpr std::string_view PLUpload_Type_challenge_Y = "challenge_{0}";
  static constexpr std::string_view PLUpload_Type_level_Challenge = "level_Challenge";
  static constexpr std::string_view PLUpload_Type_level_Challenge_Activity = "level_Challenge_activity";
  static constexpr std::string_view PLUpload_Type_Challenge = "Challenge";
  static constexpr std::string_view PLUpload_Type_RewardvideoRevive_1 = "RewardvideoRevive_1";
  static constexpr std::string_view PLUpload_Type_RewardvideoRevive_2 = "RewardvideoRevive_2";
  static constexpr std::string_view PLUpload_Type_RewardvideoRevive_Inner1 = "RewardvideoRevive_Inner_1";
  static constexpr std::string_view PLUpload_Type_RewardvideoRevive_Inner2 = "RewardvideoRevive_Inner_2";
  // Written with a capital V, where the revive types have "Rewardvideo"; one case-sensitive prefix
  // does not cover both groups.
  static constexpr std::string_view PLUpload_Type_RewardVideoSpeedUp = "RewardVideoSpeedUp";
  static constexpr std::string_view PLUpload_Type_RewardVideoSpeedUp_Inner = "RewardVideoSpeedUp_Inner";
  static constexpr std::string_view PLUpload_Type_Challenge_level_X_Y = "challenge_level_{0}_{1}";
  // ---- Positions ----
  static constexpr std::string_view PLUpload_Position_pre_start = "pre_start";
  // The 2 in the name is not part of the text. In the single-name form this word comes first,
  // "AllUser_level_2_5"; in parts it is the position beside type "level_2_5".
  static constexpr std::string_view PLUpload_Position_2_AllUser = "AllUser";
  static constexpr std::string_view PLUpload_Position_2_finish = "finish";
  static constexpr std::string_view PLUpload_Position_2_success = "success";
  static constexpr std::string_view PLUpload_Position_2_retry = "retry";
  static constexpr std::string_view PLUpload_Position_2_fail = "fail";
  static constexpr std::string_view PLUpload_Position_2_hint = "hint";
  static constexpr std::string_view PLUpload_Position_2_success_hint = "success_hint";
  static constexpr std::string_view PLUpload_Position_2_fail_retry = "fail_retry";
  static constexpr std::string_view PLUpload_Position_2_inter_show = "inter_show";
  static constexpr std::string_view PLUpload_Position_2_skip = "skip";
  // With type "skin", this and "buy" are the parts of skin_enter and skin_buy.
  static constexpr std::string_view PLUpload_Position_3_enter = "enter";
  static constexpr std::string_view PLUpload_Position_3_buy = "buy";
  // Same text as PLUpload_Position_2_success and LABEL_SUCCESS, so the position alone does not
  // tell an ad result from a level result; that has to come from the sort or type.
  static constexpr std::string_view PLUpload_AdPosition_success = "success";
  static constexpr std::string_view PLUpload_AdPosition_times = "times";
  static constexpr std::string_view PLUpload_AdPosition_fail = "fail";
  static constexpr std::string_view PLUpload_AdPosition_reward = "reward";
  static constexpr std::string_view PLUpload_AdPosition_BtnShow = "BtnShow";
  static constexpr std::string_view PLUpload_AdPosition_click = "click";
  static constexpr std::string_view PLUpload_AdPosition_break = "break";
  static constexpr std::string_view PLUpload_AdPosition_impression = "impression";
  // The only position with a placeholder; it has to be filled before sending, and 3 gives
  // "success_3".
  static constexpr std::string_view PLUpload_Position_physical = "success_{0}";
  static constexpr std::string_view PLUpload_Position_Show = "show";
  static constexpr std::string_view PLUpload_Position_Scene1 = "1";
  static constexpr std::string_view PLUpload_Position_Scene2 = "2";

  // ---- attribution event tokens and what they stand for ----
  static constexpr std::string_view DEVICEINFO_IPHONE_TOKEN_STR = "iphone_device";
  // These texts are what AdjustEventToken is asked for, so after a rename the lookup asks for
  // another name, and the settings have to follow.
  static constexpr std::string_view DEVICEINFO_IPAD_TOKEN_STR = "ipad_device";
  static constexpr std::string_view FIRST_RATE_TOKEN_STR = "first_rate";
  static constexpr std::string_view INTERSITIAL_SHOW_COUNT_TOKEN_STR = "intersitial_show";
  static constexpr std::string_view VIDEO_SHOW_COUNT_TOKEN_STR = "rewardvideo_show";
  static constexpr std::string_view SECOND_LAUNCH_DAY_TOKEN_STR = "second_day_launch";
  static constexpr std::string_view NATIVE_SHOW_TOKEN_STR = "native_show";
  static constexpr std::string_view VIDEO_AND_INTERITIAL_COUNT_TOKEN_STR = "intersitial_rewardvideo_count";
  static constexpr std::string_view SUCC_10_TIMES_STR = "succ_10_times";
  // Each call does the lookup and returns a new string. Keep it in a std::string: a string_view
  // made from the returned temporary dangles once the full expression ends.
  static std::string DEVICEINFO_IPHONE_TOKEN();
  static std::string DEVICEINFO_IPAD_TOKEN();
  static std::string FIRST_RATE_TOKEN();
  static std::string INTERSITIAL_SHOW_COUNT_TOKEN();
  static std::string VIDEO_SHOW_COUNT_TOKEN();
  static std::string SECOND_LAUNCH_DAY_TOKEN();
  static std::string NATIVE_SHOW_TOKEN();
  static std::string VIDEO_AND_INTERITIAL_COUNT_TOKEN();
  static std::string SUCC_10_TIMES();
};
