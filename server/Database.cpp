/*
 * Wraps one SQLite connection. Prepare looks up or compiles a statement and lends it to a Query,
 * which binds values, steps through rows and resets the statement when it goes out of scope.
 * Errors from binding, preparing and stepping surface as StoreFailure, which unwinds through
 * Transaction and so rolls the work back.
 */
#include "server/Database.h"

#include "engine/core/Log.h"

namespace challengeserver {

// The statement belongs to the cache, so it is not finalized here. Reset ends its run and makes it
// bindable again; it does not clear the old values, hence the second call.
Query::~Query() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before the query
// runs.
Query& Query::Bind(std::string_view text) {
  if (sqlite3_bind_text(statement_, nextIndex_++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK)
    throw StoreFailure(std::string("binding a value failed: ") + sqlite3_errmsg(db_));
  return *this;
}

Query& Query::Bind(int64_t number) {
  if (sqlite3_bind_int64(statement_, nextIndex_++, number) != SQLITE_OK)
    throw StoreFailure(std::string("binding a value failed: ") + sqlite3_errmsg(db_));
  return *this;
}

Query& Query::BindOptional(const std::optional<std::string>& text) {
  if (text) return Bind(std::string_view(*text));
  if (sqlite3_bind_null(statement_, nextIndex_++) != SQLITE_OK)
    throw StoreFailure(std::string("binding a value failed: ") + sqlite3_errmsg(db_));
  return *this;
}

bool Query::Next() {
  int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw StoreFailure(std::string("a statement failed: ") + sqlite3_errmsg(db_));
}

void Query::Run() {
  while (Next()) {
  }
}

std::string Query::Text(int column) const {
  // Fetched before the byte count, so that the count is that of the UTF-8 text. Using the count
  // keeps text with embedded zero bytes whole.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t Query::Int(int column) const { return sqlite3_column_int64(statement_, column); }

// Ask before reading the column: SQLite leaves the type undefined after a converting read.
bool Query::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Database::Database(const std::filesystem::path& file) {
  int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open may still yield a handle, which holds the message and must be closed.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreFailure("cannot open " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(db_, 5000);
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=FULL");
}

Database::~Database() {
  // sqlite3_close refuses while statements remain.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  if (sqlite3_close(db_) != SQLITE_OK)
    engine::Debug::LogError(std::string("closing the database failed: ") + sqlite3_errmsg(db_));
}

// Queries with the same `sql` pointer share one statement, so only one may be live at a time.
Query Database::Prepare(const char* sql) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
      Fail("preparing a statement");
    it = statements_.emplace(sql, statement).first;
  }
  return Query(db_, it->second);
}

void Database::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw StoreFailure(std::string("a statement failed: ") + text);
  }
}

void Database::Fail(std::string_view what) const {
  throw StoreFailure(std::string(what) + " failed: " + sqlite3_errmsg(db_));
}

// IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
// midway.
Database::Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
  // Calls SQLite directly because Exec throws, and this may run while an exception unwinds.
  if (!done_) sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
  db_.Exec("COMMIT");
  done_ = true;
}

}  // namespace challengeserver
