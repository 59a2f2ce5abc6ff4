// The declared configuration keys: values from the file or --set are checked against each key's type and
// range, unknown keys are refused, and the file is read as written (a byte-order mark skipped) or refused.

#include "engine/Config.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Config keeps its values in static state shared by the whole process, so the destructor clears
// them; otherwise a screen_width set by one test would still be there in the next.
class ConfigKeysTest : public ::testing::Test {
 protected:
  ~ConfigKeysTest() override { Config::ClearValues(); }
  std::filesystem::path Write(const std::string& text) {
    std::filesystem::path path = folder_.Path() / "tessel.cfg";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. The file name is fixed, so a second Write in the same test replaces the
    // first file.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  tessel::test::TempFolder folder_;
};

TEST_F(ConfigKeysTest, BadValuesAndUnknownKeysAreErrorsNamingTheKeyAndTheSource) {
  struct Case {
    const char* key;
    const char* value;
  };
  // Not all of these are malformed: 1e-300 is a positive number and 1e300 a finite one as a
  // double, yet both are refused, as is 12.5 for a whole-number key.
  const Case kBad[] = {
      {"frame_time", "abc"}, {"frame_time", "-1"},       {"frame_time", "0"},  {"frame_time", "nan"},
      {"frame_time", "1e-300"}, {"gravity_y", "1e300"}, {"gravity_y", "inf"}, {"screen_width", "abc"},
      {"screen_width", "12.5"}, {"seed", "abc"},        {"seed", "-1"},       {"physics_queries_hit_triggers", "maybe"},
  };
  for (const Case& c : kBad) {
    std::string error = Config::SetFrom("--set", c.key, c.value);
    EXPECT_THAT(error, AllOf(HasSubstr("--set"), HasSubstr(c.key), HasSubstr(c.value))) << c.key << "=" << c.value;
    // Find may return null when the key has no value, so the pointer is tested before the
    // comparison.
    EXPECT_FALSE(Config::Find(c.key) && *Config::Find(c.key) == c.value) << "not taken: " << c.key;
  }
  EXPECT_THAT(Config::SetFrom("--set", "frame_tme", "0.02"), AllOf(HasSubstr("--set"), HasSubstr("unknown"),
                                                                   HasSubstr("frame_tme")));
  EXPECT_EQ(Config::SetFrom("--set", "frame_time", "0.02"), "");
  // The fallback of 0 differs from the value set, so only a stored 0.02 can pass.
  EXPECT_EQ(Config::GetNumber("frame_time", 0), 0.02);
  EXPECT_EQ(Config::SetFrom("--set", "seed", "4294967295"), "");
}

TEST_F(ConfigKeysTest, TheFileIsCheckedLineByLine) {
  std::filesystem::path path = Write("# comment\nscreen_width=720\nframe_time=abc\n");
  std::string error = Config::LoadFile(path.string());
  EXPECT_THAT(error, AllOf(HasSubstr("tessel.cfg:3"), HasSubstr("frame_time"), HasSubstr("abc")));
  EXPECT_THAT(Config::LoadFile(Write("colour=blue\n").string()),
              AllOf(HasSubstr("tessel.cfg:1"), HasSubstr("unknown"), HasSubstr("colour")));
}

TEST_F(ConfigKeysTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  // A hex escape runs on as long as hex digits follow. It ends here because s is not one; a key
  // starting with a to f would need the literal split after the mark.
  EXPECT_EQ(Config::LoadFile(Write("\xEF\xBB\xBFscreen_width=720\n").string()), "");
  EXPECT_EQ(Config::GetInt("screen_width", 0), 720);
}

TEST_F(ConfigKeysTest, AFileThatExistsButCannotBeReadIsAnError) {
  EXPECT_EQ(Config::LoadFile((folder_.Path() / "missing.cfg").string()), "") << "a missing file is no error";
  // A folder of that name exists but has no text to read, which sets it apart from the missing
  // file above.
  std::filesystem::create_directory(folder_.Path() / "folder.cfg");
  EXPECT_THAT(Config::LoadFile((folder_.Path() / "folder.cfg").string()), HasSubstr("folder.cfg: cannot read"));
  if (geteuid() != 0) {  // root reads every file
    std::filesystem::path path = Write("screen_width=720\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_THAT(Config::LoadFile(path.string()), HasSubstr("tessel.cfg: cannot read"));
  }
}

TEST_F(ConfigKeysTest, EveryKeyIsDeclaredOnceWithItsHelp) {
  // A second declaration of a name throws, even though its type and unit fit the key.
  EXPECT_THROW(Config::Declare({"frame_time", "1", ConfigType::Float, 0, 1, "s", "again"}), RegistryError);
  const ConfigKey* frameTime = Config::FindKey("frame_time");
  // Stops the test on null, since the next line dereferences the pointer.
  ASSERT_NE(frameTime, nullptr);
  EXPECT_EQ(frameTime->unit, "s");
  EXPECT_THAT(Config::KeysHelp(), AllOf(HasSubstr("frame_time"), HasSubstr("seconds per frame"), HasSubstr("seed")));
}

}  // namespace
}  // namespace engine
