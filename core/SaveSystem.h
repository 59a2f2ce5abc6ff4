#pragma once
// SaveSystem: the store behind the game's one save object. It writes the object as JSON inside the
// AES-encrypted "game.bin" and keeps the SHA-256 of that file in "system.bin" (layouts in SaveFileFormat.h),
// both in the persistent data folder; at start-up it loads them and refuses a save file whose hash does not
// match. It knows nothing of the save object's contents: its subclass supplies the object, the key and IV,
// the JSON-to-object step and the completion hooks. Nothing saves on its own: code that changes save data
// calls Save().
//
// Saves are crash-safe with the formats unchanged: both files are written to "<name>.tmp" and flushed, the
// previous complete pair is renamed to "game.bin.bak" and "system.bin.bak", the new pair is renamed into
// place and the folder is flushed. A load that finds the pair in place inconsistent takes the newest
// consistent pair among the pending, current and backup files and puts it back in place; only when none is
// consistent does it log "ファイル破損" and start from the defaults. A kill at any instant of Save loses at
// most that save. A file in place that matches no hash record (or a hash record that matches no save
// file) is never written over: before a save or a repair replaces it, it is renamed to "<name>.corrupt"
// ("<name>.corrupt.1" and on when older copies are there), and the log says why.

#include "core/Singleton.h"
#include "platform/Bytes.h"
#include "platform/FileOps.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessel::core {

// Thrown by Save and DeleteData when a file cannot be written, renamed or deleted; the message names the
// file, never the key.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveSystem : public Singleton<SaveSystem> {
  TESSEL_COMPONENT(SaveSystem, Singleton<SaveSystem>)

 public:
  static constexpr std::string_view SystemFile = "system.bin";
  static constexpr std::string_view GameFile = "game.bin";
  // The suffix of the previous complete pair kept while a save replaces the files.
  static constexpr std::string_view kBackupSuffix = ".bak";
  // The suffix of a file kept aside because it could not be verified before it would have been replaced.
  static constexpr std::string_view kDamagedSuffix = ".corrupt";

  // The base of the save object.
  class SaveDataBase {
   public:
    virtual ~SaveDataBase() = default;
    // The compact JSON text that "game.bin" holds.
    virtual std::string ToJson() const = 0;
  };

  // "system.bin" as last read or written.
  struct SystemData {
    static constexpr int VersionCode = 1;  // the version that is written
    int Version = 1;                       // the version last read; nothing else reads it
    std::string HashCode;                  // 64 lowercase hex digits: the SHA-256 of "game.bin"
  };

  // While true, Save does nothing at all, not even its completion hook. False by default.
  bool IsIgnoreSave() const { return isIgnoreSave_; }
  void SetIsIgnoreSave(bool ignore) { isIgnoreSave_ = ignore; }

  // Writes both files from the current save object, then calls CompletedSave(). Throws SaveError when a
  // file cannot be written; the files then still hold the last complete save, or this one.
  void Save();
  // Deletes the save files: "system.bin" then "game.bin" in the app's internal files folder, then in the
  // persistent data folder, then the pending and backup copies there. Missing files are skipped; the
  // in-memory save object is untouched. Throws SaveError when a file cannot be deleted.
  void DeleteData();

  const SystemData& System() const { return system_; }

  // Drops a duplicate, keeps the manager across scene loads, writes the defaults when no save exists (or
  // carries an old save over from the internal files folder), then loads.
  void Awake() override;

 protected:
  // The UTF-8 text of the 16-byte key and IV.
  virtual std::string AesIV() const = 0;
  virtual std::string AesKey() const = 0;
  virtual SaveDataBase* AppData() { return appData_.get(); }
  void SetAppData(std::unique_ptr<SaveDataBase> data) { appData_ = std::move(data); }
  // Replaces the save object with the one the text describes; false, leaving the object as it was, when the
  // text does not fit.
  virtual bool LoadJson(std::string_view json) = 0;
  virtual void CompletedSave() = 0;
  // Runs after every load attempt, whether it succeeded or not.
  virtual void CompletedLoad() = 0;

 private:
  void PrepareFiles();
  void Load();
  bool Decode(platform::ByteView cipherText);
  void WriteFiles(platform::ByteView gameBytes, platform::ByteView systemBytes);
  static void WriteFlushed(platform::FileOps& ops, const std::filesystem::path& path, platform::ByteView bytes);
  bool MainPairConsistent();
  // Renames aside each file in place that no file of another slot vouches for; throws SaveError when one
  // cannot be moved.
  static void KeepUnverified(std::string_view why);
  static std::filesystem::path GetInternalPath();

  bool isIgnoreSave_ = false;
  SystemData system_;
  std::unique_ptr<SaveDataBase> appData_;
  // The pair in place is one this store wrote or verified, so a save may keep it as the backup.
  bool mainConsistent_ = false;
};

}  // namespace tessel::core
