#include "platform/SqliteSettingsStore.h"

#include "engine/Config.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace platform {
namespace {

// Stored in the "type" column; the numbers are part of the file format.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Owns a prepared statement for one scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Prepared() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
  sqlite3_stmt* Get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

std::string DbError(sqlite3* db) {
  return db ? std::string(sqlite3_errmsg(db)) : std::string("out of memory");
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : DbError(db);
  sqlite3_free(message);
  return false;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  int size = sqlite3_column_bytes(stmt, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path) : path_(std::move(path)) { Load(); }

SqliteSettingsStore::~SqliteSettingsStore() { CloseDb(); }

std::filesystem::path SqliteSettingsStore::DefaultPath() {
  return std::filesystem::path(engine::Config::GetString(engine::Config::kDataDir, ".")) / "settings.sqlite";
}

void SqliteSettingsStore::CloseDb() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteSettingsStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;

  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    ReplaceCorrupt(DbError(db_));
    return;
  }
  sqlite3_busy_timeout(db_, 200);
  SettingsTable::Map values;
  std::string error;
  if (!ReadAll(values, error)) {
    ReplaceCorrupt(error);
    return;
  }
  table_.Replace(std::move(values));
  table_.MarkClean();
}

bool SqliteSettingsStore::ReadAll(SettingsTable::Map& out, std::string& error) {
  {
    // SQLite reads lazily: a file that is not a database, or is damaged, shows only when pages are read.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.Prepared()) {
      error = DbError(db_);
      return false;
    }
    int rc = sqlite3_step(check.Get());
    if (rc != SQLITE_ROW) {
      error = DbError(db_);
      return false;
    }
    std::string verdict = ColumnText(check.Get(), 0);
    if (verdict != "ok") {
      error = "integrity check: " + verdict;
      return false;
    }
  }
  {
    Statement exists(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    if (!exists.Prepared() || sqlite3_step(exists.Get()) != SQLITE_ROW) {
      error = DbError(db_);
      return false;
    }
    if (sqlite3_column_int(exists.Get(), 0) == 0) return true;  // a database with no settings yet
  }

  Statement select(db_, "SELECT key, type, value FROM settings");
  if (!select.Prepared()) {
    error = DbError(db_);
    return false;
  }
  int rc;
  int skipped = 0;
  while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
    sqlite3_stmt* s = select.Get();
    std::string key = ColumnText(s, 0);
    int columnType = sqlite3_column_type(s, 2);
    switch (static_cast<StoredType>(sqlite3_column_int(s, 1))) {
      case StoredType::Int: {
        sqlite3_int64 v = sqlite3_column_int64(s, 2);
        if (columnType != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max()) {
          ++skipped;
          continue;
        }
        out[key] = static_cast<int>(v);
        break;
      }
      case StoredType::Float: {
        if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) {
          ++skipped;
          continue;
        }
        double v = sqlite3_column_double(s, 2);
        if (!(std::fabs(v) <= std::numeric_limits<float>::max())) {
          // Not a float: reading it would be undefined. Without the entry, readers get their default.
          engine::Log::Warningf("settings store {}: '{}' holds {}, out of range for a float; read as the default",
                                path_.string(), key, v);
          continue;
        }
        out[key] = static_cast<float>(v);
        break;
      }
      case StoredType::String:
        if (columnType != SQLITE_TEXT) {
          ++skipped;
          continue;
        }
        out[key] = ColumnText(s, 2);
        break;
      default:
        ++skipped;
        continue;
    }
  }
  if (rc != SQLITE_DONE) {
    error = DbError(db_);
    return false;
  }
  if (skipped > 0) {
    engine::Log::Warningf("settings store {}: skipped {} unreadable entries", path_.string(), skipped);
  }
  return true;
}

void SqliteSettingsStore::ReplaceCorrupt(const std::string& reason) {
  CloseDb();
  engine::Log::Errorf("settings store {} is unreadable ({}); starting with empty settings", path_.string(),
                      reason);
  std::error_code ec;
  std::filesystem::path aside = path_;
  aside += ".corrupt";
  std::filesystem::rename(path_, aside, ec);
  if (ec) std::filesystem::remove(path_, ec);
  // A journal left beside the damaged file would be replayed into the new one.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path side = path_;
    side += suffix;
    std::filesystem::remove(side, ec);
  }
}

bool SqliteSettingsStore::OpenForWriting(std::string& error) {
  if (db_) return true;
  std::error_code ec;
  if (path_.has_parent_path()) {
    std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
      error = "cannot create folder: " + ec.message();
      return false;
    }
  }
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = DbError(db_);
    CloseDb();
    return false;
  }
  sqlite3_busy_timeout(db_, 200);
  return true;
}

bool SqliteSettingsStore::WriteAll(std::string& error) {
  if (!Exec(db_, "BEGIN IMMEDIATE", error)) return false;
  bool ok = Exec(db_, kCreateTable, error) && Exec(db_, "DELETE FROM settings", error);
  if (ok) {
    Statement insert(db_, "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)");
    ok = insert.Prepared();
    if (!ok) error = DbError(db_);
    for (auto it = table_.Values().begin(); ok && it != table_.Values().end(); ++it) {
      sqlite3_stmt* s = insert.Get();
      const std::string& key = it->first;
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (const int* i = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(s, 2, static_cast<int>(StoredType::Int));
        sqlite3_bind_int(s, 3, *i);
      } else if (const float* f = std::get_if<float>(&it->second)) {
        sqlite3_bind_int(s, 2, static_cast<int>(StoredType::Float));
        // SQLite turns a NaN into NULL; keeping the key is worth more than keeping the NaN.
        sqlite3_bind_double(s, 3, std::isnan(*f) ? 0.0 : static_cast<double>(*f));
      } else {
        const std::string& text = std::get<std::string>(it->second);
        sqlite3_bind_int(s, 2, static_cast<int>(StoredType::String));
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
      if (sqlite3_step(s) != SQLITE_DONE) {
        error = DbError(db_);
        ok = false;
      }
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
  }
  if (ok && Exec(db_, "COMMIT", error)) return true;
  std::string ignored;
  Exec(db_, "ROLLBACK", ignored);
  return false;
}

bool SqliteSettingsStore::Save() {
  if (!table_.Dirty()) return true;
  std::string error;
  if (!OpenForWriting(error) || !WriteAll(error)) {
    engine::Log::Errorf("settings store {}: save failed ({})", path_.string(), error);
    return false;
  }
  table_.MarkClean();
  return true;
}

}  // namespace platform
