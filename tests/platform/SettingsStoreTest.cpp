// Settings stores: the engine's reading rules on both stores, what survives a reopen of the SQLite file,
// and what a damaged or unwritable file does.

#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "platform/SqliteSettingsStore.h"

#include "tests/support/TempFolder.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/PerWorld.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <functional>
#include <memory>

namespace platform {
namespace {

using tessel::test::TempFolder;

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ---- reading rules, the same for both stores ----

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path&)> make;
};

class SettingsRulesTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  TempFolder folder_;
  std::unique_ptr<SettingsStore> store_ = GetParam().make(folder_ / "settings.sqlite");
};

TEST_P(SettingsRulesTest, MissingKeysAnswerTheEngineDefaultsOrTheCallersDefault) {
  SettingsStore& s = *store_;
  EXPECT_EQ(s.GetInt("none"), 0);
  EXPECT_EQ(s.GetFloat("none"), 0.0f);
  EXPECT_EQ(s.GetString("none"), "");
  EXPECT_EQ(s.GetInt("none", 7), 7);
  EXPECT_EQ(s.GetFloat("none", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("none", "fallback"), "fallback");
  EXPECT_FALSE(s.HasKey("none"));
}

TEST_P(SettingsRulesTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
  SettingsStore& s = *store_;
  s.SetInt("k", 5);
  EXPECT_EQ(s.GetInt("k", -1), 5);
  EXPECT_EQ(s.GetFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(s.GetString("k", "d"), "d");

  s.SetString("k", "text");  // replaces the int
  EXPECT_EQ(s.GetInt("k", -1), -1);
  EXPECT_EQ(s.GetString("k"), "text");

  s.SetFloat("k", 0.25f);
  EXPECT_EQ(s.GetFloat("k"), 0.25f);
  EXPECT_EQ(s.GetString("k", "d"), "d");
  EXPECT_TRUE(s.HasKey("k"));
}

TEST_P(SettingsRulesTest, DeleteKeyAndDeleteAll) {
  SettingsStore& s = *store_;
  s.SetInt("a", 1);
  s.SetString("b", "2");
  s.DeleteKey("a");
  s.DeleteKey("never-set");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_TRUE(s.HasKey("b"));
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_TRUE(s.Save());
}

INSTANTIATE_TEST_SUITE_P(
    BothStores, SettingsRulesTest,
    ::testing::Values(StoreKind{"Sqlite", [](const std::filesystem::path& p) -> std::unique_ptr<SettingsStore> {
                                  return std::make_unique<SqliteSettingsStore>(p);
                                }},
                      StoreKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<SettingsStore> {
                                  return std::make_unique<MemorySettingsStore>();
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& p) { return std::string(p.param.name); });

// ---- the SQLite file ----

class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  std::filesystem::path path_ = folder_ / "settings.sqlite";
};

TEST_F(SqliteSettingsStoreTest, SavedValuesSurviveAReopenExactly) {
  const std::string awkwardKey = "'; DROP TABLE settings; --";
  const std::string text = std::string("日本語 \"quoted\" \\ with a NUL:") + '\0' + "end";
  {
    SqliteSettingsStore s(path_);
    s.SetInt("min", INT_MIN);
    s.SetInt("max", INT_MAX);
    s.SetFloat("float", 0.1f);
    s.SetFloat("negative", -12345.678f);
    s.SetString("text", text);
    s.SetString("", "empty key");
    s.SetInt(awkwardKey, 3);
    ASSERT_TRUE(s.Save());
  }
  SqliteSettingsStore s(path_);
  EXPECT_EQ(s.GetInt("min"), INT_MIN);
  EXPECT_EQ(s.GetInt("max"), INT_MAX);
  EXPECT_EQ(s.GetFloat("float"), 0.1f);
  EXPECT_EQ(s.GetFloat("negative"), -12345.678f);
  EXPECT_EQ(s.GetString("text"), text);
  EXPECT_EQ(s.GetString(""), "empty key");
  EXPECT_EQ(s.GetInt(awkwardKey), 3);
  // Types survive too: the float is not readable as an int.
  EXPECT_EQ(s.GetInt("float", -1), -1);
}

TEST_F(SqliteSettingsStoreTest, OnlyWhatWasSavedSurvives) {
  {
    SqliteSettingsStore s(path_);
    s.SetInt("saved", 1);
    ASSERT_TRUE(s.Save());
    s.SetInt("unsaved", 2);
    s.SetInt("saved", 99);
    s.DeleteKey("nothing");
  }
  SqliteSettingsStore s(path_);
  EXPECT_EQ(s.GetInt("saved"), 1);
  EXPECT_FALSE(s.HasKey("unsaved"));
}

TEST_F(SqliteSettingsStoreTest, DeletionsAreWrittenThroughOnSave) {
  {
    SqliteSettingsStore s(path_);
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    ASSERT_TRUE(s.Save());
    s.DeleteKey("a");
    ASSERT_TRUE(s.Save());
  }
  {
    SqliteSettingsStore s(path_);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("b"), 2);
    s.DeleteAll();
    ASSERT_TRUE(s.Save());
  }
  SqliteSettingsStore s(path_);
  EXPECT_FALSE(s.HasKey("b"));
}

TEST_F(SqliteSettingsStoreTest, NoFileIsMadeUntilASaveHasSomethingToWrite) {
  SqliteSettingsStore s(path_);
  ASSERT_TRUE(s.Save());
  EXPECT_FALSE(std::filesystem::exists(path_));
  s.SetInt("a", 1);
  ASSERT_TRUE(s.Save());
  EXPECT_TRUE(std::filesystem::exists(path_));
}

TEST_F(SqliteSettingsStoreTest, SaveMakesAMissingDataFolder) {
  std::filesystem::path nested = folder_ / "a" / "b" / "settings.sqlite";
  {
    SqliteSettingsStore s(nested);
    s.SetString("k", "v");
    ASSERT_TRUE(s.Save());
  }
  EXPECT_EQ(SqliteSettingsStore(nested).GetString("k"), "v");
}

std::string ValidStoreBytes(const std::filesystem::path& scratch) {
  {
    SqliteSettingsStore s(scratch);
    for (int i = 0; i < 200; ++i) s.SetString("key" + std::to_string(i), std::string(100, 'x'));
    EXPECT_TRUE(s.Save());
  }
  return ReadFile(scratch);
}

TEST_F(SqliteSettingsStoreTest, ADamagedFileIsLoggedMovedAsideAndReplacedByAnEmptyStore) {
  const std::string valid = ValidStoreBytes(folder_ / "scratch.sqlite");
  ASSERT_GT(valid.size(), 8192u);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"text instead of a database", "this is not a database at all, just some text. "
                                     "It is long enough to look like a file of some size."},
      {"truncated in the middle", valid.substr(0, valid.size() / 2)},
      {"header then garbage pages", valid.substr(0, 100) + std::string(valid.size() - 100, '\x5A')},
      {"pages overwritten", valid.substr(0, 4096) + std::string(4096, '\0') + valid.substr(8192)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(path_, c.bytes);
    engine::LogCapture log;
    {
      SqliteSettingsStore s(path_);
      EXPECT_TRUE(log.Contains("is unreadable", engine::LogLevel::Error));
      EXPECT_FALSE(s.HasKey("key0"));
      EXPECT_TRUE(std::filesystem::exists(folder_ / "settings.sqlite.corrupt"));
      s.SetInt("after", 7);
      ASSERT_TRUE(s.Save());
    }
    log.Clear();
    SqliteSettingsStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("after"), 7);
    EXPECT_FALSE(log.Contains("unreadable"));
    std::filesystem::remove(path_);
  }
}

TEST_F(SqliteSettingsStoreTest, AForeignTableLayoutIsTreatedAsDamaged) {
  {
    // A valid SQLite file whose settings table has other columns.
    SqliteSettingsStore s(folder_ / "other.sqlite");
    s.SetInt("x", 1);
    ASSERT_TRUE(s.Save());
  }
  std::string bytes = ReadFile(folder_ / "other.sqlite");
  // Renaming the column in the schema text keeps the file valid but breaks the layout.
  std::size_t at = bytes.find("value)");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 5, "other");
  WriteFile(path_, bytes);
  engine::LogCapture log;
  SqliteSettingsStore s(path_);
  EXPECT_TRUE(log.Contains("is unreadable", engine::LogLevel::Error));
  EXPECT_FALSE(s.HasKey("x"));
}

TEST_F(SqliteSettingsStoreTest, AStoredFloatOutOfRangeIsLoggedAndReadsAsTheDefault) {
  {
    SqliteSettingsStore s(path_);
    s.SetFloat("huge", 1.0f);
    s.SetFloat("tiny", 1.0f);
    s.SetFloat("fine", 2.5f);
    ASSERT_TRUE(s.Save());
  }
  // Another writer of the file put values there that no float holds.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE settings SET value = 1e300 WHERE key = 'huge';"
                             "UPDATE settings SET value = -1e300 WHERE key = 'tiny';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  engine::LogCapture log;
  SqliteSettingsStore s(path_);
  EXPECT_EQ(s.GetFloat("huge", 4.0f), 4.0f);
  EXPECT_EQ(s.GetFloat("tiny", 4.0f), 4.0f);
  EXPECT_EQ(s.GetFloat("fine"), 2.5f);
  EXPECT_TRUE(log.Contains("'huge' holds 1e+300, out of range for a float", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("'tiny'", engine::LogLevel::Warning));
}

TEST_F(SqliteSettingsStoreTest, ASaveThatStorageRefusesIsLoggedAndKeepsTheValuesInMemory) {
  // The data folder's place is taken by a file, so neither the folder nor the store can be made.
  WriteFile(folder_ / "blocked", "a file");
  SqliteSettingsStore s(folder_ / "blocked" / "settings.sqlite");
  s.SetString("token", "secret-value-123");
  engine::LogCapture log;
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(log.Contains("save failed", engine::LogLevel::Error));
  EXPECT_FALSE(log.Contains("secret-value-123"));
  EXPECT_EQ(s.GetString("token"), "secret-value-123");
}

// ---- the store of the run ----

class SettingsInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Config::Set(engine::Config::kDataDir, folder_.Path().string());
    engine::StartNewWorldGeneration();
  }
  void TearDown() override {
    engine::Config::ClearValues();
    engine::StartNewWorldGeneration();
  }
  TempFolder folder_;
};

TEST_F(SettingsInstanceTest, TheRunsStoreLivesInTheDataFolderAndANewWorldReopensIt) {
  SettingsStore::Instance().SetInt("Mute", 1);
  SettingsStore::Instance().SetInt("unsaved", 1);
  ASSERT_TRUE(SettingsStore::Instance().Save());
  SettingsStore::Instance().SetInt("unsaved", 2);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "settings.sqlite"));

  engine::StartNewWorldGeneration();
  EXPECT_EQ(SettingsStore::Instance().GetInt("Mute"), 1);
  EXPECT_EQ(SettingsStore::Instance().GetInt("unsaved"), 1);
}

TEST_F(SettingsInstanceTest, AnInjectedStoreServesUntilTheNextWorld) {
  auto memory = std::make_unique<MemorySettingsStore>();
  MemorySettingsStore* fake = memory.get();
  SettingsStore::SetInstance(std::move(memory));
  SettingsStore::Instance().SetInt("k", 3);
  EXPECT_TRUE(SettingsStore::Instance().Save());
  EXPECT_EQ(fake->SaveCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.sqlite"));

  engine::StartNewWorldGeneration();
  EXPECT_EQ(dynamic_cast<MemorySettingsStore*>(&SettingsStore::Instance()), nullptr);
  EXPECT_FALSE(SettingsStore::Instance().HasKey("k"));
}

TEST(MemorySettingsStoreTest, RelaunchKeepsOnlyWhatWasSaved) {
  MemorySettingsStore s;
  s.SetInt("a", 1);
  EXPECT_TRUE(s.HasUnsavedChanges());
  EXPECT_TRUE(s.Save());
  EXPECT_FALSE(s.HasUnsavedChanges());
  s.SetInt("a", 2);
  s.SetString("b", "x");
  s.Relaunch();
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_EQ(s.SaveCount(), 1);
  EXPECT_EQ(s.Saved().size(), 1u);
}

}  // namespace
}  // namespace platform
