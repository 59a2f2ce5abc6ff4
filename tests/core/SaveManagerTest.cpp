// The save data: its text as written, tolerant reading of saved texts, the completion after loading, and
// the small operations the records carry.

#include "core/SaveManager.h"

#include "SaveFixture.h"
#include "core/net/TimeManager.h"
#include "core/net/TimerUnit.h"
#include "platform/Clock.h"
#include "platform/FixedClock.h"
#include "platform/Guid.h"

#include <gtest/gtest.h>

#include <regex>

namespace tessel::test {
namespace {

using app::manager::SaveManager;

TEST(SaveManagerTextTest, ANewSaveObjectWritesTheDefaultTextKeyByKey) {
  SaveManager::SaveData data;
  EXPECT_EQ(data.ToJson(), kDefaultJson);
}

TEST(SaveManagerTextTest, NormalTicketsAreWrittenAsTheTotalWithTheBaseBeside) {
  SaveManager::SaveData data;
  data.Gacha.SetTicketNormal(7);
  data.Gacha.SetTicketNormalAdd(3);
  EXPECT_EQ(data.Gacha.TicketNormal(), 10);
  const std::string json = data.ToJson();
  EXPECT_NE(json.find(R"("TicketNormal":10,)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("TicketNormalAdd":3,)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("TicketNormalRaw":7,)"), std::string::npos) << json;
}

// The list records' members, by name and in order, as the save file holds them; written out by hand so that
// a renamed or reordered member fails here.
TEST(SaveManagerTextTest, ListRecordsWriteTheirMembersByNameInOrder) {
  SaveManager::SaveData data;
  data.Game.Shop = {{3, true, false}, {0, false, true}};
  SaveManager::StageData stage;
  stage.IsRelease = true;
  stage.IsEnter = true;
  stage.CheckPointNo = 2;
  stage.StarCoin = {1, 3};
  data.Game.Stage = {SaveManager::StageData{}, stage};
  SaveManager::NotAcceptedData prize;
  prize.Code = "P01";
  prize.Name = "Cap";
  prize.Id = 4;
  prize.Ticks = 638000000000000000;
  data.Gacha.NotAccepted = {prize};
  const std::string json = data.ToJson();
  const char* golden[] = {
      R"("Shop":[{"Index":3,"IsReleased":true,"IsSet":false},{"Index":0,"IsReleased":false,"IsSet":true}])",
      (R"("Stage":[{"IsRelease":false,"IsClear":false,"IsEnter":false,"CheckPointNo":0,"StarCoin":[]},)"
       R"({"IsRelease":true,"IsClear":false,"IsEnter":true,"CheckPointNo":2,"StarCoin":[1,3]}])"),
      R"("NotAccepted":[{"Code":"P01","Name":"Cap","Id":4,"Ticks":638000000000000000}])",
  };
  for (const char* text : golden) EXPECT_NE(json.find(text), std::string::npos) << text << "\n" << json;
}

class SaveManagerTest : public SaveFixture {};

// Saved texts as other versions or hands may have written them, and what each loads as.
TEST_F(SaveManagerTest, SavedTextsLoadWithTheirKeysInAnyOrderAndDefaultsForTheRest) {
  struct Case {
    const char* json;
    std::function<void(SaveManager&)> check;
  };
  const Case kCases[] = {
      {R"({"Gacha":{"TicketNormal":10,"TicketNormalAdd":3,"TicketNormalRaw":99}})",
       [](SaveManager& m) {
         EXPECT_EQ(m.Gacha().TicketNormal(), 10);
         EXPECT_EQ(m.Gacha().TicketNormalRaw(), 7);
         EXPECT_EQ(m.Gacha().TicketNormalAdd(), 3);
       }},
      {R"({"Gacha":{"TicketNormalAdd":3,"TicketGold":4,"TicketNormal":10}})",  // the total read after the add
       [](SaveManager& m) {
         EXPECT_EQ(m.Gacha().TicketNormal(), 10);
         EXPECT_EQ(m.Gacha().TicketNormalRaw(), 7);
         EXPECT_EQ(m.Gacha().TicketGold(), 4);
       }},
      {R"({"Gacha":{"TicketNormalAdd":5}})",  // no total: the base is -5, so the total stays 0
       [](SaveManager& m) {
         EXPECT_EQ(m.Gacha().TicketNormal(), 0);
         EXPECT_EQ(m.Gacha().TicketNormalRaw(), -5);
       }},
      {R"({"Game":{"Coin":5},"Config":{"MenuProcess":2,"IsSe":false}})",
       [](SaveManager& m) {
         EXPECT_EQ(m.Game().Coin, 5);
         EXPECT_EQ(m.Game().StartPlayStageNo, 1);
         EXPECT_FALSE(m.Config().IsSe);
         EXPECT_TRUE(m.Config().IsBgm);
         EXPECT_EQ(m.Config().MenuProcess, SaveManager::MenuProcessType::UnLockedAll);
         EXPECT_EQ(m.Campaign().Id, -1);  // no Campaign key
       }},
      {R"({"Unknown":{"x":1},"Game":{"Coin":6,"Extra":[1,2]},"Campaign":{"Id":4,"IsNotAccepted":true}})",
       [](SaveManager& m) {
         EXPECT_EQ(m.Game().Coin, 6);
         EXPECT_EQ(m.Campaign().Id, 4);
         EXPECT_TRUE(m.Campaign().IsNotAccepted);
       }},
      {R"({"Gacha":{"NotAccepted":[{"Name":"\u661f\u306e\u738b\u51a0","Ticks":640000000000000123},)"
       R"({"Code":"c2","Name":"星の王冠","Id":9}]}})",
       [](SaveManager& m) {
         ASSERT_EQ(m.Gacha().NotAccepted.size(), 2u);
         const auto& first = m.Gacha().NotAccepted[0];
         EXPECT_EQ(first.Code, "");
         EXPECT_EQ(first.Name, "星の王冠");
         EXPECT_EQ(first.Id, -1);
         EXPECT_EQ(first.Ticks, 640000000000000123);
         EXPECT_EQ(m.Gacha().NotAccepted[1].Name, "星の王冠");
         EXPECT_EQ(m.Gacha().NotAccepted[1].Id, 9);
       }},
      {R"({"Game":{"Shop":[{"Index":3,"IsReleased":true,"IsSet":true}],"Stage":[{"IsRelease":true,"StarCoin":[2,5]}]},)"
       R"("Bonus":{"IsBonusTickets":[true,false,true],"BonusTicks":5}})",
       [](SaveManager& m) {
         ASSERT_EQ(m.Game().Shop.size(), 1u);
         EXPECT_EQ(m.Game().Shop[0].Index, 3);
         EXPECT_TRUE(m.Game().Shop[0].IsSet);
         EXPECT_TRUE(m.Game().Stage[0].IsRelease);
         EXPECT_EQ(m.Game().Stage[0].StarCoin, (std::vector<int>{2, 5}));
         EXPECT_EQ(m.Bonus().IsBonusTickets, (std::vector<bool>{true, false, true}));
         EXPECT_EQ(m.Bonus().BonusTicks, 5);
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.json);
    WriteHandBuiltPair(c.json, 1024);
    c.check(Launch());
  }
}

TEST_F(SaveManagerTest, ATextThatDoesNotFitLeavesEveryDefaultInPlace) {
  // The coin is read before the bad stage list; none of it may reach the live object.
  WriteHandBuiltPair(R"({"Game":{"Coin":777,"Stage":"many"},"Gacha":{"UserId":"u-9"}})");
  SaveManager& manager = Launch();
  EXPECT_EQ(manager.Game().Coin, 150);
  EXPECT_EQ(manager.Gacha().UserId, "");
  EXPECT_EQ(manager.Game().Stage.size(), 500u);
}

TEST_F(SaveManagerTest, TicketsSurviveASaveAndALoad) {
  SaveManager& first = Launch();
  first.Gacha().SetTicketNormal(7);
  first.Gacha().SetTicketNormalAdd(3);
  first.Gacha().SetTicketGoldAdd(2);
  first.Gacha().SetCorvinMedal(11);
  first.Gacha().NotAccepted.push_back({"c1", "星", 4, 640000000000000001});
  first.Save();
  SaveManager& second = Launch();
  EXPECT_EQ(second.Gacha().TicketNormal(), 10);
  EXPECT_EQ(second.Gacha().TicketNormalRaw(), 7);
  EXPECT_EQ(second.Gacha().TicketNormalAdd(), 3);
  EXPECT_EQ(second.Gacha().TicketGoldAdd(), 2);
  EXPECT_EQ(second.Gacha().CorvinMedal(), 11);
  ASSERT_EQ(second.Gacha().NotAccepted.size(), 1u);
  EXPECT_EQ(second.Gacha().NotAccepted[0].Ticks, 640000000000000001);
  EXPECT_EQ(second.Gacha().NotAccepted[0].Name, "星");
}

TEST_F(SaveManagerTest, CompletionFillsTheStageSlotsToFiveHundredAndNeverShortensThem) {
  struct Case {
    int saved;
    std::size_t loaded;
  };
  for (const Case c : {Case{0, 500}, Case{120, 500}, Case{600, 600}}) {
    SCOPED_TRACE(c.saved);
    std::string stages;
    for (int i = 0; i < c.saved; ++i) stages += std::string(i ? "," : "") + R"({"IsRelease":true,"IsClear":true})";
    WriteHandBuiltPair(R"({"Game":{"Stage":[)" + stages + "]}}", 65536);
    SaveManager& manager = Launch();
    ASSERT_EQ(manager.Game().Stage.size(), c.loaded);
    for (std::size_t i = 0; i < c.loaded; ++i) {
      const bool wasSaved = i < static_cast<std::size_t>(c.saved);
      EXPECT_EQ(manager.Game().Stage[i].IsRelease, wasSaved) << i;
      EXPECT_EQ(manager.Game().Stage[i].IsClear, wasSaved) << i;
    }
  }
}

TEST_F(SaveManagerTest, AnEmptyInstallIdGetsAFreshGuidAndASavedOneIsKept) {
  const std::regex kGuid("^[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}$");
  SaveManager& first = Launch();
  const std::string made = first.Gacha().Guid;
  EXPECT_TRUE(std::regex_match(made, kGuid)) << made;
  first.Save();
  EXPECT_EQ(Launch().Gacha().Guid, made);

  WriteHandBuiltPair(R"({"Gacha":{"Guid":"my-install"}})");
  EXPECT_EQ(Launch().Gacha().Guid, "my-install");
}

TEST(SaveManagerRecordsTest, DayChecksAnswerOncePerCalendarDay) {
  auto day = [](int y, int m, int d, int h) { return *platform::DateTime::FromParts(y, m, d, h); };
  SaveManager::LoginBonusData login;
  SaveManager::CampaignData campaign;
  struct Step {
    platform::DateTime date;
    bool answer;
  };
  const Step kSteps[] = {
      {day(2026, 3, 1, 9), true},  {day(2026, 3, 1, 23), false}, {day(2026, 3, 2, 0), true},
      {day(2027, 3, 2, 0), true},  {day(2027, 4, 2, 0), true},   {day(2027, 4, 2, 5), false},
  };
  for (const Step& s : kSteps) {
    EXPECT_EQ(login.Check(s.date), s.answer);
    EXPECT_EQ(campaign.Check(s.date), s.answer);
  }
  EXPECT_EQ(login.Year, 2027);
  EXPECT_EQ(login.Month, 4);
  EXPECT_EQ(login.Day, 2);
  EXPECT_EQ(campaign.Id, -1);
}

TEST_F(SaveManagerTest, APrizeMayBeAcceptedForADayAfterTheWinBoundIncluded) {
  NewWorld();
  platform::Clock::SetInstance(std::make_unique<platform::FixedClock>());
  auto* clock = app::network::TimeManager::CreateInstance();
  world_->StepSeconds(3.0);

  SaveManager::NotAcceptedData prize;
  EXPECT_EQ(prize.Id, -1);
  app::network::TimerUnit won(clock->NowTime());
  prize.Ticks = won.Save();

  struct Case {
    float after;
    bool inTime;
  };
  for (const Case c : {Case{0, true}, Case{86399, true}, Case{86400, true}, Case{86401, false}}) {
    EXPECT_EQ(prize.IsInTime(clock->NowTime() + c.after), c.inTime) << c.after;
  }
}

}  // namespace
}  // namespace tessel::test

namespace tessel::test {
namespace {

TEST_F(SaveManagerTest, DisplayStreamsFollowTheCountersFromTheLoadOn) {
  WriteHandBuiltPair(R"({"Gacha":{"TicketNormal":10,"TicketNormalAdd":3,"TicketGold":2,"CorvinMedal":8}})");
  SaveManager& manager = Launch();
  std::vector<int> normal, gold, platinum, medals;
  manager.StreamTicketNormal().Subscribe([&](int v) { normal.push_back(v); });
  manager.StreamTicketGold().Subscribe([&](int v) { gold.push_back(v); });
  manager.StreamTicketPlatinum().Subscribe([&](int v) { platinum.push_back(v); });
  manager.StreamCorvinMedal().Subscribe([&](int v) { medals.push_back(v); });

  manager.Gacha().SetTicketNormalAdd(manager.Gacha().TicketNormalAdd() + 1);
  manager.Gacha().SetTicketPlatinum(4);
  manager.Gacha().SetCorvinMedal(8);  // unchanged: no new value
  SaveManager::GachaData copy = manager.Gacha();
  copy.SetTicketGold(99);  // a copy is not the save object

  EXPECT_EQ(normal, (std::vector<int>{10, 11}));
  EXPECT_EQ(gold, (std::vector<int>{2}));
  EXPECT_EQ(platinum, (std::vector<int>{0, 4}));
  EXPECT_EQ(medals, (std::vector<int>{8}));
}

}  // namespace
}  // namespace tessel::test
