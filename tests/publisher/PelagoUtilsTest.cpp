// The publisher's stored settings (saved after every write), first-time marks, dates in the fixed format,
// links, device checks, the device id and group upload, and the online values.

#include "tests/publisher/PublisherFixture.h"

#include "platform/Application.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/sdk/GameAnalyticsSdk.h"

namespace {

using platform::DateTime;

// Adds nothing to the shared fixture. Each test begins with an empty settings store and the clock
// at its fixed start, so the save counts and dates below are exact.
class PelagoUtilsTest : public tessel::test::PublisherFixture {};

TEST_F(PelagoUtilsTest, EveryWriteIsSavedAtOnce) {
  PelagoUtils::SavePlayerPrefsIntByKeyValue("first_enter", 1);
  EXPECT_FALSE(store->HasUnsavedChanges());
  PelagoUtils::SavePlayerPrefsStringByKeyValue("ChallengeServerValueKey", "1");
  EXPECT_FALSE(store->HasUnsavedChanges());
  // One save per write, two in all.
  EXPECT_EQ(store->SaveCount(), 2);
  EXPECT_EQ(PelagoUtils::GetPlayerPrefsIntByKey("first_enter", 0), 1);
  EXPECT_EQ(PelagoUtils::GetPlayerPrefsIntByKey("absent", 7), 7);
  // The value is stored as the string "1". Read as an int it is neither converted nor an error:
  // the caller's default, 7, comes back.
  EXPECT_EQ(PelagoUtils::GetPlayerPrefsIntByKey("ChallengeServerValueKey", 7), 7);  // another type
  EXPECT_EQ(PelagoUtils::GetPlayerPrefsStringByKey("absent", "d"), "d");
}

// The check is also the write: the first call for a key stores the mark and returns true, so
// asking a second time changes the answer.
TEST_F(PelagoUtilsTest, AFirstTimeMarkIsTrueOncePerInstall) {
  EXPECT_TRUE(PelagoUtils::IfFirstCheckPlayerPrefs("Tutorial01HasShow"));
  EXPECT_FALSE(PelagoUtils::IfFirstCheckPlayerPrefs("Tutorial01HasShow"));
  // Unlike the fixture's Relaunch, which installs a new empty store, this keeps what was saved, so
  // the mark survives.
  store->Relaunch();
  EXPECT_FALSE(PelagoUtils::IfFirstCheckPlayerPrefs("Tutorial01HasShow"));
  EXPECT_TRUE(PelagoUtils::IfFirstCheckPlayerPrefs("Tutorial02HasShow"));
}

TEST_F(PelagoUtilsTest, DatesAreStoredInTheFixedFormatAndReadBack) {
  engine::Config::Set("culture", "de-DE");  // the device's culture changes nothing
  PelagoUtils::SaveFirstLoginTime();
  // The clock stands at 04:05:09 UTC with an offset of nine hours, so local time, 13:05:09, is
  // stored, with no offset in the text.
  EXPECT_EQ(store->Saved().at("Pelago_Fist_Time_Value"), platform::SettingValue(std::string("2024-03-14T13:05:09")));
  EXPECT_EQ(store->Saved().at("Pelago_First_RUN_FLAG"), platform::SettingValue(1));
  clock->Advance(60);
  PelagoUtils::SaveFirstLoginTime();  // only the first run records it
  // Still 13:05:09 although a minute has passed: the run flag stored by the first call keeps the
  // second from overwriting the date.
  EXPECT_EQ(PelagoUtils::GetDateTimeFromPlayerPrefs("Pelago_Fist_Time_Value"), *DateTime::FromParts(2024, 3, 14, 13, 5, 9));

  PelagoUtils::SaveCurrTime2PlayerPrefs("StartRestoreTimeKey");
  EXPECT_EQ(PelagoUtils::GetDateTimeFromPlayerPrefs("StartRestoreTimeKey"), *DateTime::FromParts(2024, 3, 14, 13, 6, 9));
  // The answer for a date that can't be read: a missing key, an empty string and a text in another
  // format all give 1 January 1990.
  DateTime none = *DateTime::FromParts(1990, 1, 1);
  EXPECT_EQ(PelagoUtils::GetDateTimeFromPlayerPrefs("absent"), none);
  PelagoUtils::SaveCurrTime2PlayerPrefsWithStringDate("k", "");
  EXPECT_EQ(PelagoUtils::GetDateTimeFromPlayerPrefs("k"), none);
  // A German style date is refused even though the culture is set to de-DE, because reading
  // accepts just the fixed format.
  PelagoUtils::SaveCurrTime2PlayerPrefsWithStringDate("k", "14.03.2024 13:05:09");
  EXPECT_EQ(PelagoUtils::GetDateTimeFromPlayerPrefs("k"), none);
}

// With no first login stored the user counts as new. Once it is stored the limit is a full day:
// 1439 minutes later (23 h 59 min) is still new, and one minute more, 1440, is not.
TEST_F(PelagoUtilsTest, ANewUserForTheFirstDay) {
  EXPECT_TRUE(PelagoUtils::isNewUser());
  PelagoUtils::SaveFirstLoginTime();
  // Advance takes seconds, hence the factor of 60.
  clock->Advance(1439 * 60);
  EXPECT_TRUE(PelagoUtils::isNewUser());
  clock->Advance(60);
  EXPECT_FALSE(PelagoUtils::isNewUser());
}

TEST_F(PelagoUtilsTest, LinksOpenThroughTheApplication) {
  engine::Config::Set(platform::Application::kIdentifierKey, "org.sample.game");
  engine::Config::Set(PelagoSdkConfig::kPrivacyUrlKey, "https://example.com/privacy");
  PelagoUtils::OpenReviewURL();
  PelagoUtils::OpenPrivacyURL();
  PelagoUtils::OpenServiceURL();  // no page set: refused
  // The review link is built from the application identifier, while the privacy link comes from
  // its setting. The refused line ends in a space because the address after it is empty.
  EXPECT_EQ(Traced("app"), (std::vector<std::string>{"open_url market://details?id=org.sample.game",
                                                     "open_url https://example.com/privacy", "open_url refused "}));
}

TEST_F(PelagoUtilsTest, DeviceChecks) {
  struct Case {
    const char* model;
    const char* language;
    bool ipad;
    bool cn;
  };
  // The model must begin with "ipad" in any letter case, with leading spaces ignored: "  iPad7,5 "
  // passes and "my ipad" does not. Both Simplified and Traditional Chinese count as CN.
  const Case kCases[] = {
      {"Android Phone", "English", false, false},
      {"  iPad7,5 ", "ChineseSimplified", true, true},
      {"my ipad", "ChineseTraditional", false, true},
      {"IPAD", "Japanese", true, false},
  };
  for (const Case& c : kCases) {
    engine::Config::Set(platform::Application::kDeviceModelKey, c.model);
    engine::Config::Set(platform::Application::kSystemLanguageKey, c.language);
    EXPECT_EQ(PelagoUtils::isIpad(), c.ipad) << c.model;
    EXPECT_EQ(PelagoUtils::IsCN(), c.cn) << c.language;
  }
}

// Each of the two calls makes its own helper, hence helper#1 and helper#2. The id text comes back
// whole, with both comma-separated ids in it.
TEST_F(PelagoUtilsTest, DeviceIdAndGroupUploadGoThroughNewHelpers) {
  sdk->SetDeviceId("id1,id2");
  EXPECT_EQ(PelagoUtils::GetDeviceId(), "id1,id2");
  PelagoUtils::SendGroup2Server("Client_A");
  EXPECT_EQ(sdk->Described(), (std::vector<std::string>{"helper#1 <init>()", "helper#1 GetDeviceID()",
                                                         "helper#2 <init>()", "helper#2 ReceiveGameGroupId(\"Client_A\")"}));
  // Relaunch installs a new scripted SDK, so it has to come before the switch to the null one or
  // it would undo it.
  Relaunch();
  tessel::publisher::sdk::PublisherSdk::SetCurrent(nullptr);  // a plain run's null SDK answers no id
  EXPECT_EQ(PelagoUtils::GetDeviceId(), "");
}

TEST_F(PelagoUtilsTest, OnlineValuesFallBackToTheirDefaults) {
  struct Case {
    const char* online;  // null: the service has no value
    const char* text;
    int number;
  };
  // A missing or empty online value gives the default, "7". Any other text is returned as it is,
  // and its number allows spaces around it (" 3 " gives 3). Text that is not a whole number gives
  // 0, not the default: "seven" and "2.5" both do.
  const Case kCases[] = {
      {nullptr, "7", 7}, {"", "7", 7}, {"12", "12", 12}, {"seven", "seven", 0}, {" 3 ", " 3 ", 3}, {"2.5", "2.5", 0},
  };
  for (const Case& c : kCases) {
    Relaunch();
    // Taken after Relaunch, which replaces the SDK; a reference from before it would point to the
    // old one.
    auto& scripted = *sdk;
    if (c.online) scripted.SetOnlineParam("Advrecovery", c.online);
    EXPECT_EQ(PelagoUtils::OnlineParametersString(StaticOnlineParams::Advrecovery), c.text);
    EXPECT_EQ(PelagoUtils::OnlineParametersInt(StaticOnlineParams::Advrecovery), c.number);
  }
}

TEST_F(PelagoUtilsTest, MoreGamesStoresTheOnlineValueReportsAndOpensThePage) {
  tessel::publisher::sdk::GameAnalyticsSdk::Initialize();
  sdk->SetOnlineParam("getmoregames", "4");
  engine::Config::Set(PelagoSdkConfig::kMoreGamesUrlKey, "https://example.com/dev");
  // The argument picks the label: true reports red, false reports initiative. Each call also sends
  // the same Self_advertising event, so two calls make four events.
  PelagoUtils::OpenMoreGames(true);
  PelagoUtils::OpenMoreGames(false);
  // The online text "4" is stored as the number 4.
  EXPECT_EQ(store->Saved().at("Pelago_GetMoreGamesClickCount"), platform::SettingValue(4));
  EXPECT_EQ(tessel::publisher::sdk::GameAnalyticsSdk::Events(),
            (std::vector<std::string>{"design event:getmoregames_click_red", "design Self_advertising:getmoregames:click",
                                      "design event:getmoregames_click_initiative",
                                      "design Self_advertising:getmoregames:click"}));
  EXPECT_EQ(Traced("app").back(), "open_url https://example.com/dev");
  // The stored count now equals the online value, both 4, and the answer is no.
  EXPECT_FALSE(PelagoUtils::IfShowMoreGamesRedPot());
}

}  // namespace
