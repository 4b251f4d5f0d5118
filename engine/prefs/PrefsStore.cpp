#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <bit>
#include <system_error>
#include <vector>

#include "engine/config/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A second instance of the game may hold the write lock for a moment; wait
// briefly rather than fail, but never long enough to stall many frames.
constexpr int kBusyTimeoutMs = 200;

// Type codes stored in the `type` column.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// Floats are stored by their bit pattern in `ivalue`: SQLite keeps NaN as NULL
// and may write an integral REAL as an integer, losing -0.0. `fvalue` holds
// the same number for people reading the file and is never read back.
constexpr const char* kSchema =
    "CREATE TABLE prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)";
constexpr const char* kSelectAll = "SELECT key, type, ivalue, svalue FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
    "fvalue = excluded.fvalue, svalue = excluded.svalue";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

// Only these say the file itself is damaged; for any other error moving it
// aside would hide a good store from the player.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The file or its folder may not be written by this user (a file of mode
// 000, one left by a run as another user, a read-only folder): the values
// are read without writing, and kept.
bool IsPermissionFault(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM ||
         primary == SQLITE_AUTH;
}

std::string ErrorText(sqlite3* db, int rc) {
  if (db != nullptr) return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

// Runs a statement without parameters and answers the first column of its
// first row (empty when it returns none).
int RunStatement(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (first && firstColumn != nullptr) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      *firstColumn = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    first = false;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

PrefsStore::~PrefsStore() { CloseDatabase(); }

bool PrefsStore::IsOpen() const {
  std::lock_guard lock(mutex_);
  return db_ != nullptr;
}

bool PrefsStore::WasOpened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

void PrefsStore::CloseDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  upsert_ = nullptr;
  delete_ = nullptr;
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

void PrefsStore::Close() {
  std::lock_guard lock(mutex_);
  CloseDatabase();
  values_.clear();
  changed_.clear();
  deleted_.clear();
  wipe_ = false;
  failedSaves_ = 0;
  notSaved_ = false;
  opened_ = false;
}

int PrefsStore::LoadValues(sqlite3* db, int& skipped) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const unsigned char* keyText = sqlite3_column_text(select, 0);
    if (keyText == nullptr) {
      ++skipped;
      continue;
    }
    std::string key(reinterpret_cast<const char*>(keyText), static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    int type = sqlite3_column_int(select, 1);
    sqlite3_int64 ivalue = sqlite3_column_int64(select, 2);
    if (type == kTypeInt && ivalue >= INT32_MIN && ivalue <= INT32_MAX) {
      values_.insert_or_assign(std::move(key), Value(static_cast<int>(ivalue)));
    } else if (type == kTypeFloat && ivalue >= 0 && ivalue <= UINT32_MAX) {
      values_.insert_or_assign(std::move(key), Value(std::bit_cast<float>(static_cast<uint32_t>(ivalue))));
    } else if (type == kTypeString) {
      const unsigned char* text = sqlite3_column_text(select, 3);
      std::string s;
      if (text != nullptr) {
        s.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(select, 3)));
      }
      values_.insert_or_assign(std::move(key), Value(std::move(s)));
    } else {
      ++skipped;
    }
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

namespace {
// A path as the file name of an SQLite URI.
std::string UriPath(const std::filesystem::path& path) {
  std::string out = "file:";
  for (unsigned char c : path.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
}  // namespace

bool PrefsStore::ReadWithoutWriting() {
  // A plain read-only open first; in a read-only folder SQLite has no room
  // for the shared-memory file of a logged store, so then the file is read
  // as it lies on disk.
  for (bool asOnDisk : {false, true}) {
    sqlite3* db = nullptr;
    const std::string name = asOnDisk ? UriPath(path_) + "?immutable=1" : path_.string();
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    int skipped = 0;
    if (rc == SQLITE_OK) rc = LoadValues(db, skipped);
    sqlite3_close(db);
    if (rc == SQLITE_OK) return true;
    values_.clear();
  }
  return false;
}

PrefsStore::OpenResult PrefsStore::OpenDatabase(std::string& problem) {
  // Closing normally checkpoints and deletes the -wal file; a damaged store's
  // files are kept whole, so that is switched off first.
  auto closeDamaged = [&]() {
    if (db_ != nullptr) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CloseDatabase();
    values_.clear();
    return OpenResult::Damaged;
  };
  auto fail = [&](int rc) {
    problem = ErrorText(db_, rc);
    if (IsDamage(rc)) return closeDamaged();
    CloseDatabase();
    values_.clear();
    return IsPermissionFault(rc) ? OpenResult::NotWritable : OpenResult::Unavailable;
  };

  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // SQLite falls back to reading a file it may not write.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    CloseDatabase();
    problem = "the file is read-only for this user";
    return OpenResult::NotWritable;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Checks come first and only read, so a file found damaged is moved aside
  // exactly as it was found. quick_check also finds damaged pages that a plain
  // scan would miss but a later Save would trip over; a prefs file is small.
  std::string check;
  if ((rc = RunStatement(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    problem = "integrity check failed: " + check;
    return closeDamaged();
  }
  std::string tables;
  rc = RunStatement(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &tables);
  if (rc != SQLITE_OK) return fail(rc);
  const bool hasTable = tables != "0";
  // Preparing the writes checks that an existing table has our columns and key.
  auto prepareWrites = [&]() {
    int r = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (r == SQLITE_OK) r = sqlite3_prepare_v3(db_, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr);
    return r;
  };
  if (hasTable && (rc = prepareWrites()) != SQLITE_OK) {
    if ((rc & 0xff) != SQLITE_ERROR) return fail(rc);
    problem = std::string("its prefs table is of another layout: ") + sqlite3_errmsg(db_);
    return closeDamaged();
  }

  // WAL keeps the old values readable until a commit lands; with
  // synchronous=FULL every committed Save also survives a power cut, not
  // only a killed process. A Save is a few pages, so the extra sync is cheap.
  if ((rc = RunStatement(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
  if ((rc = RunStatement(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
  if (!hasTable) {
    if ((rc = RunStatement(db_, kSchema)) != SQLITE_OK) return fail(rc);
    if ((rc = prepareWrites()) != SQLITE_OK) return fail(rc);
  }

  int skipped = 0;
  if ((rc = LoadValues(db_, skipped)) != SQLITE_OK) return fail(rc);
  if (skipped > 0) {
    problem = std::to_string(skipped) + " unreadable entries skipped";
  }
  return OpenResult::Ok;
}

bool PrefsStore::Open(const std::filesystem::path& file) {
  std::vector<std::pair<LogLevel, std::string>> lines;
  bool ok = false;
  {
    std::lock_guard lock(mutex_);
    CloseDatabase();
    values_.clear();
    changed_.clear();
    deleted_.clear();
    wipe_ = false;
    failedSaves_ = 0;
    notSaved_ = false;
    opened_ = true;
    path_ = file;

    std::string problem;
    OpenResult result = OpenDatabase(problem);
    std::error_code ec;
    if (result == OpenResult::Damaged && std::filesystem::exists(path_, ec)) {
      // Kept, never deleted: the player's progress may still be recovered by hand.
      std::filesystem::path stem = path_;
      stem += ".damaged-" + std::to_string(Clock::NowUtcMs() / 1000);
      std::filesystem::path target = stem;
      for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = stem;
        target += "-" + std::to_string(n);
      }
      std::filesystem::rename(path_, target, ec);
      if (ec) {
        lines.emplace_back(LogLevel::Error, "PlayerPrefs: " + path_.string() + " is damaged (" + problem +
                                                ") and cannot be moved aside: " + ec.message() +
                                                "; preferences are kept in memory only");
        result = OpenResult::Unavailable;
        problem.clear();
      } else {
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
          std::filesystem::path from = path_;
          from += suffix;
          std::filesystem::path to = target;
          to += suffix;
          if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
        }
        lines.emplace_back(LogLevel::Error, "PlayerPrefs: " + path_.string() + " is damaged (" + problem +
                                                "); moved it to " + target.string() + " and started a fresh store");
        problem.clear();
        result = OpenDatabase(problem);
      }
    }

    if (result == OpenResult::NotWritable) {
      // Said once here; the saves that follow fail without a word.
      notSaved_ = true;
      if (ReadWithoutWriting())
        lines.emplace_back(LogLevel::Error, "PlayerPrefs: " + path_.string() + " cannot be written (" + problem +
                                                "); its values are kept for this run, but nothing will be saved");
      else
        lines.emplace_back(LogLevel::Error, "PlayerPrefs: " + path_.string() + " cannot be opened (" + problem +
                                                "); nothing will be saved this run");
    } else if (result == OpenResult::Ok) {
      ok = true;
      if (!problem.empty()) lines.emplace_back(LogLevel::Error, "PlayerPrefs: " + path_.string() + ": " + problem);
    } else if (!problem.empty()) {
      lines.emplace_back(LogLevel::Error, "PlayerPrefs: cannot open " + path_.string() + ": " + problem +
                                              "; preferences are kept in memory only");
    }
  }
  // Logged after the lock is released, so a log sink may use preferences.
  for (const auto& [level, text] : lines) Debug::Write(level, text);
  return ok;
}

void PrefsStore::MarkChanged(std::string_view key) {
  if (auto it = deleted_.find(key); it != deleted_.end()) deleted_.erase(it);
  if (!changed_.contains(key)) changed_.emplace(key);
}

template <typename T>
void PrefsStore::SetValue(std::string_view key, T value) {
  std::lock_guard lock(mutex_);
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), Value(std::move(value)));
  }
  MarkChanged(key);
}

void PrefsStore::SetInt(std::string_view key, int value) { SetValue(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { SetValue(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  }
  return std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.contains(key);
}

PrefType PrefsStore::TypeOf(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return PrefType::None;
  if (std::holds_alternative<int>(it->second)) return PrefType::Int;
  if (std::holds_alternative<float>(it->second)) return PrefType::Float;
  return PrefType::String;
}

void PrefsStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (auto c = changed_.find(key); c != changed_.end()) changed_.erase(c);
  if (!wipe_) deleted_.emplace(key);
}

void PrefsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  changed_.clear();
  deleted_.clear();
  wipe_ = true;
}

bool PrefsStore::IsDirty() const {
  std::lock_guard lock(mutex_);
  return wipe_ || !changed_.empty() || !deleted_.empty();
}

bool PrefsStore::SavesRefused() const {
  std::lock_guard lock(mutex_);
  return notSaved_;
}

bool PrefsStore::SaveIfDirty() {
  if (!IsDirty()) return true;
  return Save();
}

bool PrefsStore::Save() {
  std::string error;
  bool logFailure = false;
  int recoveredAfter = 0;
  {
    std::lock_guard lock(mutex_);
    if (!wipe_ && changed_.empty() && deleted_.empty()) return true;
    if (notSaved_) return false;
    if (SaveLocked(error)) {
      recoveredAfter = failedSaves_;
      failedSaves_ = 0;
    } else {
      logFailure = failedSaves_ == 0;
      ++failedSaves_;
    }
  }
  if (logFailure) Debug::LogError(error);
  if (recoveredAfter > 0) {
    Debug::Log("PlayerPrefs: saved after " + std::to_string(recoveredAfter) + " failed attempts");
  }
  return error.empty();
}

bool PrefsStore::SaveLocked(std::string& error) {
  size_t pending = changed_.size() + deleted_.size() + (wipe_ ? 1 : 0);
  auto fail = [&](const std::string& why) {
    error = "PlayerPrefs: saving " + std::to_string(pending) + " changes to " + path_.string() + " failed: " + why +
            "; they are kept in memory and the next save retries";
    return false;
  };
  if (db_ == nullptr) return fail("no database is open");

  auto sqlFail = [&]() {
    std::string why = sqlite3_errmsg(db_);
    sqlite3_reset(upsert_);
    sqlite3_reset(delete_);
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return fail(why);
  };

  // IMMEDIATE takes the write lock up front, so a busy store fails here
  // rather than halfway through the writes.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlFail();
  if (wipe_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlFail();

  for (const std::string& key : deleted_) {
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(delete_);
    sqlite3_reset(delete_);
    sqlite3_clear_bindings(delete_);
    if (rc != SQLITE_DONE) return sqlFail();
  }

  for (const std::string& key : changed_) {
    const Value& value = values_.at(key);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert_, 2, kTypeInt);
      sqlite3_bind_int64(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(upsert_, 2, kTypeFloat);
      sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(*f));
      if (*f == *f) sqlite3_bind_double(upsert_, 4, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_int(upsert_, 2, kTypeString);
      sqlite3_bind_text(upsert_, 5, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    // Unbound parameters are NULL, so each row gets only its own type's column.
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE) return sqlFail();
  }

  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return sqlFail();
  changed_.clear();
  deleted_.clear();
  wipe_ = false;
  return true;
}

}  // namespace engine
