#include "engine/Config.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

struct Store {
  std::map<std::string, std::string, std::less<>> defaults;
  std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore() {
  static Store store;
  return store;
}

Registry<ConfigKey>& Declared() {
  static Registry<ConfigKey> keys("configuration key");
  return keys;
}

bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && errno != ERANGE && std::isfinite(out);
}

bool ParseLong(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0' && errno != ERANGE;
}

bool ParseBool(std::string_view v, bool& out) {
  if (v == "1" || v == "true" || v == "yes" || v == "on") return out = true, true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return out = false, true;
  return false;
}

const char* TypeName(ConfigType type) {
  switch (type) {
    case ConfigType::String: return "text";
    case ConfigType::Int: return "integer";
    case ConfigType::Float: return "number";
    case ConfigType::Bool: return "bool";
  }
  return "text";
}

// The engine's own keys; the layers above declare theirs beside the code that reads them.
const struct EngineKeys {
  EngineKeys() {
    RegisterAtStartup([] {
      Config::Declare({"data_dir", "", ConfigType::String, 0, 0, "folder", "persistent data folder"});
      Config::Declare({"files_dir", "", ConfigType::String, 0, 0, "folder", "the app's internal files folder"});
      Config::Declare({"frame_time", "0.016666666666666666", ConfigType::Float, 0.0001, 1, "s",
                       "seconds per frame of the run"});
      Config::Declare({"seed", "", ConfigType::Int, 0, 4294967295.0, "",
                       "random seed of the run; the runner draws one from the system when none is given"});
      Config::Declare({"fixed_delta_time", "0.02", ConfigType::Float, 0.0001, 1, "s", "fixed step of physics"});
      Config::Declare({"gravity_x", "0", ConfigType::Float, -1000, 1000, "m/s^2", "gravity, horizontal"});
      Config::Declare({"gravity_y", "-9.81", ConfigType::Float, -1000, 1000, "m/s^2", "gravity, vertical"});
      Config::Declare({"physics_velocity_iterations", "8", ConfigType::Int, 1, 100, "", "Box2D velocity iterations"});
      Config::Declare({"physics_position_iterations", "3", ConfigType::Int, 1, 100, "", "Box2D position iterations"});
      Config::Declare({"physics_queries_hit_triggers", "true", ConfigType::Bool, 0, 0, "", "queries report triggers"});
      Config::Declare({"physics_queries_start_in_colliders", "true", ConfigType::Bool, 0, 0, "",
                       "ray casts starting inside a collider report it"});
      Config::Declare({"physics_auto_sync_transforms", "true", ConfigType::Bool, 0, 0, "",
                       "transform moves reach the bodies before each query"});
      Config::Declare({"physics_callbacks_on_disable", "true", ConfigType::Bool, 0, 0, "",
                       "disabling a collider sends its exit callbacks"});
      Config::Declare({"physics_ignore_layers", "", ConfigType::String, 0, 0, "",
                       "layer pairs that never collide (A:B,C:D)"});
    });
  }
} kEngineKeys;

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

}  // namespace

void Config::SetDefault(std::string_view key, std::string_view value) {
  TheStore().defaults[std::string(key)] = std::string(value);
}

void Config::Declare(ConfigKey key, engine::SourceLocation where) {
  std::string name = key.name;
  std::string value = key.defaultValue;
  Declared().Add(name, std::move(key), where);
  // A key with no default stays unset, so Find tells "not given" from "given empty".
  if (!value.empty()) SetDefault(name, value);
}

const ConfigKey* Config::FindKey(std::string_view name) { return Declared().Find(name); }

std::vector<const ConfigKey*> Config::Keys() {
  std::vector<const ConfigKey*> keys;
  Declared().ForEach([&](const std::string&, const ConfigKey& key) { keys.push_back(&key); });
  return keys;
}

std::string Config::Check(const ConfigKey& key, std::string_view value) {
  std::string text(value);
  auto range = [&] { return fmt::format("expected {} from {} to {}", key.type == ConfigType::Int ? "an integer" : "a number", key.min, key.max); };
  switch (key.type) {
    case ConfigType::String: return {};
    case ConfigType::Bool: {
      bool b;
      return ParseBool(text, b) ? std::string() : "expected true or false";
    }
    case ConfigType::Int: {
      long long i;
      if (!ParseLong(text, i) || static_cast<double>(i) < key.min || static_cast<double>(i) > key.max) return range();
      return {};
    }
    case ConfigType::Float: {
      double d;
      if (!ParseDouble(text, d) || d < key.min || d > key.max) return range();
      return {};
    }
  }
  return {};
}

std::string Config::SetFrom(std::string_view source, std::string_view key, std::string_view value) {
  const ConfigKey* declared = FindKey(key);
  if (!declared) return fmt::format("{}: unknown configuration key '{}' (tessel settings lists them)", source, key);
  if (std::string fault = Check(*declared, value); !fault.empty()) {
    return fmt::format("{}: {}='{}': {}", source, key, declared->secret ? "***" : value, fault);
  }
  Set(key, value);
  return {};
}

std::string Config::KeysHelp() {
  std::string out;
  for (const ConfigKey* key : Keys()) {
    std::string range;
    if (key->type == ConfigType::Int || key->type == ConfigType::Float) range = fmt::format(" {}..{}", key->min, key->max);
    std::string unit = key->unit.empty() ? "" : " " + key->unit;
    out += fmt::format("  {:<36} {}{}{}, default '{}': {}\n", key->name, TypeName(key->type), range, unit,
                       key->secret ? "***" : key->defaultValue, key->help);
  }
  return out;
}

void Config::Set(std::string_view key, std::string_view value) {
  TheStore().values[std::string(key)] = std::string(value);
}

void Config::Unset(std::string_view key) {
  auto& values = TheStore().values;
  if (auto it = values.find(key); it != values.end()) values.erase(it);
}

std::optional<std::string> Config::Find(std::string_view key) {
  const Store& store = TheStore();
  if (auto it = store.values.find(key); it != store.values.end()) return it->second;
  if (auto it = store.defaults.find(key); it != store.defaults.end()) return it->second;
  return std::nullopt;
}

std::string Config::GetString(std::string_view key, std::string_view fallback) {
  auto v = Find(key);
  return v ? *v : std::string(fallback);
}

double Config::GetNumber(std::string_view key, double fallback) {
  auto v = Find(key);
  if (!v || v->empty()) return fallback;
  char* end = nullptr;
  double d = std::strtod(v->c_str(), &end);
  return (end && *end == '\0') ? d : fallback;
}

long long Config::GetInt(std::string_view key, long long fallback) {
  auto v = Find(key);
  if (!v || v->empty()) return fallback;
  char* end = nullptr;
  long long i = std::strtoll(v->c_str(), &end, 10);
  return (end && *end == '\0') ? i : fallback;
}

bool Config::GetBool(std::string_view key, bool fallback) {
  auto v = Find(key);
  if (!v) return fallback;
  if (*v == "1" || *v == "true" || *v == "yes" || *v == "on") return true;
  if (*v == "0" || *v == "false" || *v == "no" || *v == "off") return false;
  return fallback;
}

std::string Config::LoadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  if (std::filesystem::is_directory(path, ec)) return path + ": cannot read the configuration file: it is a folder";
  std::ifstream in(path);
  if (!in) return path + ": cannot read the configuration file: " + std::strerror(errno);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos || eq == 0) {
      return path + ":" + std::to_string(number) + ": expected KEY=VALUE";
    }
    std::string error = SetFrom(path + ":" + std::to_string(number), Trim(std::string_view(t).substr(0, eq)),
                                Trim(std::string_view(t).substr(eq + 1)));
    if (!error.empty()) return error;
  }
  return {};
}

void Config::ClearValues() { TheStore().values.clear(); }

}  // namespace engine
