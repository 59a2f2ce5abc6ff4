#pragma once
// The run's configuration (not the game's stored settings): the data folder, the server's base address, the
// save key and IV, SDK keys, gravity, the frame time. Built-in defaults first, then "tessel.cfg" in the data
// folder (KEY=VALUE lines), then the runner's --set options. Values are text; readers convert.
//
// Every key is declared once (ConfigKeyRegistration, beside the code that reads it) with its default, type,
// range, unit and help text; `tessel settings` lists them. Values from outside (the file, --set) are checked
// against the declaration: an unknown key or a value that does not parse or lies out of range is an error
// naming the key and the source. Values set from code (tests) are not checked.

#include "engine/SourceLocation.h"
#include "engine/Registry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ConfigType { String, Int, Float, Bool };

// One declared configuration key. Ranges are inclusive and apply to Int and Float keys.
struct ConfigKey {
  std::string name;
  std::string defaultValue;
  ConfigType type = ConfigType::String;
  double min = -1e9, max = 1e9;
  std::string unit;  // "s", "px", "m/s^2"; empty when none
  std::string help;
  // A key, token or id: its value is never shown (the settings listing, error messages).
  bool secret = false;
};

class Config {
 public:
  // Declares a key and sets its default; throws RegistryError when the key is declared already.
  static void Declare(ConfigKey key, engine::SourceLocation where = engine::SourceLocation::Current());
  static const ConfigKey* FindKey(std::string_view name);
  // Every declared key, by name.
  static std::vector<const ConfigKey*> Keys();
  // Empty when `value` suits the declared key; otherwise what is wrong ("expected a number from 0.001 to 1").
  static std::string Check(const ConfigKey& key, std::string_view value);
  // Sets a value given from outside; an error naming the source, the key and the fault, empty when set.
  static std::string SetFrom(std::string_view source, std::string_view key, std::string_view value);
  // The table of keys as `tessel settings` prints it.
  static std::string KeysHelp();

  // Registers a built-in default; an explicit value wins over it.
  static void SetDefault(std::string_view key, std::string_view value);
  static void Set(std::string_view key, std::string_view value);
  static void Unset(std::string_view key);

  static std::optional<std::string> Find(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static double GetNumber(std::string_view key, double fallback);
  static long long GetInt(std::string_view key, long long fallback);
  static bool GetBool(std::string_view key, bool fallback);

  // Reads KEY=VALUE lines ('#' starts a comment, a UTF-8 byte-order mark before the first line is skipped),
  // each checked as SetFrom; a missing file is no error, one that exists but cannot be read is. Returns an
  // error text, empty when all lines were read.
  static std::string LoadFile(const std::string& path);

  // Forgets explicit values (tests); defaults stay.
  static void ClearValues();

  // Well-known keys.
  static constexpr std::string_view kDataDir = "data_dir";      // persistent data folder
  static constexpr std::string_view kFilesDir = "files_dir";    // the app's internal files folder
  static constexpr std::string_view kFrameTime = "frame_time";  // seconds per frame, 1/60 by default
  static constexpr std::string_view kSeed = "seed";             // random seed of the run
};

// Declares a key from a static initialiser; a key declared twice stops the program at startup.
//   const engine::ConfigKeyRegistration kCulture({"culture", "", engine::ConfigType::String, 0, 0, "",
//                                                 "the device's culture (en-US when not given)"});
struct ConfigKeyRegistration {
  explicit ConfigKeyRegistration(ConfigKey key, engine::SourceLocation where = engine::SourceLocation::Current()) {
    RegisterAtStartup([&] { Config::Declare(std::move(key), where); });
  }
};

}  // namespace engine
