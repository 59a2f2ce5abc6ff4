// The save store as the game meets it: the first launch, loads of hand-built files, damaged and tampered
// files, saves cut short at every file operation, migration from the internal folder, deleting, and the
// secrecy of the key.

#include "core/SaveSystem.h"

#include "SaveFixture.h"
#include "engine/Engine.h"
#include "platform/Guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tessel::test {
namespace {

using app::manager::SaveManager;

// Counts the completion hooks of the store.
class ProbeSaveManager : public SaveManager {
  TESSEL_COMPONENT(ProbeSaveManager, SaveManager)

 public:
  static inline int loads = 0;
  static inline int saves = 0;

 protected:
  void CompletedSave() override {
    ++saves;
    SaveManager::CompletedSave();
  }
  void CompletedLoad() override {
    ++loads;
    SaveManager::CompletedLoad();
  }
};

TESSEL_REGISTER(ProbeSaveManager)

class SaveSystemTest : public SaveFixture {
 protected:
  SaveSystemTest() {
    ProbeSaveManager::loads = 0;
    ProbeSaveManager::saves = 0;
  }

  ProbeSaveManager& LaunchProbe() {
    NewWorld();
    return *engine::GameObject::Create("SaveManager")->AddComponent<ProbeSaveManager>();
  }

  // Every file of the data folder by name, with its bytes.
  std::map<std::string, Bytes> Snapshot() const {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) {
      if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
  }

  // Puts the data folder back as a snapshot had it.
  void Restore(const std::map<std::string, Bytes>& files) const {
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) {
      if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    }
    for (const auto& [name, bytes] : files) WriteFile(Data(name), bytes);
  }
};

TEST_F(SaveSystemTest, FirstLaunchWritesTheDefaultsByteExactAndCompletesThemInMemoryOnly) {
  ProbeSaveManager& manager = LaunchProbe();

  // game.bin: the default text as a hand-built record, encrypted with the default key and IV.
  const Bytes game = ReadFile(Data("game.bin"));
  ASSERT_EQ(game.size(), 1024u);
  EXPECT_EQ(DecryptedGame(), HandBuiltRecord(kDefaultJson, 1024));
  // The same cipher text as the openssl command line gives for the hand-built record
  // (openssl enc -aes-128-cbc -nopad, key and IV as the hex of their UTF-8 bytes): pins the key and IV
  // handling apart from the library calls that this code and the fixture share.
  EXPECT_EQ(RawSha256Hex(game), "75452cb2e6788b8fc031d7fcd7e1193f7538b1c009b4d2efa91c28f89cc3ca13");

  // system.bin: 89 bytes around version 1 and the lowercase SHA-256 of game.bin.
  const Bytes system = ReadFile(Data("system.bin"));
  ASSERT_EQ(system.size(), 89u);
  EXPECT_EQ(Int32At(system, 4), 1);
  EXPECT_EQ(system[16], 64);
  EXPECT_EQ(std::string(system.begin() + 17, system.begin() + 81), RawSha256Hex(game));
  for (std::size_t offset : {0u, 8u, 12u, 81u, 85u}) {
    EXPECT_GE(Int32At(system, offset), 0);
    EXPECT_LT(Int32At(system, offset), 2147483647);
  }
  EXPECT_EQ(manager.System().HashCode, RawSha256Hex(game));
  EXPECT_EQ(manager.System().Version, 1);

  // The load that followed filled the install id and the stage slots, without saving them.
  EXPECT_EQ(ProbeSaveManager::loads, 1);
  EXPECT_EQ(ProbeSaveManager::saves, 1);
  EXPECT_TRUE(platform::Guid::IsWellFormed(manager.Gacha().Guid));
  EXPECT_EQ(manager.Game().Stage.size(), 500u);
  EXPECT_EQ(DecryptedGame(), HandBuiltRecord(kDefaultJson, 1024));
  EXPECT_EQ(SaveManager::Instance(), &manager);
}

TEST_F(SaveSystemTest, LoadsAHandBuiltPairAndTheNextLaunchLoadsWhatWasSaved) {
  WriteHandBuiltPair(R"({"Game":{"Coin":777,"StartPlayStageNo":12},"Gacha":{"UserId":"u-1"}})");
  SaveManager& first = Launch();
  EXPECT_EQ(first.Game().Coin, 777);
  EXPECT_EQ(first.Game().StartPlayStageNo, 12);
  EXPECT_EQ(first.Gacha().UserId, "u-1");
  EXPECT_TRUE(first.Config().IsSe);  // missing keys keep their defaults

  first.Game().Coin = 4321;
  first.Game().Stage[499].IsClear = true;
  const std::string guid = first.Gacha().Guid;
  first.Save();

  SaveManager& second = Launch();
  EXPECT_EQ(second.Game().Coin, 4321);
  EXPECT_TRUE(second.Game().Stage[499].IsClear);
  EXPECT_EQ(second.Gacha().Guid, guid);
}

TEST_F(SaveSystemTest, GameFileSizesArePowersOfTwoFrom256AndDecryptToTheRecordAndZeros) {
  SaveManager& manager = Launch();
  std::set<std::size_t> sizes;
  for (int stars : {0, 20000, 60000}) {
    SCOPED_TRACE(stars);
    manager.Game().Stage[3].StarCoin.assign(static_cast<std::size_t>(stars), 7);
    manager.Save();
    const Bytes game = ReadFile(Data("game.bin"));
    sizes.insert(game.size());
    EXPECT_GE(game.size(), 256u);
    EXPECT_EQ(game.size() & (game.size() - 1), 0u);
    const std::string json = manager.Data().ToJson();
    EXPECT_EQ(DecryptedGame(), HandBuiltRecord(json, game.size()));
  }
  EXPECT_GE(sizes.size(), 3u);
}

TEST_F(SaveSystemTest, TwoSavesOfTheSameDataGiveTheSameGameFileAndNewRandomWords) {
  SaveManager& manager = Launch();
  manager.Save();
  const Bytes game1 = ReadFile(Data("game.bin"));
  const Bytes system1 = ReadFile(Data("system.bin"));
  manager.Save();
  const Bytes game2 = ReadFile(Data("game.bin"));
  const Bytes system2 = ReadFile(Data("system.bin"));
  EXPECT_EQ(game1, game2);
  EXPECT_NE(system1, system2);
  EXPECT_TRUE(std::equal(system1.begin() + 16, system1.begin() + 81, system2.begin() + 16));
}

TEST_F(SaveSystemTest, IgnoreSaveLeavesTheFilesAndTheHookAlone) {
  ProbeSaveManager& manager = LaunchProbe();
  const auto before = Snapshot();
  const int saves = ProbeSaveManager::saves;
  manager.SetIsIgnoreSave(true);
  manager.Game().Coin = 1;
  manager.Save();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(ProbeSaveManager::saves, saves);
}

// Damaged files: what the next launch logs, loads and writes.
TEST_F(SaveSystemTest, DamagedFilesStartFromTheDefaultsAsTheirKindRequires) {
  const std::string saved = R"({"Game":{"Coin":777}})";
  struct Case {
    const char* name;
    std::function<void()> damage;
    bool corruptLine;  // "ファイル破損" is logged and both files are rewritten from the defaults
  };
  auto pairWithPlain = [this](const Bytes& plain) {
    Bytes cipher = RawAes(plain, true);
    WriteFile(Data("game.bin"), cipher);
    WriteFile(Data("system.bin"), HandBuiltSystem(RawSha256Hex(cipher)));
  };
  const Case kCases[] = {
      {"one byte of game.bin changed",
       [&] {
         WriteHandBuiltPair(saved);
         Bytes game = ReadFile(Data("game.bin"));
         game[100] ^= 0x01;
         WriteFile(Data("game.bin"), game);
       },
       true},
      {"system.bin cut inside the hash",
       [&] {
         WriteHandBuiltPair(saved);
         Bytes system = ReadFile(Data("system.bin"));
         system.resize(50);
         WriteFile(Data("system.bin"), system);
       },
       true},
      {"system.bin of another game.bin",
       [&] {
         WriteHandBuiltPair(saved);
         WriteFile(Data("system.bin"), HandBuiltSystem(std::string(64, '0')));
       },
       true},
      {"system.bin missing everywhere", [&] {
         WriteHandBuiltPair(saved);
         std::filesystem::remove(Data("system.bin"));
       },
       false},
      {"game.bin missing", [&] {
         WriteHandBuiltPair(saved);
         std::filesystem::remove(Data("game.bin"));
       },
       false},
      {"game.bin not a whole number of blocks",
       [&] {
         Bytes game = RawAes(HandBuiltRecord(saved, 256), true);
         game.resize(250);
         WriteFile(Data("game.bin"), game);
         WriteFile(Data("system.bin"), HandBuiltSystem(RawSha256Hex(game)));
       },
       false},
      {"bad record header",
       [&] {
         Bytes plain = HandBuiltRecord(saved, 256);
         plain[17] = 0x07;
         pairWithPlain(plain);
       },
       false},
      {"text length past the buffer",
       [&] {
         Bytes plain = HandBuiltRecord(saved, 256);
         plain[22] = 0xFF;
         plain[23] = 0x7F;
         pairWithPlain(plain);
       },
       false},
      {"JSON of the wrong type", [&] { WriteHandBuiltPair(R"({"Game":{"Coin":"many"}})"); },
       false},
      {"JSON that is not an object", [&] { WriteHandBuiltPair("[1,2,3]"); }, false},
      {"text that is not JSON", [&] { WriteHandBuiltPair(R"({"Game":{"Coin":)"); }, false},
      {"encrypted with another key",
       [&] {
         Bytes cipher = RawAes(HandBuiltRecord(saved, 256), true, "0123456789ABCDEF");
         WriteFile(Data("game.bin"), cipher);
         WriteFile(Data("system.bin"), HandBuiltSystem(RawSha256Hex(cipher)));
       },
       false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) {
      if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    }
    c.damage();
    const auto before = Snapshot();
    const bool hadSystem = before.contains("system.bin");
    ProbeSaveManager::loads = 0;

    engine::LogCapture log;
    ProbeSaveManager& manager = LaunchProbe();

    EXPECT_EQ(manager.Game().Coin, 150);
    EXPECT_EQ(manager.Game().Stage.size(), 500u);
    EXPECT_EQ(ProbeSaveManager::loads, 1);
    EXPECT_EQ(log.Contains("ファイル破損", engine::LogLevel::Error), c.corruptLine);
    if (c.corruptLine || !hadSystem) {
      // The file that could not be verified was kept aside before the defaults went over it.
      if (before.contains("game.bin")) {
        EXPECT_EQ(ReadFile(Data("game.bin.corrupt")), before.at("game.bin"));
      }
      // Both files hold the defaults now.
      EXPECT_EQ(DecryptedGame(), HandBuiltRecord(kDefaultJson, 1024));
      const Bytes system = ReadFile(Data("system.bin"));
      ASSERT_EQ(system.size(), 89u);
      EXPECT_EQ(std::string(system.begin() + 17, system.begin() + 81), RawSha256Hex(ReadFile(Data("game.bin"))));
    } else {
      EXPECT_EQ(Snapshot(), before);  // the files wait for the next save
    }
  }
}

TEST_F(SaveSystemTest, AGameFileWithoutItsHashRecordIsKeptAsideAndOlderCopiesStay) {
  struct Case {
    const char* name;
    const char* json;
    std::function<void()> damage;
    const char* copy;
    const char* why;
  };
  const Case kCases[] = {
      {"system.bin missing", R"({"Game":{"Coin":777}})", [&] { std::filesystem::remove(Data("system.bin")); },
       "game.bin.corrupt", "system.bin is missing"},
      {"system.bin empty", R"({"Game":{"Coin":888}})", [&] { WriteFile(Data("system.bin"), {}); },
       "game.bin.corrupt.1", "system.bin is empty"},
      {"system.bin missing again", R"({"Game":{"Coin":999}})", [&] { std::filesystem::remove(Data("system.bin")); },
       "game.bin.corrupt.2", "system.bin is missing"},
  };
  std::map<std::string, Bytes> kept;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Data("game.bin.bak"));
    std::filesystem::remove(Data("system.bin.bak"));
    WriteHandBuiltPair(c.json);
    c.damage();
    kept[c.copy] = ReadFile(Data("game.bin"));

    engine::LogCapture log;
    ProbeSaveManager& manager = LaunchProbe();
    EXPECT_EQ(manager.Game().Coin, 150);
    EXPECT_TRUE(log.Contains(std::string("game.bin could not be verified (") + c.why + "); kept as " + c.copy,
                             engine::LogLevel::Warning));
    // Every copy kept so far, this one and the older ones, holds the bytes it was taken from.
    for (const auto& [name, bytes] : kept) EXPECT_EQ(ReadFile(Data(name)), bytes) << name;
    EXPECT_EQ(DecryptedGame(), HandBuiltRecord(kDefaultJson, 1024));
  }
}

TEST_F(SaveSystemTest, ARepairFromTheBackupKeepsTheDamagedFilesAside) {
  SaveManager& first = Launch();
  first.Game().Coin = 300;
  first.Save();
  first.Game().Coin = 400;
  first.Save();
  Bytes game = ReadFile(Data("game.bin"));
  game[40] ^= 0x01;
  WriteFile(Data("game.bin"), game);
  const Bytes system = ReadFile(Data("system.bin"));

  SaveManager& second = Launch();
  EXPECT_EQ(second.Game().Coin, 300);
  EXPECT_EQ(ReadFile(Data("game.bin.corrupt")), game);
  EXPECT_EQ(ReadFile(Data("system.bin.corrupt")), system);
}

TEST_F(SaveSystemTest, NoLogLineOrTraceEventCarriesTheKeyOrTheIv) {
  const std::string key = "K3y0fTh1sRun!!16";
  const std::string iv = "1v0fTh1sRun!!!16";
  engine::Config::Set(SaveManager::kAesKeySetting, key);
  engine::Config::Set(SaveManager::kAesIvSetting, iv);
  std::vector<std::string> trace;
  engine::Trace::SetSink([&](const engine::TraceEvent& e) {
    trace.push_back(std::string(e.kind) + " " + std::string(e.fields));
  });
  engine::LogCapture log;

  SaveManager& manager = Launch();
  manager.Game().Coin = 9;
  manager.Save();
  Bytes game = ReadFile(Data("game.bin"));
  game[0] ^= 1;
  WriteFile(Data("game.bin"), game);
  std::filesystem::remove(Data("game.bin.bak"));
  std::filesystem::remove(Data("system.bin.bak"));
  Launch();  // a corrupt load with no backup, which logs and saves again
  ASSERT_TRUE(log.Contains("ファイル破損"));
  engine::Trace::SetSink(nullptr);

  // The run's key and IV are the ones in use...
  EXPECT_EQ(RawAes(ReadFile(Data("game.bin")), false, key, iv), HandBuiltRecord(kDefaultJson, 1024));
  // ...and each save was traced, without them.
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const std::string& t) { return t.starts_with("save write"); }),
            3);
  for (const std::string& line : trace) {
    EXPECT_EQ(line.find(key), std::string::npos) << line;
    EXPECT_EQ(line.find(iv), std::string::npos) << line;
  }
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(iv), std::string::npos) << line.text;
  }
}

// ---- crash safety ----------------------------------------------------------------------------------

class SaveCrashTest : public SaveSystemTest {
 protected:
  // Operations of one clean save over a consistent pair.
  int OperationsOfASave() {
    SaveManager& manager = Launch();
    platform::FailingFileOps& ops = InjectFailures();
    ops.FailAt(0);
    manager.Save();
    return ops.Count();
  }

  // A consistent pair holding `coin`.
  void SavedWithCoin(int coin) {
    SaveManager& manager = Launch();
    manager.Game().Coin = coin;
    manager.Save();
  }

  // Kills the launch that starts from the files as they are now at each of its file operations in turn,
  // then runs `check` on the launch after it (with the log of that launch).
  void ForEachKilledLaunch(const std::function<void(engine::LogCapture& log)>& check) {
    NewWorld();
    platform::FailingFileOps& counting = InjectFailures();
    counting.FailAt(0);
    AddManager();
    const int operations = counting.Count();
    for (int n = 1; n <= operations; ++n) {
      SCOPED_TRACE(n);
      Restore({});
      engine::LogCapture log;
      NewWorld();
      InjectFailures().FailAt(n, platform::FailingFileOps::Mode::Kill);
      AddManager();
      log.Clear();
      check(log);
    }
  }
};

// Whether the save fails once (a full disk) or the process dies there, the next launch finds the previous
// save or this one, never the defaults, and saving goes on working.
TEST_F(SaveCrashTest, ASaveCutAtAnyFileOperationLosesAtMostThatSave) {
  const int operations = OperationsOfASave();
  ASSERT_GE(operations, 10);
  for (auto mode : {platform::FailingFileOps::Mode::Kill, platform::FailingFileOps::Mode::Once}) {
    for (int n = 1; n <= operations; ++n) {
      SCOPED_TRACE(::testing::Message() << (mode == platform::FailingFileOps::Mode::Kill ? "kill" : "fail")
                                        << " at operation " << n);
      SavedWithCoin(111);
      SaveManager& manager = *SaveManager::Instance();
      platform::FailingFileOps& ops = InjectFailures();
      ops.FailAt(n, mode);
      manager.Game().Coin = 222;
      bool threw = false;
      try {
        manager.Save();
      } catch (const core::SaveError&) {
        threw = true;
      }
      EXPECT_TRUE(threw || ops.Record()[static_cast<std::size_t>(n - 1)].back() == '!');

      engine::LogCapture log;
      SaveManager& next = Launch();
      EXPECT_FALSE(log.Contains("ファイル破損"));
      const int coin = next.Game().Coin;
      EXPECT_TRUE(coin == 111 || coin == 222) << coin;
      if (!threw) {
        EXPECT_EQ(coin, 222);  // a save reported as done is never lost
      }

      next.Game().Coin = 333;
      next.Save();
      EXPECT_EQ(Launch().Game().Coin, 333);
    }
  }
}

// The very first save, of the defaults, cut short: the next launch starts from the defaults without the
// corrupt line, and saving works from then on.
TEST_F(SaveCrashTest, AFirstLaunchCutShortStartsOverFromTheDefaults) {
  ForEachKilledLaunch([&](engine::LogCapture& log) {
    SaveManager& next = Launch();
    EXPECT_FALSE(log.Contains("ファイル破損"));
    EXPECT_EQ(next.Game().Coin, 150);
    next.Game().Coin = 5;
    next.Save();
    EXPECT_EQ(Launch().Game().Coin, 5);
  });
}

// The repair at load may itself be cut short; the launch after it still finds the save.
TEST_F(SaveCrashTest, ALoadThatRepairsCanBeCutShortToo) {
  const int operations = OperationsOfASave();
  for (int cut = 1; cut <= operations; ++cut) {
    SavedWithCoin(111);
    SaveManager& manager = *SaveManager::Instance();
    InjectFailures().FailAt(cut, platform::FailingFileOps::Mode::Kill);
    manager.Game().Coin = 222;
    try {
      manager.Save();
    } catch (const core::SaveError&) {
    }
    const auto leftBehind = Snapshot();

    // Every operation of the load that follows, one after the other.
    NewWorld();
    platform::FailingFileOps& counting = InjectFailures();
    counting.FailAt(0);
    engine::LogCapture quiet;
    AddManager();
    const int loadOperations = counting.Count();

    for (int loadCut = 1; loadCut <= loadOperations; ++loadCut) {
      SCOPED_TRACE(::testing::Message() << "save cut at " << cut << ", load cut at " << loadCut);
      Restore(leftBehind);
      NewWorld();
      InjectFailures().FailAt(loadCut, platform::FailingFileOps::Mode::Kill);
      AddManager();

      quiet.Clear();
      const int coin = Launch().Game().Coin;
      EXPECT_FALSE(quiet.Contains("ファイル破損"));
      EXPECT_TRUE(coin == 111 || coin == 222) << coin;
    }
  }
}

// A read that fails at load (the file is there but cannot be read) must not be taken for a damaged file.
TEST_F(SaveCrashTest, AFailedReadAtLoadDestroysNothing) {
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    SavedWithCoin(111);
    SavedWithCoin(222);  // the backup now holds 111
    engine::LogCapture log;
    NewWorld();
    InjectFailures().FailAt(n, platform::FailingFileOps::Mode::Once);
    AddManager();
    EXPECT_FALSE(log.Contains("ファイル破損"));
    EXPECT_EQ(Launch().Game().Coin, 222);
  }
}

TEST_F(SaveCrashTest, ATamperedPairIsRepairedFromTheBackupWithoutTheCorruptLine) {
  SavedWithCoin(111);
  SavedWithCoin(222);
  Bytes game = ReadFile(Data("game.bin"));
  game[10] ^= 0x40;
  WriteFile(Data("game.bin"), game);

  engine::LogCapture log;
  EXPECT_EQ(Launch().Game().Coin, 111);
  EXPECT_FALSE(log.Contains("ファイル破損"));
  EXPECT_EQ(Launch().Game().Coin, 111);
}

// ---- migration and deleting ------------------------------------------------------------------------

TEST_F(SaveSystemTest, AnOldSaveInTheInternalFolderIsCarriedOverWhole) {
  Bytes cipher = RawAes(HandBuiltRecord(R"({"Game":{"Coin":606}})", 256), true);
  WriteFile(Internal() / "game.bin", cipher);
  WriteFile(Internal() / "system.bin", HandBuiltSystem(RawSha256Hex(cipher)));

  EXPECT_EQ(Launch().Game().Coin, 606);
  EXPECT_EQ(ReadFile(Data("game.bin")), cipher);
  EXPECT_EQ(ReadFile(Internal() / "game.bin"), cipher);  // copied, not moved
  EXPECT_EQ(Launch().Game().Coin, 606);
}

TEST_F(SaveCrashTest, AMigrationCutShortIsDoneAgainAtTheNextLaunch) {
  Bytes cipher = RawAes(HandBuiltRecord(R"({"Game":{"Coin":606}})", 256), true);
  WriteFile(Internal() / "game.bin", cipher);
  WriteFile(Internal() / "system.bin", HandBuiltSystem(RawSha256Hex(cipher)));
  ForEachKilledLaunch([&](engine::LogCapture& log) {
    EXPECT_EQ(Launch().Game().Coin, 606);
    EXPECT_FALSE(log.Contains("ファイル破損"));
  });
}

TEST_F(SaveSystemTest, AHashRecordAloneInTheInternalFolderIsCopiedAndTheGameStartsFromTheDefaults) {
  Bytes cipher = RawAes(HandBuiltRecord(R"({"Game":{"Coin":606}})", 256), true);
  const Bytes system = HandBuiltSystem(RawSha256Hex(cipher));
  WriteFile(Internal() / "system.bin", system);

  engine::LogCapture log;
  EXPECT_EQ(Launch().Game().Coin, 150);
  EXPECT_EQ(ReadFile(Data("system.bin")), system);
  EXPECT_FALSE(std::filesystem::exists(Data("game.bin")));
  EXPECT_FALSE(log.Contains("ファイル破損"));
}

TEST_F(SaveSystemTest, DeleteDataRemovesEverySaveFileAndKeepsTheSaveObject) {
  SaveManager& manager = Launch();
  manager.Game().Coin = 5;
  manager.Save();
  WriteFile(Internal() / "game.bin", {1, 2, 3});
  WriteFile(Internal() / "system.bin", {4, 5, 6});
  manager.DeleteData();
  EXPECT_TRUE(Snapshot().empty());
  EXPECT_TRUE(std::filesystem::is_empty(Internal()));
  EXPECT_EQ(manager.Game().Coin, 5);
  manager.DeleteData();  // nothing left to delete: no error

  EXPECT_EQ(Launch().Game().Coin, 150);
}

TEST_F(SaveSystemTest, ASecondSaveManagerDestroysItselfAndTheFirstStays) {
  SaveManager& first = Launch();
  first.Game().Coin = 42;
  SaveManager& second = AddManager();
  EXPECT_TRUE(second.gameObject()->IsDestroyPending());
  EXPECT_EQ(SaveManager::Instance(), &first);
  world_->Step();
  EXPECT_EQ(SaveManager::Instance(), &first);
  EXPECT_EQ(first.Game().Coin, 42);
  EXPECT_EQ(first.gameObject()->GetScene(), world_->KeepAliveScene());
}

}  // namespace
}  // namespace tessel::test
