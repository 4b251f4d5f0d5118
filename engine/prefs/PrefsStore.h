#pragma once
// Player preferences: int, float and string values by key, kept in one
// SQLite file. Every read is served from memory (loaded at open); writes are
// held in memory and committed together, in one transaction, by Save(). A
// process killed at any moment leaves each key with its old or its new value.
//
// A key holds one value of one type: reading it as another type answers the
// caller's default, writing it with another type replaces it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The kind of value a key holds; None when the key is absent.
enum class PrefType { None, Int, Float, String };

class PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.db";

  PrefsStore() = default;
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Opens (or creates) the database file at `file` and loads every value.
  // A damaged file (SQLite finds it corrupt or not a database, or its table
  // is of another layout) is moved aside to "<file>.damaged-<unix time>" and
  // a fresh store is started. A file this user may not write or open (its
  // mode, its owner, a read-only folder) is never moved: its values are read
  // without writing when they can be, one line says that nothing will be
  // saved and why, and every Save() with changes answers false without
  // another line. Answers false when no database is open for writing; the
  // store then works from memory. Unsaved changes of a previously open file
  // are dropped.
  bool Open(const std::filesystem::path& file);
  // Drops unsaved changes and closes the file.
  void Close();
  bool IsOpen() const;
  // True once Open() was called, whether or not it succeeded.
  bool WasOpened() const;

  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;
  PrefType TypeOf(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every pending change in one transaction. On failure the error is
  // logged, the changes stay pending and false is answered; the next Save
  // tries again.
  bool Save();
  // Save() when something changed since the last successful one.
  bool SaveIfDirty();
  bool IsDirty() const;
  // The file may not be written this run and Open() has said so: a failed
  // Save() needs no further word from its caller.
  bool SavesRefused() const;

 private:
  using Value = std::variant<int, float, std::string>;
  // Transparent hashing lets a const char* or string_view key be looked up
  // without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  enum class OpenResult { Ok, Damaged, NotWritable, Unavailable };
  OpenResult OpenDatabase(std::string& problem);
  // Adds every row of `db` to values_; an SQLite error code, SQLITE_OK at
  // the end.
  int LoadValues(sqlite3* db, int& skipped);
  // Loads the values of a file opened without writing; false (none kept)
  // when it cannot be read at all.
  bool ReadWithoutWriting();
  void CloseDatabase();
  bool SaveLocked(std::string& error);
  void MarkChanged(std::string_view key);
  template <typename T>
  void SetValue(std::string_view key, T value);

  mutable std::mutex mutex_;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  bool opened_ = false;

  ValueMap values_;
  // Pending since the last successful Save: keys written (present in values_)
  // and keys deleted (absent). A key is in at most one of the two. After a
  // pending wipe, deleted_ stays empty: the wipe removes every stored key.
  KeySet changed_;
  KeySet deleted_;
  bool wipe_ = false;
  // Failed saves in a row; only the first of a run is logged so a frame
  // loop saving every frame does not flood the log.
  int failedSaves_ = 0;
  // The file may not be written this run; Open() has said so.
  bool notSaved_ = false;
};

}  // namespace engine
