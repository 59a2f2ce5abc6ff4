// A save and a load of a full save object (500 stage slots, a few skins and prizes, about 40 KB of JSON in a
// 64 KB game.bin) through the save manager, to and from a data folder, against the same bytes through
// nlohmann-json, OpenSSL and SHA-256 directly with no file system. Read as ratios: BM_Save_Tessel /
// BM_Save_Raw and BM_Load_Tessel / BM_Load_Raw in CPU time; the difference is the record mapping and the
// crash-safe file steps. BM_Save_RawDurable adds to the raw work the least a crash-safe write of the same
// two files takes (each written to a temporary file and flushed, renamed into place, the folder flushed);
// BM_Save_Tessel / BM_Save_RawDurable in wall time is what the save store's own safety costs on top.

#include "core/SaveFileFormat.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "tests/support/RawCrypto.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using tessel::app::manager::SaveManager;
using Bytes = std::vector<std::uint8_t>;

const std::string kKey = "E14A0C6D83F2B759";
const std::string kIv = "D0B3C81E4F7A9062";

// A data folder of the benchmark's own, removed at exit.
struct DataFolder {
  DataFolder() {
    path = std::filesystem::temp_directory_path() / ("tessel-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    engine::Config::Set(engine::Config::kDataDir, path.string());
    engine::Config::Set(engine::Config::kFilesDir, (path / "internal").string());
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

DataFolder& Folder() {
  static DataFolder folder;
  return folder;
}

// A save object as a player's phone holds it after some weeks of play.
void FillSaveData(SaveManager& manager) {
  auto& game = manager.Game();
  game.Coin = 123456;
  for (int i = 0; i < 49; ++i) game.Shop.push_back({i, i % 3 == 0, i == 0});
  for (std::size_t i = 0; i < game.Stage.size(); ++i) {
    auto& stage = game.Stage[i];
    stage.IsRelease = i < 300;
    stage.IsClear = i < 280;
    stage.IsEnter = i < 300;
    stage.CheckPointNo = static_cast<int>(i % 3);
    if (i < 280) stage.StarCoin = {1, 2, 3};
  }
  auto& gacha = manager.Gacha();
  gacha.UserId = "1234567";
  for (int i = 0; i < 40; ++i) gacha.GotPresents.push_back("prize_" + std::to_string(i));
  for (int i = 0; i < 5; ++i) gacha.NotAccepted.push_back({"code", "星の王冠", i, 639000000000000000 + i});
  manager.Bonus().IsBonusTickets.assign(12, true);
}

SaveManager& LaunchManager() {
  Folder();
  auto* manager = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  return *manager;
}

Bytes Crypt(const Bytes& in, bool encrypt) { return tessel::test::openssl::Aes(in, encrypt, kKey, kIv); }

void BM_Save_Tessel(benchmark::State& state) {
  // From an empty folder, so each run saves the same object.
  for (const auto& entry : std::filesystem::directory_iterator(Folder().path)) std::filesystem::remove_all(entry);
  engine::World world;
  SaveManager& manager = LaunchManager();
  FillSaveData(manager);
  manager.Save();
  for (auto _ : state) {
    manager.Game().Coin += 1;
    manager.Save();
  }
  state.counters["game_bin_bytes"] = double(std::filesystem::file_size(Folder().path / "game.bin"));
}
BENCHMARK(BM_Save_Tessel)->Unit(benchmark::kMicrosecond);
// The same, timed by the wall clock, to read against BM_Save_RawDurable.
BENCHMARK(BM_Save_Tessel)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Load_Tessel(benchmark::State& state) {
  engine::World world;
  SaveManager* manager = &LaunchManager();
  FillSaveData(*manager);
  manager->Save();
  for (auto _ : state) {
    // A new manager on a new object, as a launch makes it; its creation hook loads the pair.
    engine::DestroyImmediate(manager->gameObject());
    manager = &LaunchManager();
    benchmark::DoNotOptimize(manager->Game().Coin);
  }
}
BENCHMARK(BM_Load_Tessel)->Unit(benchmark::kMicrosecond);

// The JSON of the same save object, as an nlohmann value to dump.
nlohmann::ordered_json SameJson() {
  engine::World world;
  SaveManager& manager = LaunchManager();
  FillSaveData(manager);
  return nlohmann::ordered_json::parse(manager.Data().ToJson());
}

void BM_Save_Raw(benchmark::State& state) {
  const nlohmann::ordered_json json = SameJson();
  for (auto _ : state) {
    const std::string text = json.dump();
    const Bytes plain = tessel::core::SaveFileFormat::EncodeGameRecord(text);
    const Bytes cipher = Crypt(plain, true);
    benchmark::DoNotOptimize(tessel::test::openssl::Sha256Hex(cipher));
  }
}
BENCHMARK(BM_Save_Raw)->Unit(benchmark::kMicrosecond);

// Writes `bytes` to "<path>.tmp", flushes it and renames it over `path`.
void WriteDurably(const std::filesystem::path& path, const Bytes& bytes) {
  const std::string tmp = path.string() + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
    std::perror("bench_save");
    std::abort();
  }
  ::close(fd);
  if (std::rename(tmp.c_str(), path.c_str()) != 0) std::abort();
}

void BM_Save_RawDurable(benchmark::State& state) {
  const nlohmann::ordered_json json = SameJson();
  const std::filesystem::path folder = Folder().path / "raw";
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    const std::string text = json.dump();
    const Bytes cipher = Crypt(tessel::core::SaveFileFormat::EncodeGameRecord(text), true);
    const std::string hash = tessel::test::openssl::Sha256Hex(cipher);
    const Bytes system = tessel::core::SaveFileFormat::EncodeSystem(hash, {1, 2, 3, 4, 5});
    WriteDurably(folder / "game.bin", cipher);
    WriteDurably(folder / "system.bin", system);
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0 || ::fsync(dir) != 0) std::abort();
    ::close(dir);
  }
}
BENCHMARK(BM_Save_RawDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Load_Raw(benchmark::State& state) {
  const std::string text = SameJson().dump();
  const Bytes cipher = Crypt(tessel::core::SaveFileFormat::EncodeGameRecord(text), true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tessel::test::openssl::Sha256Hex(cipher));
    const Bytes plain = Crypt(cipher, false);
    auto decoded = tessel::core::SaveFileFormat::DecodeGameRecord(plain);
    benchmark::DoNotOptimize(nlohmann::ordered_json::parse(*decoded));
  }
}
BENCHMARK(BM_Load_Raw)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
