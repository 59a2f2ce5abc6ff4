/*
 * Turns each attribution event's fixed name into its configured token by passing the matching _STR
 * constant to PelagoSdkConfig::AdjustEventToken. Nothing is cached here: every call repeats the
 * lookup and hands the caller a string by value.
 */
#include "publisher/StaticStringsEvent.h"

#include "publisher/PelagoSdkConfig.h"

std::string StaticStringsEvent::DEVICEINFO_IPHONE_TOKEN() {
  return PelagoSdkConfig::AdjustEventToken(DEVICEINFO_IPHONE_TOKEN_STR);
}
std::string StaticStringsEvent::DEVICEINFO_IPAD_TOKEN() {
  return PelagoSdkConfig::AdjustEventToken(DEVICEINFO_IPAD_TOKEN_STR);
}
std::string StaticStringsEvent::FIRST_RATE_TOKEN() { return PelagoSdkConfig::AdjustEventToken(FIRST_RATE_TOKEN_STR); }
std::string StaticStringsEvent::INTERSITIAL_SHOW_COUNT_TOKEN() {
  return PelagoSdkConfig::AdjustEventToken(INTERSITIAL_SHOW_COUNT_TOKEN_STR);
}
std::string StaticStringsEvent::VIDEO_SHOW_COUNT_TOKEN() {
  return PelagoSdkConfig::AdjustEventToken(VIDEO_SHOW_COUNT_TOKEN_STR);
}
std::string StaticStringsEvent::SECOND_LAUNCH_DAY_TOKEN() {
  return PelagoSdkConfig::AdjustEventToken(SECOND_LAUNCH_DAY_TOKEN_STR);
}
std::string StaticStringsEvent::NATIVE_SHOW_TOKEN() { return PelagoSdkConfig::AdjustEventToken(NATIVE_SHOW_TOKEN_STR); }
std::string StaticStringsEvent::VIDEO_AND_INTERITIAL_COUNT_TOKEN() {
  return PelagoSdkConfig::AdjustEventToken(VIDEO_AND_INTERITIAL_COUNT_TOKEN_STR);
}
// Returns the token like the functions above, though its name has no _TOKEN ending; the text used
// for the lookup is SUCC_10_TIMES_STR.
std::string StaticStringsEvent::SUCC_10_TIMES() { return PelagoSdkConfig::AdjustEventToken(SUCC_10_TIMES_STR); }
