#pragma once
// A small wrapper over one SQLite connection: statements prepared once and
// kept, values only ever bound (never spliced into SQL text), and failures
// thrown as StoreFailure so that a request's transaction rolls back whole.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace challengeserver {

class StoreFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Database;

// One use of a prepared statement; reset and cleared when it goes.
class Query {
 public:
  Query(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  // Binds the next "?" in order.
  Query& Bind(std::string_view text);
  Query& Bind(int64_t number);
  Query& Bind(int number) { return Bind(static_cast<int64_t>(number)); }
  Query& Bind(bool flag) { return Bind(static_cast<int64_t>(flag ? 1 : 0)); }
  // NULL when absent.
  Query& BindOptional(const std::optional<std::string>& text);

  // Steps once: true while a row is there to read.
  bool Next();
  // Steps to the end; for statements that write.
  void Run();

  std::string Text(int column) const;
  int64_t Int(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_;
  int nextIndex_ = 1;
};

class Database {
 public:
  // Opens (creating) the file in WAL mode with full syncs, so that a commit
  // is on disk before the reply that follows it goes out.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // `sql` must be a constant text: it is the key of the statement cache.
  Query Prepare(const char* sql);
  void Exec(const char* sql);

  // BEGIN IMMEDIATE on creation; rolled back unless Commit() returned.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

   private:
    Database& db_;
    bool done_ = false;
  };

 private:
  [[noreturn]] void Fail(std::string_view what) const;

  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace challengeserver
