// The publisher server's extra data: members with their defaults, the switches reset when missing, the
// strict numbers that stop the rest, the three stored settings, and numbers read whatever the culture.

#include "tests/publisher/PublisherFixture.h"

#include "platform/NativeMessageQueue.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/sdk/PelagoNative.h"

#include <stdexcept>

namespace {

// Each test feeds a text to ParseAPPOnlineParam and reads the outcome in three places: the static
// members of StaticOnlineParams, the fields of the MarlowLogicManager instance and the settings
// store. The parser works in its own fixed order, with the cross switches before the numbers, so a
// number it can't read throws and leaves everything later in that order as it was. The statics
// outlive a single parse, which is why tests dirty them first or call Relaunch to get the defaults
// back.
class StaticOnlineParamsTest : public tessel::test::PublisherFixture {
 protected:
  // The fallback text differs from every value the parse stores, so a key that was never written
  // can be told from one holding a default such as "0".
  std::string Stored(const char* key) { return platform::SettingsStore::Instance().GetString(key, "absent"); }
  // These values differ from the defaults, so a later check can tell a member that was reset from
  // one that was left alone.
  void SetNonDefaults() {
    StaticOnlineParams::PELAGO_CROSS_SWITCH = "on";
    StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH = "on";
    StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH_NEW = "on";
    StaticOnlineParams::PELAGO_NATIVE_CROSS_SWITCH = "on";
    StaticOnlineParams::PELAGO_SELECT_CROSS_PARAM = R"([["a","b","c","d"]])";
    StaticOnlineParams::PELAGO_CROSS_PARAM = "cross";
  }
};

TEST_F(StaticOnlineParamsTest, MissingMembersTakeTheirDefaults) {
  SetNonDefaults();
  StaticOnlineParams::ParseAPPOnlineParam(R"({"levelN":"3","FailNSkip":"20"})");
  EXPECT_EQ(*StaticOnlineParams::OnLineinterstitialSplitN, 3);
  EXPECT_EQ(*StaticOnlineParams::FailCountNOnLine, 20);
  EXPECT_EQ(*StaticOnlineParams::OnLine_NOADS_POPUP_PERN, 4);
  // The four switches fall back to "off" when missing, whatever they held before, while the two
  // parameter texts below keep their earlier values. A server that stops sending a switch
  // therefore turns it off.
  EXPECT_EQ(*StaticOnlineParams::PELAGO_CROSS_SWITCH, "off");
  EXPECT_EQ(*StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH, "off");
  EXPECT_EQ(*StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH_NEW, "off");
  EXPECT_EQ(*StaticOnlineParams::PELAGO_NATIVE_CROSS_SWITCH, "off");
  EXPECT_EQ(*StaticOnlineParams::PELAGO_SELECT_CROSS_PARAM, R"([["a","b","c","d"]])");
  EXPECT_EQ(*StaticOnlineParams::PELAGO_CROSS_PARAM, "cross");
  EXPECT_EQ(MarlowLogicManager::Instance()->RetryClickCountDefine, 2);
  EXPECT_EQ(MarlowLogicManager::Instance()->AutoCloseRetryTime, 5.0f);
  EXPECT_EQ(Stored("ChallengeServerValueKey"), "0");
  EXPECT_EQ(Stored("canCostGold2ShowHintKey"), "1");
  EXPECT_EQ(Stored("challengePopViewShowCountPerDayKey"), "2");
  // The parse has to save the store itself; settings left only in memory would be reported here as
  // unsaved.
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_TRUE(log->Contains("[StaticOnlineParams] ParseAPPOnlineParam: {\"levelN\""));
}

TEST_F(StaticOnlineParamsTest, EveryMemberAsTextOrAsANumber) {
  const char* kForms[] = {
      R"({"cgroup_id":"A","retryTimes":"4","autoCloseRetryTime":"7.5","levelN":"2","FailNSkip":"9",
          "noadsPopupPerN":"6","startCross":"on","selectCross":"on","selectCross_new":"on","nativeCross":"on",
          "selectCrossParam":"[]","cross_param":"p","isChallengeMode":"1","tarnby_CanCostGold2ShowHint":"0",
          "tarnby_challengePopViewShowCountPerDay":"5"})",
      R"({"cgroup_id":"A","retryTimes":4,"autoCloseRetryTime":7.5,"levelN":2,"FailNSkip":9,
          "noadsPopupPerN":6,"startCross":"on","selectCross":"on","selectCross_new":"on","nativeCross":"on",
          "selectCrossParam":"[]","cross_param":"p","isChallengeMode":1,"tarnby_CanCostGold2ShowHint":0,
          "tarnby_challengePopViewShowCountPerDay":5})",
  };
  // Both forms carry the same values, once with the numbers quoted and once bare, so a single set
  // of expectations serves for the two.
  for (const char* form : kForms) {
    // Without the relaunch the second form could pass on values left behind by the first.
    Relaunch();
    engine::Config::Set("culture", "de-DE");  // a comma-decimal device
    StaticOnlineParams::ParseAPPOnlineParam(form);
    MarlowLogicManager* logic = MarlowLogicManager::Instance();
    EXPECT_EQ(logic->RetryClickCountDefine, 4) << form;
    // Read by the device's culture, the point in 7.5 would not be a decimal separator. The value
    // is exact in binary, so plain equality is enough.
    EXPECT_EQ(logic->AutoCloseRetryTime, 7.5f) << form;
    EXPECT_EQ(*StaticOnlineParams::OnLineinterstitialSplitN, 2);
    EXPECT_EQ(*StaticOnlineParams::FailCountNOnLine, 9);
    EXPECT_EQ(*StaticOnlineParams::OnLine_NOADS_POPUP_PERN, 6);
    EXPECT_EQ(*StaticOnlineParams::PELAGO_CROSS_SWITCH, "on");
    EXPECT_EQ(*StaticOnlineParams::PELAGO_NATIVE_CROSS_SWITCH, "on");
    EXPECT_EQ(*StaticOnlineParams::PELAGO_SELECT_CROSS_PARAM, "[]");
    EXPECT_EQ(*StaticOnlineParams::PELAGO_CROSS_PARAM, "p");
    EXPECT_EQ(Stored("ChallengeServerValueKey"), "1");
    EXPECT_EQ(Stored("canCostGold2ShowHintKey"), "0");
    EXPECT_EQ(Stored("challengePopViewShowCountPerDayKey"), "5");
  }
}

TEST_F(StaticOnlineParamsTest, ABadNumberStopsTheRest) {
  SetNonDefaults();
  // In this text startCross comes after the bad retryTimes and is still applied, because the
  // parser's order counts and not the order of the members.
  EXPECT_THROW(StaticOnlineParams::ParseAPPOnlineParam(
                   R"({"retryTimes":"two","levelN":"3","startCross":"on","isChallengeMode":"1"})"),
               std::invalid_argument);
  EXPECT_EQ(*StaticOnlineParams::PELAGO_CROSS_SWITCH, "on");          // read before the numbers
  EXPECT_EQ(*StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH, "off");  // missing, so reset
  EXPECT_EQ(MarlowLogicManager::Instance()->AutoCloseRetryTime, 5.0f);
  // The text asks for 3, but levelN is read after retryTimes, so the default of 1 stands.
  EXPECT_EQ(*StaticOnlineParams::OnLineinterstitialSplitN, 1);
  // Not even the default is stored: the throw comes before the settings are written.
  EXPECT_EQ(Stored("ChallengeServerValueKey"), "absent");

  // Later in the order, what came before stays.
  EXPECT_THROW(StaticOnlineParams::ParseAPPOnlineParam(R"({"retryTimes":"3","autoCloseRetryTime":"5,5","levelN":"3"})"),
               std::invalid_argument);
  // The 3 was assigned before autoCloseRetryTime was reached. Its "5,5" is refused because a comma
  // is no decimal separator here, and levelN after it is skipped again.
  EXPECT_EQ(MarlowLogicManager::Instance()->RetryClickCountDefine, 3);
  EXPECT_EQ(*StaticOnlineParams::OnLineinterstitialSplitN, 1);
}

TEST_F(StaticOnlineParamsTest, TextThatIsNoObjectGivesEveryDefault) {
  SetNonDefaults();
  // Unlike a bad number this doesn't throw. The text is handled like an object with no members, so
  // the switches reset, the numbers and settings take their defaults, and the parameter texts
  // stay.
  StaticOnlineParams::ParseAPPOnlineParam("not json");
  EXPECT_EQ(*StaticOnlineParams::PELAGO_CROSS_SWITCH, "off");
  EXPECT_EQ(*StaticOnlineParams::PELAGO_CROSS_PARAM, "cross");
  EXPECT_EQ(*StaticOnlineParams::FailCountNOnLine, 50);
  EXPECT_EQ(Stored("canCostGold2ShowHintKey"), "1");
}

TEST_F(StaticOnlineParamsTest, DefaultsAndTheirSwitches) {
  EXPECT_EQ(StaticOnlineParams::getIntersitial_CD_DefaultValue(), "0");
  // The getters return text, and this one is the largest signed 32-bit number. With the flags set
  // below, both interval defaults become "180".
  EXPECT_EQ(StaticOnlineParams::getInterPatienceLimit_DefaultValue(), "2147483647");
  EXPECT_EQ(StaticOnlineParams::getNativeAdSwitch_DefaultValue(), "on");
  StaticOnlineParams::hasInterLimitFlag = true;
  StaticOnlineParams::hasInterPatienceLimitFlag = true;
  StaticOnlineParams::nativeAdSwitchOnFlag = false;
  EXPECT_EQ(StaticOnlineParams::getIntersitial_CD_DefaultValue(), "180");
  EXPECT_EQ(StaticOnlineParams::getInterPatienceLimit_DefaultValue(), "180");
  EXPECT_EQ(StaticOnlineParams::getNativeAdSwitch_DefaultValue(), "off");
  EXPECT_NE(StaticOnlineParams::strengthRewardContentStr->find(R"({"count": "24", "type": "Skin", "value": "20"})"),
            std::string::npos);
  StaticOnlineParams::FailCountNOnLine = 3;
  // The flag and the count were both changed above, so the checks that follow prove that a
  // relaunch restores them and that no test inherits another's values.
  Relaunch();
  EXPECT_FALSE(*StaticOnlineParams::hasInterLimitFlag);
  EXPECT_EQ(*StaticOnlineParams::FailCountNOnLine, 50);
}

TEST_F(StaticOnlineParamsTest, AFailedParseInsideAMessageIsLoggedAndTheRunGoesOn) {
  // The parser is hooked up as a native message handler, so its exception is thrown while the
  // queue delivers the message inside world->Step() and not in the test's own call.
  auto reg = platform::NativeMessageQueue::Instance().Register(
      std::string(tessel::publisher::sdk::PelagoNative::kReceiverObject),
      std::string(tessel::publisher::sdk::PelagoNative::kReceiveExtraData),
      [](const std::string& text) { StaticOnlineParams::ParseAPPOnlineParam(text); });
  sdk->PostExtraData(R"({"retryTimes":"two"})");
  // An exception that got out of this step would fail the test; it has to end as an error line in
  // the log.
  world->Step();
  EXPECT_TRUE(log->Contains("retryTimes is not a whole number: 'two'", engine::LogLevel::Error));
  // A second, good message shows that the handler is still registered and the queue still delivers
  // after the failure.
  sdk->PostExtraData(R"({"FailNSkip":"20"})");
  world->Step();
  EXPECT_EQ(*StaticOnlineParams::FailCountNOnLine, 20);
}

}  // namespace
