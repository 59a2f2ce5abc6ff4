// The run-wide flags and the helpers: countdown texts, random ids, the bucketing hash with its tail, and
// the tolerant JSON member lookup.

#include "tests/publisher/PublisherFixture.h"

#include "publisher/MarlowUtilsTools.h"

#include <stdexcept>

namespace {

// Puts the static helpers through tables of inputs and expected results, and the run-wide flags
// through a write and a new launch. A mismatch prints the input of its row, so one run lists the
// rows that broke. Relaunch() stands for closing and starting the app: one test uses it to bring
// the random sequence back to its beginning, another to see the flags return to their defaults.
// The log of the base fixture catches what the JSON lookup reports when it fails.
class MarlowUtilsToolsTest : public tessel::test::PublisherFixture {};

TEST_F(MarlowUtilsToolsTest, CountdownTexts) {
  struct Case {
    const char* seconds;
    const char* text;
  };
  // The rows sit on both sides of each change of unit: 59 and 60, 3599 and 3600, 86399 and 86400.
  // Hours appear from 3600 on and days from 86400 on, so 90061, which is 86400 + 3600 + 60 + 1,
  // reads as one day and 01:01:01.
  const Case kCases[] = {
      {"", ""},           {"0", "00:00"},       {"59", "00:59"},       {"60", "01:00"},
      {"61", "01:01"},    {"3599", "59:59"},    {"3600", "01:00:00"},  {"3661", "01:01:01"},
      {"86399", "23:59:59"}, {"86400", "1天00:00:00"}, {"90061", "1天01:01:01"}, {"172800", "2天00:00:00"},
  };
  for (const Case& c : kCases) EXPECT_EQ(MarlowUtilsTools::formatDateTimeSplitDot(c.seconds), c.text) << c.seconds;
  // The whole text must be an integer: both of these begin with a 1, yet they throw instead of
  // being read as one second.
  EXPECT_THROW(MarlowUtilsTools::formatDateTimeSplitDot("1h"), std::invalid_argument);
  EXPECT_THROW(MarlowUtilsTools::formatDateTimeSplitDot("1.5"), std::invalid_argument);
}

TEST_F(MarlowUtilsToolsTest, RandomIdsUseTheAlphabetAndRepeatWithTheSeed) {
  EXPECT_EQ(MarlowUtilsTools::GenerateRandomNumber(0), "");
  std::string id = MarlowUtilsTools::GenerateRandomNumber(32);
  ASSERT_EQ(id.size(), 32u);
  // isalnum is undefined for a negative char, hence the cast.
  for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
  EXPECT_NE(MarlowUtilsTools::GenerateRandomNumber(32), id);
  Relaunch();  // the same seed: the same first id
  EXPECT_EQ(MarlowUtilsTools::GenerateRandomNumber(32), id);
}

TEST_F(MarlowUtilsToolsTest, BucketingHashMatchesItsGoldenValues) {
  // Worked out by an independent implementation of the hash's steps.
  struct Case {
    const char* key;
    std::uint64_t hash;
  };
  // The keys have every length from 0 to 9, and then 32. A different hash value could move a
  // device id into another A/B group, so these results must stay fixed.
  const Case kCases[] = {
      {"", 0x842e7c7c99e4d47full},
      {"a", 0xc0f295f44736025aull},
      {"ab", 0x8d2988b51a6aea4eull},
      {"abc", 0x9c996865a7fd4928ull},
      {"abcd", 0xe0987c8feeb779e6ull},
      {"abcde", 0xd019869af86da26aull},
      {"abcdef", 0xd95cb5daed2a2f0aull},
      {"abcdefg", 0x163d3d973145de90ull},
      {"abcdefgh", 0x7fdbc335e6c79dbcull},
      {"abcdefghi", 0xb6b07778de217e63ull},
      {"0123456789abcdefghijklmnopqrstuv", 0x12bf1ecda134e7d2ull},
  };
  for (const Case& c : kCases) EXPECT_EQ(MarlowUtilsTools::StringToHashValue(c.key), c.hash) << c.key;
  // The tail comes from the key's first bytes, so keys differing only in their last byte collide.
  EXPECT_EQ(MarlowUtilsTools::StringToHashValue("abcdx"), MarlowUtilsTools::StringToHashValue("abcdy"));
  // Shows that the collision above is not a tail left out altogether: here the first byte differs,
  // and it counts.
  EXPECT_NE(MarlowUtilsTools::StringToHashValue("xbcde"), MarlowUtilsTools::StringToHashValue("abcde"));
}

TEST_F(MarlowUtilsToolsTest, JsonMemberLookup) {
  struct Case {
    const char* json;
    const char* text;
  };
  // Only strings and numbers come back as text. Objects, booleans, null, a root that is no object,
  // broken JSON and a missing member fall back to the default.
  const Case kCases[] = {
      {R"({"k": "text"})", "text"},   {R"({"k": 12})", "12"},     {R"({"k": -3})", "-3"},
      {R"({"k": 5.5})", "5.5"},       {R"({"other": 1})", "dflt"}, {"not json", "dflt"},
      {R"(["k", 1])", "dflt"},        {R"({"k": {"a": 1}})", "dflt"}, {R"({"k": true})", "dflt"},
      {R"({"k": null})", "dflt"},     {"", "dflt"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(MarlowUtilsTools::ParseJsonParamDataWithNoExtra(c.json, "k", "dflt"), c.text) << c.json;
  }
  EXPECT_TRUE(log->Contains("[ParseJsonParamData Error] : "));
}

TEST_F(MarlowUtilsToolsTest, FlagsStartOverAtEveryLaunch) {
  // Each value written here differs from its default, so a flag that the relaunch missed would
  // show; _ShowAllStages is set to false because it starts as true.
  MarlowUtilsTools::HasAchiveSavePointNo = 3;
  MarlowUtilsTools::hasGetHintThisLevel = true;
  MarlowUtilsTools::failCountN = 9;
  MarlowUtilsTools::enterByVideoFlg = true;
  MarlowUtilsTools::isCanShowBanner = true;
  MarlowUtilsTools::firstStageName = "Stage7";
  MarlowUtilsTools::ToTopFlg = 2;
  MarlowUtilsTools::_ShowAllStages = false;
  MarlowUtilsTools::_hasShowedStartCross = true;
  Relaunch();
  EXPECT_EQ(*MarlowUtilsTools::HasAchiveSavePointNo, 0);
  EXPECT_FALSE(*MarlowUtilsTools::hasGetHintThisLevel);
  EXPECT_EQ(*MarlowUtilsTools::failCountN, 0);
  EXPECT_FALSE(*MarlowUtilsTools::enterByVideoFlg);
  EXPECT_FALSE(*MarlowUtilsTools::isCanShowBanner);
  EXPECT_EQ(*MarlowUtilsTools::firstStageName, "Stage101");
  EXPECT_EQ(*MarlowUtilsTools::ToTopFlg, 0);
  EXPECT_TRUE(*MarlowUtilsTools::_ShowAllStages);
  EXPECT_FALSE(*MarlowUtilsTools::_hasShowedStartCross);
}

}  // namespace
