/*
 * Keeps achievements, scores and player names in a local SQLite file, with most reports and loads
 * refused until sign-in. Initialize has to come before Authenticate, which sets the signed-in flag
 * later from a queued callback; reports and loads run their SQL and answer before they return.
 * They reach the file through store(), which opens it on first use and again when its path
 * changes. When the file cannot be opened the handle stays null, and Statement then makes writes
 * fail and queries give no rows.
 */
#include "engine/platform/GamesService.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/config/Clock.h"
#include "engine/config/DataDir.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

namespace {

// Written into the players and scores rows as the signed-in player's key, so changing it would cut
// existing files off from their scores.
constexpr const char* kLocalUserId = "local_player";

// One prepared statement with bound parameters; finalised when it goes.
class Statement {
 public:
  // A null `db` or a bad statement leaves `stmt_` null. Binding then does nothing, Step answers an
  // error and Run answers false, so callers can chain without checks.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (db_ && sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      Debug::LogError(std::string("GamesService: bad statement: ") + sqlite3_errmsg(db_));
      stmt_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // Parameters count from 1, while the columns read below count from 0. SQLITE_TRANSIENT makes
  // SQLite copy the text, so a temporary string or a view without a terminator may be bound.
  Statement& Bind(int i, std::string_view text) {
    if (stmt_) sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // A plain int would be ambiguous between this overload and the double one, which is why callers
  // write std::int64_t{...}.
  Statement& Bind(int i, std::int64_t v) {
    if (stmt_) sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Statement& Bind(int i, double v) {
    if (stmt_) sqlite3_bind_double(stmt_, i, v);
    return *this;
  }
  // SQLITE_ROW while rows come, SQLITE_DONE at the end, else an error code.
  int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  // False when the step fails; a store that could not be opened has
  // already said why, so it fails without another line.
  bool Run() {
    if (!stmt_) return false;
    int rc = Step();
    // Success means the statement ran, not that a row changed: an UPDATE whose WHERE matches
    // nothing also ends in SQLITE_DONE.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
      Debug::LogError(std::string("GamesService: store write failed: ") + sqlite3_errmsg(db_));
      return false;
    }
    return true;
  }
  // The column readers are for use only after Step has answered SQLITE_ROW. SQL NULL comes back as
  // an empty string, and the text is copied because SQLite's pointer dies with the next step.
  std::string Text(int col) const {
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  double Real(int col) const { return sqlite3_column_double(stmt_, col); }

 private:
  // Borrowed from the Store. A Statement must go before its connection closes, because
  // sqlite3_close refuses while statements are still open.
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Tries the USER variable, then the password database, then a fixed name; an empty name at either
// step moves on to the next.
std::string LoginName() {
  if (const char* user = std::getenv("USER"); user && *user) return user;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  return "Player";
}

void Later(std::function<void()> fn) { MainThreadQueue::Instance().Post(std::move(fn)); }

}  // namespace

// Owns the one database connection. `db` is null after a failed open or set-up, yet the object
// stays in use, so the failure is logged once and not on each call. `path` lets store() notice
// that the data directory has moved.
struct GamesService::Store {
  std::filesystem::path path;
  sqlite3* db = nullptr;

  explicit Store(std::filesystem::path p) : path(std::move(p)) {
    // SQLite usually hands out a handle even when opening fails; it carries the message and still
    // has to be closed. Without a handle the text comes from the result code.
    if (int rc = sqlite3_open(path.string().c_str(), &db); rc != SQLITE_OK) {
      Debug::LogError("GamesService: cannot open " + path.string() + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
      sqlite3_close(db);
      db = nullptr;
      return;
    }
    // Write-ahead logging without a sync per commit: a report is a small
    // write, and losing the last one to a power cut is acceptable here.
    const char* schema =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, name TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, title TEXT NOT NULL,"
        " description TEXT NOT NULL, total_steps INTEGER NOT NULL DEFAULT 0,"
        " current_steps INTEGER NOT NULL DEFAULT 0, percent REAL NOT NULL DEFAULT 0,"
        " unlocked INTEGER NOT NULL DEFAULT 0, reported_ms INTEGER NOT NULL DEFAULT 0,"
        " points INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS scores(leaderboard TEXT NOT NULL, player_id TEXT NOT NULL,"
        " value INTEGER NOT NULL, reported_ms INTEGER NOT NULL, PRIMARY KEY(leaderboard, player_id));";
    // sqlite3_exec allocates this message, so it is released with sqlite3_free.
    char* error = nullptr;
    if (sqlite3_exec(db, schema, nullptr, nullptr, &error) != SQLITE_OK) {
      Debug::LogError(std::string("GamesService: cannot prepare ") + path.string() + ": " + (error ? error : "?"));
      sqlite3_free(error);
      sqlite3_close(db);
      db = nullptr;
      return;
    }
    // Runs after the schema, since the table must exist before its columns can be listed. In a new
    // file the column is already there and nothing is altered.
    AddPointsColumn();
  }
  // The last connection's close writes the log back into the file and
  // removes it, so the achievements and scores live in the file itself.
  ~Store() { sqlite3_close(db); }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // A file written before achievements had points gains the column, each
  // achievement worth 0 until it is defined again.
  void AddPointsColumn() {
    // table_info gives one row per column of the table, with the column's name at index 1.
    bool found = false;
    Statement columns(db, "PRAGMA table_info(achievements)");
    while (columns.Step() == SQLITE_ROW)
      if (columns.Text(1) == "points") found = true;
    if (!found && !Statement(db, "ALTER TABLE achievements ADD COLUMN points INTEGER NOT NULL DEFAULT 0").Run())
      Debug::LogError("GamesService: cannot add the achievements' points to " + path.string());
  }

  // Makes the achievement known (titled by its id) when it is not.
  void EnsureAchievement(std::string_view id) {
    // ?1 serves as both id and title. OR IGNORE leaves an existing row as it is, with its title
    // and progress.
    Statement(db, "INSERT OR IGNORE INTO achievements(id, title, description) VALUES(?1, ?1, '')").Bind(1, id).Run();
  }
};

// Allocated once and never deleted, so queued callbacks that hold `this` and the exit handler can
// still use it late in the run.
GamesService& GamesService::Instance() {
  static GamesService* service = new GamesService();
  return *service;
}

// The path is compared on each call, so a changed data directory switches files at the next use.
// The reference holds only until the store is replaced or closed, so don't keep it beyond the
// current operation.
GamesService::Store& GamesService::store() {
  auto path = DataDir::PathFor(kStoreFile);
  if (!store_ || store_->path != path) {
    // The service itself is never destroyed, so its store is closed when
    // the program exits.
    static std::once_flag closeAtExit;
    // Registered once however often the store is reopened; the handler closes whichever store is
    // current at exit.
    std::call_once(closeAtExit, [] { std::atexit([] { GamesService::Instance().CloseStore(); }); });
    store_ = std::make_shared<Store>(path);
  }
  return *store_;
}

void GamesService::CloseStore() { store_.reset(); }

// Only sets the flag that Authenticate checks; the saved-games option is just logged here.
void GamesService::Initialize(const GamesServiceConfig& config) {
  initialized_ = true;
  Debug::Log(std::string("GamesService: initialised (saved games ") + (config.enableSavedGames ? "on" : "off") + ")");
}

void GamesService::SetDebugLogEnabled(bool enabled) { debugLog_ = enabled; }

void GamesService::Activate() { Debug::Log("GamesService: active as the social platform"); }

// An answer always goes through the queue, even for a refusal or an existing sign-in, so `done`
// does not run inside this call. In "never" mode `done` is dropped.
void GamesService::Authenticate(std::function<void(bool, const std::string&)> done) {
  if (!initialized_) {
    Later([done] { if (done) done(false, "the games service is not initialised"); });
    return;
  }
  if (authenticated_) {
    Later([done] { if (done) done(true, "already signed in"); });
    return;
  }
  std::string mode = Settings::Instance().GetString(kSignInSetting, "ok");
  if (mode == "never") {
    if (debugLog_) Debug::Log("GamesService: sign-in shown; it will not answer");
    return;
  }
  if (mode != "ok" && mode != "fail")
    Debug::LogError("GamesService: setting \"" + std::string(kSignInSetting) + "\" is \"" + mode +
                    "\"; expected ok, fail or never; signing in");
  // An unknown mode such as "maybe" has been logged by now and counts as success; only "fail"
  // refuses.
  const bool success = mode != "fail";
  // The player's choice comes back after the sign-in screen, not within the call.
  Later([this, success, done] {
    // The flag changes here, not in the call itself, so reports made before the queue runs are
    // still refused.
    authenticated_ = success;
    if (success) {
      // Written before `done` runs, so a LoadUsers from the callback can find the player. REPLACE
      // picks up a changed display name at each sign-in, and a failed write does not undo the
      // sign-in.
      Statement(store().db, "INSERT OR REPLACE INTO players(id, name) VALUES(?1, ?2)")
          .Bind(1, kLocalUserId)
          .Bind(2, LocalUserName())
          .Run();
    }
    if (debugLog_) Debug::Log(std::string("GamesService: sign-in ") + (success ? "succeeded" : "was refused"));
    if (done) done(success, success ? "signed in" : "the sign-in was refused");
  });
}

void GamesService::SignOut() {
  authenticated_ = false;
  if (debugLog_) Debug::Log("GamesService: signed out");
}

std::string GamesService::LocalUserId() const { return authenticated_ ? kLocalUserId : ""; }

// Works while signed out too, unlike LocalUserId, which is then empty.
std::string GamesService::LocalUserName() const {
  std::string name = Settings::Instance().GetString(kDisplayNameSetting);
  return name.empty() ? LoginName() : name;
}

// The common gate of the reports and loads. A refusal is logged only with debug logging on; the
// caller still gets false or an empty list.
bool GamesService::RequireSignIn(std::string_view what) const {
  if (authenticated_) return true;
  if (debugLog_) Debug::Log("GamesService: " + std::string(what) + " refused: not signed in");
  return false;
}

// Needs no sign-in. The upsert touches only the descriptive columns, so defining an achievement
// again keeps its progress and its place in the rowid order; INSERT OR REPLACE would lose both.
// Negative steps or points are stored as 0.
void GamesService::DefineAchievement(GamesAchievementDescription d) {
  Statement(store().db,
            "INSERT INTO achievements(id, title, description, total_steps, points) VALUES(?1, ?2, ?3, ?4, ?5)"
            " ON CONFLICT(id) DO UPDATE SET title = ?2, description = ?3, total_steps = ?4, points = ?5")
      .Bind(1, d.id)
      .Bind(2, d.title)
      .Bind(3, d.description)
      .Bind(4, std::int64_t{std::max(0, d.totalSteps)})
      .Bind(5, std::int64_t{std::max(0, d.points)})
      .Run();
}

// Progress only rises here: with 40 stored, a report of 25 keeps 40, and one of 150 stores 100 and
// unlocks. The SQL comparison gives 0 or 1, so MAX keeps an achievement unlocked once it is.
void GamesService::ReportProgress(std::string_view id, double percent, std::function<void(bool)> done) {
  bool ok = false;
  if (RequireSignIn("achievement report")) {
    Store& s = store();
    // Without the row the UPDATE below would match nothing and still count as success.
    s.EnsureAchievement(id);
    ok = Statement(s.db,
                   "UPDATE achievements SET percent = MAX(percent, MIN(?2, 100.0)),"
                   " unlocked = MAX(unlocked, ?2 >= 100.0), reported_ms = ?3 WHERE id = ?1")
             .Bind(1, id)
             .Bind(2, percent)
             .Bind(3, Clock::NowUtcMs())
             .Run();
  }
  if (done) done(ok);
}

// Zero or negative steps answer false and write nothing.
void GamesService::IncrementAchievement(std::string_view id, int steps, std::function<void(bool)> done) {
  bool ok = false;
  if (RequireSignIn("achievement increment") && steps > 0) {
    Store& s = store();
    s.EnsureAchievement(id);
    // Progress follows the steps; an achievement without a step count
    // unlocks on its first step.
    ok = Statement(s.db,
                   "UPDATE achievements SET current_steps = CASE WHEN total_steps > 0"
                   " THEN MIN(current_steps + ?2, total_steps) ELSE current_steps + ?2 END,"
                   " reported_ms = ?3 WHERE id = ?1")
             .Bind(1, id)
             .Bind(2, std::int64_t{steps})
             .Bind(3, Clock::NowUtcMs())
             .Run() &&
         Statement(s.db,
                   "UPDATE achievements SET percent = CASE WHEN total_steps > 0"
                   " THEN MAX(percent, 100.0 * current_steps / total_steps) ELSE 100.0 END,"
                   " unlocked = CASE WHEN total_steps > 0 THEN current_steps >= total_steps ELSE 1 END"
                   " WHERE id = ?1")
             .Bind(1, id)
             .Run();
  }
  if (done) done(ok);
}

void GamesService::LoadAchievementDescriptions(
    std::function<void(const std::vector<GamesAchievementDescription>&)> done) {
  // Signed out, the answer is an empty list, the same as when nothing is defined.
  std::vector<GamesAchievementDescription> list;
  if (RequireSignIn("achievement descriptions")) {
    // The column order matches the field order of GamesAchievementDescription, which is filled by
    // position, so change both together. Sorting by rowid lists achievements in the order they
    // were first added.
    Statement q(store().db, "SELECT id, title, description, total_steps, points FROM achievements ORDER BY rowid");
    while (q.Step() == SQLITE_ROW)
      list.push_back({q.Text(0), q.Text(1), q.Text(2), static_cast<int>(q.Int(3)), static_cast<int>(q.Int(4))});
  }
  if (done) done(list);
}

void GamesService::LoadAchievements(std::function<void(const std::vector<GamesAchievement>&)> done) {
  std::vector<GamesAchievement> list;
  if (RequireSignIn("achievements")) {
    // Filled by position as well, here into GamesAchievement. Achievements without any progress
    // are listed too.
    Statement q(store().db,
                "SELECT id, percent, unlocked, current_steps, reported_ms FROM achievements ORDER BY rowid");
    while (q.Step() == SQLITE_ROW)
      list.push_back({q.Text(0), q.Real(1), q.Int(2) != 0, static_cast<int>(q.Int(3)), q.Int(4)});
  }
  if (done) done(list);
}

void GamesService::ShowAchievementsUI() {
  Debug::Log("GamesService: achievements screen shown");
  if (achievementsScreen_) achievementsScreen_();
}

// Replaces both screens at once; an empty function leaves that screen with its log line only.
void GamesService::SetBuiltInScreens(std::function<void()> achievements, std::function<void()> leaderboard) {
  achievementsScreen_ = std::move(achievements);
  leaderboardScreen_ = std::move(leaderboard);
}

void GamesService::ReportScore(std::int64_t value, std::string_view leaderboardId, std::function<void(bool)> done) {
  bool ok = false;
  if (RequireSignIn("score report")) {
    // A lower or equal score changes neither value nor date, yet answers true: with 500 stored, a
    // report of 400 leaves the row alone. Keeping the date matters because the earlier one wins a
    // tie.
    ok = Statement(store().db,
                   "INSERT INTO scores(leaderboard, player_id, value, reported_ms) VALUES(?1, ?2, ?3, ?4)"
                   " ON CONFLICT(leaderboard, player_id) DO UPDATE SET value = ?3, reported_ms = ?4"
                   " WHERE ?3 > value")
             .Bind(1, leaderboardId)
             .Bind(2, kLocalUserId)
             .Bind(3, value)
             .Bind(4, Clock::NowUtcMs())
             .Run();
  }
  if (done) done(ok);
}

// The collection and time span are ignored, so any choice gives the all-time board. The whole
// board is read first, because ranks and the player's position depend on all of its rows; the page
// is cut out afterwards.
void GamesService::LoadScores(std::string_view leaderboardId, LeaderboardStart start, int rowCount,
                              LeaderboardCollection, LeaderboardTimeSpan,
                              std::function<void(const std::vector<GamesScore>&)> done) {
  std::vector<GamesScore> all;
  if (RequireSignIn("leaderboard scores") && rowCount > 0) {
    // Ties go to whoever reached the score first.
    Statement q(store().db,
                "SELECT player_id, value, reported_ms FROM scores WHERE leaderboard = ?1"
                " ORDER BY value DESC, reported_ms ASC, player_id ASC");
    q.Bind(1, leaderboardId);
    while (q.Step() == SQLITE_ROW) {
      GamesScore s;
      s.leaderboardId = std::string(leaderboardId);
      s.userId = q.Text(0);
      s.value = q.Int(1);
      s.dateMs = q.Int(2);
      // Taken before the push, so the first row gets rank 1. Tied scores still get different
      // ranks.
      s.rank = static_cast<int>(all.size()) + 1;
      all.push_back(std::move(s));
    }
  }
  // The clamp to 0 comes before the cast, since a negative row count would turn into a huge
  // size_t.
  size_t count = std::min(all.size(), static_cast<size_t>(std::max(rowCount, 0)));
  size_t first = 0;
  if (start == LeaderboardStart::PlayerCentered) {
    auto me = std::find_if(all.begin(), all.end(), [](const GamesScore& s) { return s.userId == kLocalUserId; });
    if (me != all.end()) {
      size_t at = static_cast<size_t>(me - all.begin());
      // Puts the player mid-page where possible. With 10 scores and 5 rows, a player at index 6
      // gives 6 - 2 = 4, so indexes 4 to 8 are shown. The comparison keeps the unsigned
      // subtraction from wrapping near the top.
      first = at > count / 2 ? at - count / 2 : 0;
      // Keeps the last page full: index 9 of those 10 would start at 7 and is pulled back to 5.
      // `count` is at most the list size, so this cannot wrap either.
      first = std::min(first, all.size() - count);
    }
  }
  std::vector<GamesScore> page(all.begin() + static_cast<std::ptrdiff_t>(first),
                               all.begin() + static_cast<std::ptrdiff_t>(first + count));
  if (done) done(page);
}

// Needs no sign-in. Unknown ids are skipped, so the answer can be shorter than the request and
// must be matched by id, not by position; a repeated id gives a repeated profile.
void GamesService::LoadUsers(const std::vector<std::string>& userIds,
                             std::function<void(const std::vector<GamesUserProfile>&)> done) {
  std::vector<GamesUserProfile> list;
  Store& s = store();
  for (const auto& id : userIds) {
    Statement one(s.db, "SELECT name FROM players WHERE id = ?1");
    one.Bind(1, id);
    if (one.Step() == SQLITE_ROW) list.push_back({id, one.Text(0), nullptr});
  }
  if (done) done(list);
}

void GamesService::ShowLeaderboardUI() {
  Debug::Log("GamesService: leaderboard screen shown");
  if (leaderboardScreen_) leaderboardScreen_();
}

void GamesService::AddScoreForTests(std::string_view leaderboardId, std::string_view userId, std::string_view userName,
                                    std::int64_t value) {
  Store& s = store();
  Statement(s.db, "INSERT OR REPLACE INTO players(id, name) VALUES(?1, ?2)").Bind(1, userId).Bind(2, userName).Run();
  // Overwrites even a better score, unlike ReportScore. The time of 0 places this player ahead of
  // later-dated scores of the same value.
  Statement(s.db, "INSERT OR REPLACE INTO scores(leaderboard, player_id, value, reported_ms) VALUES(?1, ?2, ?3, 0)")
      .Bind(1, leaderboardId)
      .Bind(2, userId)
      .Bind(3, value)
      .Run();
}

void GamesService::ResetForTests() {
  initialized_ = false;
  authenticated_ = false;
  debugLog_ = false;
  // Closes the file but deletes nothing, so its rows are back if the same data directory is opened
  // again.
  store_.reset();
  achievementsScreen_ = nullptr;
  leaderboardScreen_ = nullptr;
}

}  // namespace engine
