/*
 * Turns the service's operations into SQL on one SQLite connection and copies the rows that come
 * back into plain records. The lookups return values that outlive their statement, with an empty
 * optional, an empty list or a zero for no match. Operations that need several statements do not
 * open a transaction themselves, so callers put them inside Write to have them take effect
 * together or not at all. The tables refer to each other only by ids, without foreign keys, so
 * this code alone keeps them consistent.
 */
#include "server/ChallengeStore.h"

#include "server/Signing.h"

namespace challengeserver {
namespace {

// Runs on every opening. IF NOT EXISTS leaves a table that is already there as it is, so a column
// added here does not reach an existing database file. The seq columns record insertion order,
// which the lists sort by: two rows made in the same millisecond still have a definite order.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(
  id TEXT PRIMARY KEY,
  nickname TEXT NOT NULL DEFAULT '',
  device_id TEXT NOT NULL DEFAULT '',
  custom_data TEXT NOT NULL DEFAULT '',
  created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS platform_ids(
  player_id TEXT NOT NULL,
  platform TEXT NOT NULL,
  value TEXT NOT NULL,
  position INTEGER NOT NULL,
  PRIMARY KEY(player_id, platform));
-- A social id signs its holder in, so no two players may share one.
CREATE UNIQUE INDEX IF NOT EXISTS social_ids ON platform_ids(platform, value) WHERE platform IN ('facebook', 'gplus');
CREATE TABLE IF NOT EXISTS sessions(
  token_digest TEXT PRIMARY KEY,
  player_id TEXT NOT NULL,
  created_ms INTEGER NOT NULL,
  expires_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_of_player ON sessions(player_id);
CREATE TABLE IF NOT EXISTS friendships(
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL,
  friend_id TEXT NOT NULL,
  created_ms INTEGER NOT NULL,
  UNIQUE(player_id, friend_id));
CREATE INDEX IF NOT EXISTS friends_of_player ON friendships(friend_id);
CREATE TABLE IF NOT EXISTS matches(
  id TEXT PRIMARY KEY,
  creator_id TEXT NOT NULL,
  raw_data TEXT NOT NULL,
  filter INTEGER NOT NULL DEFAULT 0,
  created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS matches_of_creator ON matches(creator_id);
CREATE TABLE IF NOT EXISTS challenges(
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  id TEXT NOT NULL UNIQUE,
  sender_id TEXT NOT NULL,
  receiver_id TEXT NOT NULL,
  status INTEGER NOT NULL,
  result TEXT NOT NULL DEFAULT '',
  custom_data TEXT NOT NULL DEFAULT '',
  created_ms INTEGER NOT NULL,
  match1_id TEXT,
  match2_id TEXT,
  p1_acknowledged INTEGER NOT NULL DEFAULT 0,
  p2_acknowledged INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS challenges_of_sender ON challenges(sender_id, status, seq);
CREATE INDEX IF NOT EXISTS challenges_of_receiver ON challenges(receiver_id, status, seq);
CREATE INDEX IF NOT EXISTS challenges_of_match1 ON challenges(match1_id);
CREATE INDEX IF NOT EXISTS challenges_of_match2 ON challenges(match2_id);
-- One row per pair, player_a < player_b.
CREATE TABLE IF NOT EXISTS stats(
  player_a TEXT NOT NULL,
  player_b TEXT NOT NULL,
  a_wins INTEGER NOT NULL DEFAULT 0,
  b_wins INTEGER NOT NULL DEFAULT 0,
  draws INTEGER NOT NULL DEFAULT 0,
  updated_ms INTEGER NOT NULL,
  PRIMARY KEY(player_a, player_b));
CREATE INDEX IF NOT EXISTS stats_of_b ON stats(player_b);
CREATE TABLE IF NOT EXISTS notifications(
  player_id TEXT PRIMARY KEY,
  count INTEGER NOT NULL);
)sql";

// Ids are 128 random bits, so nobody reaches a player's records by guessing.
std::string NewId() { return RandomHex(16); }

// ChallengeRow reads these columns by position: 0 to 8 are the challenge, 9 to 12 the first match,
// 13 to 16 the second. A column added or moved here has to be followed there. The left joins keep
// a challenge that has no match yet, with NULL in that match's four columns. The text ends in a
// space so that a WHERE clause can be appended.
constexpr const char* kChallengeColumns =
    "SELECT c.id, c.created_ms, c.status, c.result, c.custom_data, c.sender_id, c.receiver_id, "
    "c.p1_acknowledged, c.p2_acknowledged, "
    "m1.id, m1.creator_id, m1.filter, m1.created_ms, m2.id, m2.creator_id, m2.filter, m2.created_ms "
    "FROM challenges c LEFT JOIN matches m1 ON m1.id = c.match1_id LEFT JOIN matches m2 ON m2.id = c.match2_id ";

// Reads four columns starting at `column`: id, creator, filter, creation time. A NULL id means
// that the left join found no match. rawData stays empty because the select does not fetch it.
std::optional<MatchRecord> MatchAt(const Query& q, int column) {
  if (q.IsNull(column)) return std::nullopt;
  MatchRecord match;
  match.id = q.Text(column);
  match.creatorId = q.Text(column + 1);
  match.filter = q.Int(column + 2);
  match.createdMs = q.Int(column + 3);
  return match;
}

// `q` must stand on a row of a select built from kChallengeColumns, that is, after Next() has
// returned true.
ChallengeRecord ChallengeRow(const Query& q) {
  ChallengeRecord c;
  c.id = q.Text(0);
  c.createdMs = q.Int(1);
  c.status = static_cast<int>(q.Int(2));
  c.result = q.Text(3);
  c.customData = q.Text(4);
  c.senderId = q.Text(5);
  c.receiverId = q.Text(6);
  c.player1Acknowledged = q.Int(7) != 0;
  c.player2Acknowledged = q.Int(8) != 0;
  c.match1 = MatchAt(q, 9);
  c.match2 = MatchAt(q, 13);
  return c;
}

// Takes the query by reference because a Query cannot be copied; the rows not yet stepped through
// are consumed.
std::vector<std::string> Column0(Query& q) {
  std::vector<std::string> out;
  while (q.Next()) out.push_back(q.Text(0));
  return out;
}

}  // namespace

// Opening the file and creating the tables can both throw, so a constructed store has its whole
// schema in place.
ChallengeStore::ChallengeStore(const std::filesystem::path& file) : db_(file) { db_.Exec(kSchema); }

// If `work` or the commit throws, the transaction's destructor rolls back and the exception goes
// on to the caller. SQLite does not nest BEGIN, so `work` must not call Write again.
void ChallengeStore::Write(const std::function<void()>& work) {
  Database::Transaction transaction(db_);
  work();
  transaction.Commit();
}

// Players.

std::optional<PlayerRecord> ChallengeStore::FindPlayer(std::string_view id) {
  Query q = db_.Prepare("SELECT nickname, device_id, custom_data FROM players WHERE id = ?");
  q.Bind(id);
  if (!q.Next()) return std::nullopt;
  PlayerRecord player{std::string(id), q.Text(0), q.Text(1), q.Text(2), {}};
  // `q` is still open here. That works because the second select has a different SQL text and so a
  // cached statement of its own.
  player.platformIds = ReadPlatformIds(id);
  return player;
}

bool ChallengeStore::PlayerExists(std::string_view id) {
  Query q = db_.Prepare("SELECT 1 FROM players WHERE id = ?");
  q.Bind(id);
  return q.Next();
}

// An unknown player and a player without platform ids both give an empty list.
PlatformIds ChallengeStore::ReadPlatformIds(std::string_view id) {
  Query q = db_.Prepare("SELECT platform, value FROM platform_ids WHERE player_id = ? ORDER BY position");
  q.Bind(id);
  PlatformIds ids;
  while (q.Next()) ids.emplace_back(q.Text(0), q.Text(1));
  return ids;
}

// The social_ids index allows at most one holder per value for the platforms it names. For other
// platforms several players may have the same value, and the row that comes first is answered.
std::optional<std::string> ChallengeStore::FindPlayerBySocialId(std::string_view platform, std::string_view value) {
  Query q = db_.Prepare("SELECT player_id FROM platform_ids WHERE platform = ? AND value = ?");
  q.Bind(platform).Bind(value);
  if (!q.Next()) return std::nullopt;
  return q.Text(0);
}

// Ignores fields.id and answers the new id. A social id that another player already holds makes
// SetPlatformIds throw after the player row is inserted, so only a surrounding Write takes that
// row back.
std::string ChallengeStore::AddPlayer(const PlayerRecord& fields, int64_t nowMs) {
  std::string id = NewId();
  Query q = db_.Prepare("INSERT INTO players(id, nickname, device_id, custom_data, created_ms) VALUES(?, ?, ?, ?, ?)");
  q.Bind(id).Bind(fields.nickname).Bind(fields.deviceId).Bind(fields.customData).Bind(nowMs).Run();
  SetPlatformIds(id, fields.platformIds);
  return id;
}

// An unknown id changes no row and raises no error; the same goes for the two setters below.
void ChallengeStore::SetNickname(std::string_view id, std::string_view nickname) {
  db_.Prepare("UPDATE players SET nickname = ? WHERE id = ?").Bind(nickname).Bind(id).Run();
}

void ChallengeStore::SetDeviceId(std::string_view id, std::string_view deviceId) {
  db_.Prepare("UPDATE players SET device_id = ? WHERE id = ?").Bind(deviceId).Bind(id).Run();
}

void ChallengeStore::SetCustomData(std::string_view id, std::string_view customData) {
  db_.Prepare("UPDATE players SET custom_data = ? WHERE id = ?").Bind(customData).Bind(id).Run();
}

// Replaces the whole list, so an empty `ids` leaves the player with none. The old rows go first,
// since the key (player_id, platform) would otherwise reject a platform the player already has. A
// platform listed twice in `ids` breaks the same key and throws.
void ChallengeStore::SetPlatformIds(std::string_view id, const PlatformIds& ids) {
  db_.Prepare("DELETE FROM platform_ids WHERE player_id = ?").Bind(id).Run();
  // Numbered from 0 in list order, which is the order ReadPlatformIds gives back.
  int64_t position = 0;
  for (const auto& [platform, value] : ids) {
    db_.Prepare("INSERT INTO platform_ids(player_id, platform, value, position) VALUES(?, ?, ?, ?)")
        .Bind(id)
        .Bind(platform)
        .Bind(value)
        .Bind(position++)
        .Run();
  }
}

void ChallengeStore::RemovePlayer(std::string_view id) {
  // Matches go first: the subqueries find them through the challenges, which the next statement
  // deletes. This also removes matches the other player made for a shared challenge. ?1 stands in
  // several places but is bound once.
  db_.Prepare(
         "DELETE FROM matches WHERE creator_id = ?1 "
         "OR id IN (SELECT match1_id FROM challenges WHERE sender_id = ?1 OR receiver_id = ?1) "
         "OR id IN (SELECT match2_id FROM challenges WHERE sender_id = ?1 OR receiver_id = ?1)")
      .Bind(id)
      .Run();
  db_.Prepare("DELETE FROM challenges WHERE sender_id = ?1 OR receiver_id = ?1").Bind(id).Run();
  db_.Prepare("DELETE FROM friendships WHERE player_id = ?1 OR friend_id = ?1").Bind(id).Run();
  db_.Prepare("DELETE FROM sessions WHERE player_id = ?").Bind(id).Run();
  db_.Prepare("DELETE FROM stats WHERE player_a = ?1 OR player_b = ?1").Bind(id).Run();
  db_.Prepare("DELETE FROM notifications WHERE player_id = ?").Bind(id).Run();
  db_.Prepare("DELETE FROM platform_ids WHERE player_id = ?").Bind(id).Run();
  db_.Prepare("DELETE FROM players WHERE id = ?").Bind(id).Run();
}

// Friends.

void ChallengeStore::AddFriendship(std::string_view a, std::string_view b, int64_t nowMs) {
  // Each direction is a row of its own, so counting or listing friends needs to look at player_id
  // only. OR IGNORE keeps a row that exists, with its first time and its place in the order, so
  // adding a friendship twice changes nothing.
  const char* sql = "INSERT OR IGNORE INTO friendships(player_id, friend_id, created_ms) VALUES(?, ?, ?)";
  db_.Prepare(sql).Bind(a).Bind(b).Bind(nowMs).Run();
  db_.Prepare(sql).Bind(b).Bind(a).Bind(nowMs).Run();
}

int64_t ChallengeStore::FriendCount(std::string_view id) {
  Query q = db_.Prepare("SELECT COUNT(*) FROM friendships WHERE player_id = ?");
  q.Bind(id);
  return q.Next() ? q.Int(0) : 0;
}

// Most recently added first. `count` is bound before `from` because LIMIT comes before OFFSET in
// the text: from 20 with count 10 skips the 20 newest and gives the next 10.
std::vector<std::string> ChallengeStore::FriendIds(std::string_view id, int64_t from, int64_t count) {
  Query q = db_.Prepare("SELECT friend_id FROM friendships WHERE player_id = ? ORDER BY seq DESC LIMIT ? OFFSET ?");
  q.Bind(id).Bind(count).Bind(from);
  return Column0(q);
}

// NOT IN would match nothing if the subquery gave a NULL; friend_id is NOT NULL, so that cannot
// happen. All remaining players are put in random order before the limit applies, so the cost
// grows with the number of players.
std::vector<std::string> ChallengeStore::RandomStrangers(std::string_view id, int64_t count) {
  Query q = db_.Prepare(
      "SELECT id FROM players WHERE id <> ?1 "
      "AND id NOT IN (SELECT friend_id FROM friendships WHERE player_id = ?1) ORDER BY random() LIMIT ?2");
  q.Bind(id).Bind(count);
  return Column0(q);
}

// Sessions.

void ChallengeStore::AddSession(std::string_view tokenDigest, std::string_view playerId, int64_t createdMs,
                                int64_t expiresMs) {
  db_.Prepare("INSERT INTO sessions(token_digest, player_id, created_ms, expires_ms) VALUES(?, ?, ?, ?)")
      .Bind(tokenDigest)
      .Bind(playerId)
      .Bind(createdMs)
      .Bind(expiresMs)
      .Run();
}

// Does not look at the clock: a session past its time is still found until it is dropped, so the
// caller has to compare expiresMs.
std::optional<SessionRecord> ChallengeStore::FindSession(std::string_view tokenDigest) {
  Query q = db_.Prepare("SELECT player_id, expires_ms FROM sessions WHERE token_digest = ?");
  q.Bind(tokenDigest);
  if (!q.Next()) return std::nullopt;
  return SessionRecord{q.Text(0), q.Int(1)};
}

// The comparison is strict: a session with expires_ms 1000 stays when nowMs is 1000 and goes when
// it is 1001.
void ChallengeStore::DropSessionsExpiredBy(int64_t nowMs) {
  db_.Prepare("DELETE FROM sessions WHERE expires_ms < ?").Bind(nowMs).Run();
}

// Matches and challenges.

std::string ChallengeStore::AddMatch(std::string_view creatorId, std::string_view rawData, int64_t nowMs) {
  std::string id = NewId();
  db_.Prepare("INSERT INTO matches(id, creator_id, raw_data, filter, created_ms) VALUES(?, ?, ?, 0, ?)")
      .Bind(id)
      .Bind(creatorId)
      .Bind(rawData)
      .Bind(nowMs)
      .Run();
  return id;
}

// The only lookup that reads raw_data, which keeps the challenge lists from loading it.
std::optional<MatchRecord> ChallengeStore::FindMatch(std::string_view id) {
  Query q = db_.Prepare("SELECT creator_id, raw_data, filter, created_ms FROM matches WHERE id = ?");
  q.Bind(id);
  if (!q.Next()) return std::nullopt;
  return MatchRecord{std::string(id), q.Text(0), q.Text(1), q.Int(2), q.Int(3)};
}

// The first select covers the maker, the second both sides of a challenge holding the match in
// either place. One row from either is enough, hence LIMIT 1 on the whole union. The match is ?1
// and the player ?2, the reverse of the argument order.
bool ChallengeStore::MayReadMatch(std::string_view playerId, std::string_view matchId) {
  Query q = db_.Prepare(
      "SELECT 1 FROM matches WHERE id = ?1 AND creator_id = ?2 "
      "UNION ALL SELECT 1 FROM challenges WHERE (match1_id = ?1 OR match2_id = ?1) "
      "AND (sender_id = ?2 OR receiver_id = ?2) LIMIT 1");
  q.Bind(matchId).Bind(playerId);
  return q.Next();
}

// Takes sender, receiver, status, custom data and the id of match1 from `fields`; the id and time
// are new. The result starts empty, the second match NULL and both acknowledgements 0 through the
// column defaults.
std::string ChallengeStore::AddChallenge(const ChallengeRecord& fields, int64_t nowMs) {
  std::string id = NewId();
  db_.Prepare(
         "INSERT INTO challenges(id, sender_id, receiver_id, status, custom_data, created_ms, match1_id) "
         "VALUES(?, ?, ?, ?, ?, ?, ?)")
      .Bind(id)
      .Bind(fields.senderId)
      .Bind(fields.receiverId)
      .Bind(fields.status)
      .Bind(fields.customData)
      .Bind(nowMs)
      .BindOptional(fields.match1 ? std::optional(fields.match1->id) : std::nullopt)
      .Run();
  return id;
}

std::optional<ChallengeRecord> ChallengeStore::FindChallenge(std::string_view id) {
  // Static because the statement cache is keyed by the address of the text: a string built anew
  // for each call would not keep one address.
  static const std::string sql = std::string(kChallengeColumns) + "WHERE c.id = ?";
  Query q = db_.Prepare(sql.c_str());
  q.Bind(id);
  if (!q.Next()) return std::nullopt;
  return ChallengeRow(q);
}

// Gives the challenges the player sent and those it received in one list; compare senderId to tell
// them apart.
std::vector<ChallengeRecord> ChallengeStore::ListChallenges(std::string_view playerId, int status, int64_t from,
                                                            int64_t count) {
  static const std::string sql = std::string(kChallengeColumns) +
                                 "WHERE (c.sender_id = ?1 OR c.receiver_id = ?1) AND c.status = ?2 "
                                 "ORDER BY c.seq DESC LIMIT ?3 OFFSET ?4";
  Query q = db_.Prepare(sql.c_str());
  q.Bind(playerId).Bind(status).Bind(count).Bind(from);
  std::vector<ChallengeRecord> out;
  while (q.Next()) out.push_back(ChallengeRow(q));
  return out;
}

// Overwrites all four columns, so `ended` should come from a full record: a missing match2 writes
// NULL and an empty customData clears the stored text. The players, match1 and the
// acknowledgements stay as they were.
void ChallengeStore::EndChallenge(const ChallengeRecord& ended) {
  db_.Prepare("UPDATE challenges SET status = ?, result = ?, custom_data = ?, match2_id = ? WHERE id = ?")
      .Bind(ended.status)
      .Bind(ended.result)
      .Bind(ended.customData)
      .BindOptional(ended.match2 ? std::optional(ended.match2->id) : std::nullopt)
      .Bind(ended.id)
      .Run();
}

void ChallengeStore::AcknowledgeResult(std::string_view challengeId, bool ofPlayer1) {
  // A column name cannot be bound as a value, so each side has its own constant text and its own
  // cached statement.
  const char* sql = ofPlayer1 ? "UPDATE challenges SET p1_acknowledged = 1 WHERE id = ?"
                              : "UPDATE challenges SET p2_acknowledged = 1 WHERE id = ?";
  db_.Prepare(sql).Bind(challengeId).Run();
}

// Statistics.

PairStats ChallengeStore::Stats(std::string_view player1, std::string_view player2) {
  // A pair has a single row, with the smaller id as player_a, so the ids are put in that order for
  // the lookup and the counts swapped back after it. For player1 "b" and player2 "a" the row is
  // (a, b), and player1Wins comes from b_wins.
  bool player1First = player1 < player2;
  Query q = db_.Prepare("SELECT a_wins, b_wins, draws FROM stats WHERE player_a = ? AND player_b = ?");
  q.Bind(player1First ? player1 : player2).Bind(player1First ? player2 : player1);
  // The counts start at zero, which is the answer for a pair that has no row yet.
  PairStats stats{std::string(player1), std::string(player2)};
  if (q.Next()) {
    stats.player1Wins = q.Int(player1First ? 0 : 1);
    stats.player2Wins = q.Int(player1First ? 1 : 0);
    stats.draws = q.Int(2);
  }
  return stats;
}

// Adds one game to the pair's row, creating the row with the first result. A win by the smaller id
// or a defeat of the larger one counts for a_wins. With player "b" and opponent "a", playerFirst
// is false: a Win gives bWins = 1, a Defeat gives aWins = 1.
void ChallengeStore::LogResult(std::string_view player, std::string_view opponent, MatchResult result, int64_t nowMs) {
  bool playerFirst = player < opponent;
  int64_t aWins = 0, bWins = 0, draws = 0;
  if (result == MatchResult::Draw) {
    draws = 1;
  } else if ((result == MatchResult::Win) == playerFirst) {
    aWins = 1;
  } else {
    bWins = 1;
  }
  // In the update part, a_wins, b_wins and draws mean the stored values, so the bound ones are
  // added to them. One call per game: logging the same game from both sides would count it twice.
  db_.Prepare(
         "INSERT INTO stats(player_a, player_b, a_wins, b_wins, draws, updated_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6) "
         "ON CONFLICT(player_a, player_b) DO UPDATE SET a_wins = a_wins + ?3, b_wins = b_wins + ?4, "
         "draws = draws + ?5, updated_ms = ?6")
      .Bind(playerFirst ? player : opponent)
      .Bind(playerFirst ? opponent : player)
      .Bind(aWins)
      .Bind(bWins)
      .Bind(draws)
      .Bind(nowMs)
      .Run();
}

// Ties in updated_ms are settled by the two ids, so the order is definite and consecutive pages
// fit together while the rows do not change.
std::vector<PairStats> ChallengeStore::StatList(std::string_view player, int64_t from, int64_t count) {
  Query q = db_.Prepare(
      "SELECT player_a, player_b, a_wins, b_wins, draws FROM stats WHERE player_a = ?1 OR player_b = ?1 "
      "ORDER BY updated_ms DESC, player_a, player_b LIMIT ?2 OFFSET ?3");
  q.Bind(player).Bind(count).Bind(from);
  std::vector<PairStats> out;
  while (q.Next()) {
    // When the player is player_a, the opponent is column 1 and its own wins column 2; otherwise
    // the opponent is column 0 and its own wins column 3.
    bool first = q.Text(0) == player;
    out.push_back(
        PairStats{std::string(player), q.Text(first ? 1 : 0), q.Int(first ? 2 : 3), q.Int(first ? 3 : 2), q.Int(4)});
  }
  return out;
}

// Notification counts.

int64_t ChallengeStore::NotificationCount(std::string_view playerId) {
  Query q = db_.Prepare("SELECT count FROM notifications WHERE player_id = ?");
  q.Bind(playerId);
  return q.Next() ? q.Int(0) : 0;
}

// The first call inserts a count of 1; later ones raise the stored count in the same statement,
// with no separate read.
void ChallengeStore::AddNotification(std::string_view playerId) {
  db_.Prepare(
         "INSERT INTO notifications(player_id, count) VALUES(?, 1) "
         "ON CONFLICT(player_id) DO UPDATE SET count = count + 1")
      .Bind(playerId)
      .Run();
}

// No row reads as 0 in NotificationCount, so deleting it is the reset, and the next
// AddNotification starts again at 1.
void ChallengeStore::ClearNotifications(std::string_view playerId) {
  db_.Prepare("DELETE FROM notifications WHERE player_id = ?").Bind(playerId).Run();
}

}  // namespace challengeserver
