#include "core/SaveSystem.h"

#include "core/SaveFileFormat.h"
#include "core/Utility.h"
#include "engine/ComponentClass.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/World.h"
#include "platform/Aes128Cbc.h"
#include "platform/Files.h"
#include "platform/Sha256.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace tessel::core {
namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using platform::ByteView;
using platform::Files;

// Where a file of the pair may be found: in place, written but not yet renamed into place, or kept from
// the previous save.
enum class Slot { Main, Pending, Backup };

fs::path PathOf(std::string_view file, Slot slot) {
  fs::path path = Files::PersistentDataPath() / file;
  switch (slot) {
    case Slot::Main: return path;
    case Slot::Pending: return Files::TemporaryPathFor(path);
    case Slot::Backup: path += SaveSystem::kBackupSuffix; return path;
  }
  return path;
}

const char* SlotName(Slot slot) {
  switch (slot) {
    case Slot::Main: return "main";
    case Slot::Pending: return "pending";
    case Slot::Backup: return "backup";
  }
  return "";
}

void TraceSave(std::string_view fields) { engine::Trace::Emit("save", fields); }

// Newest first: a pending hash record belongs to a save that was cut short after both files were
// written, which is newer than the pair in place, which is newer than the backup.
constexpr std::array<Slot, 3> kSystemOrder = {Slot::Pending, Slot::Main, Slot::Backup};
constexpr std::array<Slot, 3> kGameOrder = {Slot::Main, Slot::Pending, Slot::Backup};

struct GameFileRead {
  std::optional<Bytes> bytes;
  std::string hash;
};

// The files of the persistent folder as a load finds them, each read at most once.
class PairFinder {
 public:
  explicit PairFinder(Files& files) : files_(files) {}

  const GameFileRead& Game(Slot slot) {
    auto& entry = games_[static_cast<std::size_t>(slot)];
    if (!entry) {
      entry.emplace();
      const fs::path path = PathOf(SaveSystem::GameFile, slot);
      platform::Result<Bytes> read = files_.ReadAll(path);
      if (read) {
        entry->hash = platform::Sha256::Hex(*read);
        entry->bytes = std::move(*read);
      } else {
        NoteReadError(path);
      }
    }
    return *entry;
  }

  const SaveFileFormat::SystemRecord& System(Slot slot) {
    auto& entry = systems_[static_cast<std::size_t>(slot)];
    if (!entry) {
      const fs::path path = PathOf(SaveSystem::SystemFile, slot);
      platform::Result<Bytes> read = files_.ReadAll(path);
      entry = read ? SaveFileFormat::DecodeSystem(*read) : SaveFileFormat::SystemRecord{};
      if (!read) NoteReadError(path);
    }
    return *entry;
  }

  bool Matches(Slot system, Slot game) {
    const std::string& hash = System(system).hashCode;
    return !hash.empty() && Game(game).bytes && Game(game).hash == hash;
  }

  // A file that exists but could not be read: what the load saw is not what the folder holds, so nothing
  // may be renamed or rewritten on the strength of it.
  bool HadReadError() const { return readError_; }

 private:
  void NoteReadError(const fs::path& path) {
    if (files_.Exists(path)) readError_ = true;
  }

  bool readError_ = false;
  Files& files_;
  std::array<std::optional<GameFileRead>, 3> games_;
  std::array<std::optional<SaveFileFormat::SystemRecord>, 3> systems_;
};

// The first of "<path>.corrupt", "<path>.corrupt.1", ... that does not exist, so no older copy is replaced.
std::optional<fs::path> DamagedCopyPathFor(const fs::path& path) {
  for (int n = 0; n < 1000; ++n) {
    fs::path copy = path;
    copy += SaveSystem::kDamagedSuffix;
    if (n > 0) copy += "." + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(copy, ec))) return copy;
  }
  return std::nullopt;
}

// Why the file in place of `file` matches nothing, for the log.
std::string WhyUnverified(std::string_view file) {
  const std::string_view other = file == SaveSystem::GameFile ? SaveSystem::SystemFile : SaveSystem::GameFile;
  const fs::path otherPath = PathOf(other, Slot::Main);
  std::error_code ec;
  if (!fs::exists(otherPath, ec)) return fmt::format("{} is missing", other);
  if (fs::file_size(otherPath, ec) == 0 && !ec) return fmt::format("{} is empty", other);
  return file == SaveSystem::GameFile ? "no hash record matches it" : "it matches no save file";
}

struct Pair {
  Slot system;
  Slot game;
};

// A hash record that a save completed or kept. A pending one alone is left by a first save or a migration
// that was cut short, which then simply run again.
bool AnySystemRecord(Files& files) {
  return files.Exists(PathOf(SaveSystem::SystemFile, Slot::Main)) ||
         files.Exists(PathOf(SaveSystem::SystemFile, Slot::Backup));
}

std::error_code SyncFolder(Files& files, const fs::path& folder) {
  platform::FileOps& ops = files.Ops();
  platform::FileOps::Handle handle;
  if (auto ec = ops.OpenFolder(folder, handle)) return ec;
  std::error_code error = ops.Sync(handle);
  std::error_code closeError = ops.Close(handle);
  return error ? error : closeError;
}

}  // namespace

// ---- start-up --------------------------------------------------------------------------------------

void SaveSystem::Awake() {
  if (DestroyIfDuplicate()) return;
  engine::DontDestroyOnLoad(gameObject());
  PrepareFiles();
  Load();
}

void SaveSystem::PrepareFiles() {
  Files& files = Files::Instance();
  if (AnySystemRecord(files)) return;

  const fs::path internal = GetInternalPath();
  if (files.Exists(internal / SystemFile)) {
    // The save file goes first: a kill before the hash record is copied leaves the persistent folder
    // without one, so the next launch copies both again.
    for (std::string_view name : {GameFile, SystemFile}) {
      if (!files.Exists(internal / name)) continue;
      platform::Status copied = files.Copy(internal / name, PathOf(name, Slot::Main));
      if (!copied) {
        engine::Log::Errorf("save migration failed: {}", copied.Error());
        TraceSave("migrate failed");
        return;
      }
    }
    TraceSave("migrate from internal");
    return;
  }

  try {
    Save();
  } catch (const SaveError& e) {
    // The load and its completion still run, so the game starts from a complete default save object.
    engine::Log::Errorf("first save failed: {}", e.what());
  }
}

void SaveSystem::Load() {
  Files& files = Files::Instance();
  PairFinder finder(files);

  std::optional<Pair> loaded;
  bool anyConsistent = false;
  if (finder.Matches(Slot::Main, Slot::Main)) {
    // A consistent pair in place is the last complete save: when it does not read, an older copy must not
    // be put over it.
    anyConsistent = true;
    if (Decode(*finder.Game(Slot::Main).bytes)) loaded = Pair{Slot::Main, Slot::Main};
  } else if (!finder.HadReadError()) {
    for (Slot system : kSystemOrder) {
      for (Slot game : kGameOrder) {
        if ((system == Slot::Main && game == Slot::Main) || !finder.Matches(system, game)) continue;
        anyConsistent = true;
        if (Decode(*finder.Game(game).bytes)) loaded = Pair{system, game};
        break;  // every game file that matches a record holds the same bytes
      }
      if (loaded) break;
    }
  }

  if (finder.HadReadError() && !(loaded && loaded->system == Slot::Main && loaded->game == Slot::Main)) {
    // The folder may hold a newer save than the one that could be read: touch nothing, and let the next
    // save start a fresh pair beside the backup.
    mainConsistent_ = false;
    if (loaded) {
      const SaveFileFormat::SystemRecord& record = finder.System(loaded->system);
      system_.Version = record.version;
      system_.HashCode = record.hashCode;
    }
    engine::Log::Warning("save files cannot be read");
    TraceSave(loaded ? "load read error, older copy" : "load read error, defaults");
  } else if (loaded) {
    const SaveFileFormat::SystemRecord& record = finder.System(loaded->system);
    system_.Version = record.version;
    system_.HashCode = record.hashCode;
    if (loaded->system == Slot::Main && loaded->game == Slot::Main) {
      mainConsistent_ = true;
      TraceSave("load ok");
    } else {
      // Put the pair back in place by renames, so that a kill part-way leaves the rest of it where the next
      // load finds it again.
      bool repaired = true;
      try {
        KeepUnverified("before a repair");
      } catch (const SaveError& e) {
        engine::Log::Warningf("save repair: {}", e.what());
        repaired = false;
      }
      for (auto [file, slot] : {std::pair{GameFile, loaded->game}, std::pair{SystemFile, loaded->system}}) {
        if (slot == Slot::Main || !repaired) continue;
        if (auto ec = files.Ops().Rename(PathOf(file, slot), PathOf(file, Slot::Main))) {
          engine::Log::Warningf("save repair: cannot rename {}: {}", PathOf(file, slot).filename().string(),
                                ec.message());
          repaired = false;
          break;
        }
      }
      if (repaired) (void)SyncFolder(files, Files::PersistentDataPath());
      mainConsistent_ = repaired;
      Slot from = loaded->system == Slot::Main ? loaded->game : loaded->system;
      TraceSave(fmt::format("load repaired from {}", SlotName(from)));
    }
  } else if (anyConsistent) {
    // A pair whose hash matches but whose contents are not a save of ours: keep the defaults and leave the
    // files for the next save to replace.
    mainConsistent_ = finder.Matches(Slot::Main, Slot::Main);
    engine::Log::Warning("save file unreadable; starting from the defaults");
    TraceSave("load unreadable, defaults");
  } else if (!finder.Game(Slot::Main).bytes) {
    mainConsistent_ = false;
    TraceSave("load missing, defaults");
  } else {
    mainConsistent_ = false;
    engine::Log::Error("ファイル破損");
    TraceSave("load corrupt, defaults");
    try {
      Save();
    } catch (const SaveError& e) {
      engine::Log::Errorf("save after a corrupt load failed: {}", e.what());
    }
  }
  CompletedLoad();
}

bool SaveSystem::Decode(ByteView cipherText) {
  const std::string key = AesKey();
  const std::string iv = AesIV();
  platform::Result<Bytes> plain = platform::Aes128Cbc::Decrypt(platform::AsBytes(key), platform::AsBytes(iv), cipherText);
  if (!plain) return false;
  platform::Result<std::string> json = SaveFileFormat::DecodeGameRecord(*plain);
  if (!json) return false;
  return LoadJson(*json);
}

// ---- saving ----------------------------------------------------------------------------------------

void SaveSystem::Save() {
  if (isIgnoreSave_) return;
  SaveDataBase* data = AppData();
  if (!data) throw SaveError("save: no save object");

  const Bytes plain = SaveFileFormat::EncodeGameRecord(data->ToJson());
  const std::string key = AesKey();
  const std::string iv = AesIV();
  platform::Result<Bytes> cipher = platform::Aes128Cbc::Encrypt(platform::AsBytes(key), platform::AsBytes(iv), plain);
  if (!cipher) {
    SaveError error("save: " + cipher.Error());
    TraceSave(fmt::format("save failed: {}", error.what()));
    throw error;
  }
  std::string hash = platform::Sha256::Hex(*cipher);

  SaveFileFormat::RandomWords words;
  for (std::int32_t& word : words) word = utility::Utility::GetRandom(std::numeric_limits<std::int32_t>::max());
  const Bytes systemBytes = SaveFileFormat::EncodeSystem(hash, words);

  try {
    WriteFiles(*cipher, systemBytes);
  } catch (const SaveError& e) {
    // Whatever step failed, the pair in place may or may not be whole now; look before the next save
    // decides whether to keep it as the backup.
    mainConsistent_ = MainPairConsistent();
    TraceSave(fmt::format("save failed: {}", e.what()));
    throw;
  }
  system_.Version = SystemData::VersionCode;
  system_.HashCode = std::move(hash);
  TraceSave(fmt::format("write bytes={}", cipher->size()));
  CompletedSave();
}

void SaveSystem::WriteFiles(ByteView gameBytes, ByteView systemBytes) {
  Files& files = Files::Instance();
  platform::FileOps& ops = files.Ops();
  // 1. The new pair goes down beside the one in place, each file flushed: from here on its bytes survive a
  //    power cut under whichever name it bears.
  WriteFlushed(ops, PathOf(GameFile, Slot::Pending), gameBytes);
  WriteFlushed(ops, PathOf(SystemFile, Slot::Pending), systemBytes);
  // 2. The consistent pair in place becomes the backup, the save file first.
  if (mainConsistent_) {
    for (std::string_view file : {GameFile, SystemFile}) {
      if (auto ec = ops.Rename(PathOf(file, Slot::Main), PathOf(file, Slot::Backup))) {
        throw SaveError(fmt::format("save: cannot keep {} as the backup: {}", file, ec.message()));
      }
    }
    mainConsistent_ = false;
  } else {
    // A pair in place that this store could not verify is kept aside rather than replaced.
    KeepUnverified("before a save");
  }
  // 3. The new pair into place, the save file first. Until the hash record follows it, the pending record
  //    and the save file in place are a consistent pair, which a load finds.
  for (std::string_view file : {GameFile, SystemFile}) {
    if (auto ec = ops.Rename(PathOf(file, Slot::Pending), PathOf(file, Slot::Main))) {
      throw SaveError(fmt::format("save: cannot put {} in place: {}", file, ec.message()));
    }
  }
  mainConsistent_ = true;
  // 4. One flush of the folder makes the renames durable. Should it fail, the pair in place is complete
  //    but a power cut may bring back an older one; the caller hears of it.
  if (auto ec = SyncFolder(files, Files::PersistentDataPath())) {
    throw SaveError(fmt::format("save: cannot flush the data folder: {}", ec.message()));
  }
}

void SaveSystem::WriteFlushed(platform::FileOps& ops, const fs::path& path, ByteView bytes) {
  platform::FileOps::Handle handle;
  if (auto ec = ops.OpenWrite(path, handle)) {
    throw SaveError(fmt::format("save: cannot create {}: {}", path.filename().string(), ec.message()));
  }
  std::error_code error;
  const auto* data = reinterpret_cast<const std::byte*>(bytes.data());
  std::size_t left = bytes.size();
  while (left > 0 && !error) {
    std::size_t written = 0;
    error = ops.Write(handle, data, left, written);
    if (!error && written == 0) error = std::make_error_code(std::errc::io_error);
    data += written;
    left -= written;
  }
  if (!error) error = ops.Sync(handle);
  std::error_code closeError = ops.Close(handle);
  if (!error) error = closeError;
  if (error) {
    // Only clutter: a partial pending file matches nothing.
    (void)ops.Remove(path);
    throw SaveError(fmt::format("save: cannot write {}: {}", path.filename().string(), error.message()));
  }
}

bool SaveSystem::MainPairConsistent() {
  PairFinder finder(Files::Instance());
  return finder.Matches(Slot::Main, Slot::Main);
}

void SaveSystem::KeepUnverified(std::string_view why) {
  Files& files = Files::Instance();
  PairFinder finder(files);
  // Decided for both files before either moves, so the reasons describe the folder as it was found.
  std::vector<std::pair<std::string_view, std::string>> doomed;
  for (std::string_view file : {GameFile, SystemFile}) {
    const fs::path path = PathOf(file, Slot::Main);
    std::error_code ec;
    if (!files.Exists(path) || fs::file_size(path, ec) == 0) continue;  // nothing there to lose
    bool vouched = false;
    for (Slot other : {Slot::Main, Slot::Pending, Slot::Backup}) {
      vouched = vouched || (file == GameFile ? finder.Matches(other, Slot::Main) : finder.Matches(Slot::Main, other));
    }
    if (!vouched) doomed.emplace_back(file, WhyUnverified(file));
  }
  for (const auto& [file, reason] : doomed) {
    const fs::path path = PathOf(file, Slot::Main);
    std::optional<fs::path> copy = DamagedCopyPathFor(path);
    if (!copy) throw SaveError(fmt::format("save: no free name to keep {} aside", file));
    if (auto renameError = files.Ops().Rename(path, *copy)) {
      throw SaveError(fmt::format("save: cannot keep {} aside: {}", file, renameError.message()));
    }
    engine::Log::Warningf("save: {} could not be verified ({}); kept as {} {}", file, reason,
                          copy->filename().string(), why);
    TraceSave(fmt::format("kept {} as {}", file, copy->filename().string()));
  }
}

void SaveSystem::DeleteData() {
  Files& files = Files::Instance();
  const fs::path internal = GetInternalPath();
  std::vector<fs::path> doomed = {internal / SystemFile, internal / GameFile};
  // The pair in place, then the pending and backup copies, or the next launch would repair from them.
  for (Slot slot : {Slot::Main, Slot::Pending, Slot::Backup}) {
    doomed.push_back(PathOf(SystemFile, slot));
    doomed.push_back(PathOf(GameFile, slot));
  }
  mainConsistent_ = false;
  for (const fs::path& path : doomed) {
    if (!files.Exists(path)) continue;
    if (platform::Status s = files.Delete(path); !s) throw SaveError("delete: " + s.Error());
  }
  TraceSave("delete");
}

// No Android activity runs under the host to answer getFilesDir, so the run settings name its files
// folder.
fs::path SaveSystem::GetInternalPath() { return Files::InternalFilesPath(); }

TESSEL_REGISTER(SaveSystem)

}  // namespace tessel::core
