/*
 * Sends signed requests to the challenge service over HTTP and runs that service on a temporary
 * database. SignIn comes first: it stores the session from which Signed takes the player id, token
 * and clock. Call signs the fields and passes them to Send, and Expect also turns a bad reply into
 * a test failure. TestService owns the server object, can restart it on the same database and can
 * print the tables as text for comparison.
 */
#include "tests/server/WireClient.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/format/DateTime.h"
#include "engine/format/Md5.h"

namespace servertest {
namespace {

constexpr int64_t kTimestampOriginUnixMs = 1'451'606'400'000;  // 2016-01-01 00:00:00 UTC

// The loop variable is unsigned so that a byte above 0x7F still shifts to an index from 0 to 15. A
// space (0x20) becomes "%20" and the byte 0xC3 becomes "%C3".
std::string Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

// An error object without "c" gives -1, so it still counts as a failure. A body that is no JSON
// gives 0, so callers check the status as well.
int Reply::errorCode() const {
  if (!json.is_object() || !json.contains("error")) return 0;
  return json["error"].value("c", -1);
}

std::string Icc(const Fields& fields, const std::string& key) {
  std::string text;
  for (const auto& [name, value] : fields)
    if (name != "icc") text += value;
  // The values are joined unescaped, with no names or separators: a=1 and b=2 with the key K hash
  // the text "12K".
  return engine::Md5Hex(text + key);
}

std::string Encode(const Fields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    out += Escape(name) + "=" + Escape(value);
  }
  return out;
}

WireClient::WireClient(int port, std::string key)
    : http_(std::make_unique<httplib::Client>("127.0.0.1", port)), key_(std::move(key)) {
  http_->set_keep_alive(true);
  http_->set_tcp_nodelay(true);
  http_->set_read_timeout(30, 0);
  http_->set_write_timeout(30, 0);
}

// Defined here because the header only forward-declares httplib::Client, and unique_ptr needs the
// complete type to delete it.
WireClient::~WireClient() = default;

Reply WireClient::Send(const std::string& method, const std::string& file, const Fields& fields) {
  httplib::Result result = method == "POST"
                               ? http_->Post(("/" + file).c_str(), Encode(fields), "application/x-www-form-urlencoded")
                               : http_->Get(("/" + file + (fields.empty() ? "" : "?" + Encode(fields))).c_str());
  Reply reply;
  // Without a result the reply keeps status 0, an empty body and null JSON.
  if (!result) return reply;
  reply.status = result->status;
  reply.body = result->body;
  // The last argument turns parse exceptions off; a bad body then comes back as a discarded value,
  // which is replaced with null.
  reply.json = Json::parse(reply.body, nullptr, false);
  if (reply.json.is_discarded()) reply.json = nullptr;
  return reply;
}

Reply WireClient::Get(const std::string& file, const Fields& fields) { return Send("GET", file, fields); }
Reply WireClient::Post(const std::string& file, const Fields& fields) { return Send("POST", file, fields); }

Session WireClient::SignIn(const std::string& socialId) {
  Fields fields{{"fb_id", socialId}};
  fields.emplace_back("icc", Icc(fields, key_));
  Reply reply = Get("Authenticate.aspx", fields);
  // A missing reply has status 0 and so throws here too. The stored session is replaced only at
  // the end, so a failed sign-in keeps the earlier one.
  if (reply.status != 200 || reply.errorCode() != 0) throw std::runtime_error("sign-in failed: " + reply.body);
  Session session;
  session.playerId = reply.json["player"]["player_id"];
  session.token = reply.json["token"];
  auto created = engine::DateTime::ParseExact(reply.json["created"].get<std::string>(), "MM/dd/yyyy HH:mm:ss");
  session.createdUnixMs = created ? created->ToUnixTimeMilliseconds() : 0;
  session.readAt = std::chrono::steady_clock::now();
  session_ = session;
  return session;
}

Fields WireClient::Signed(const Fields& own, int64_t skewMs) const {
  Fields fields = own;
  fields.emplace_back("auth_player_id", session_.playerId);
  fields.emplace_back("token", session_.token);
  auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - session_.readAt);
  // Service time is the sign-in time plus what the steady clock has counted since, so a change of
  // the machine's wall clock has no effect. A session created 5,000 ms after the origin, 250 ms
  // elapsed and a skew of -1,000 give 4250.
  int64_t timestamp = session_.createdUnixMs + elapsed.count() - kTimestampOriginUnixMs + skewMs;
  fields.emplace_back("timestamp", std::to_string(timestamp));
  // Added last, because the hash has to cover the values of the fields before it.
  fields.emplace_back("icc", Icc(fields, key_));
  return fields;
}

Reply WireClient::Call(const std::string& method, const std::string& file, const Fields& own) {
  return Send(method, file, Signed(own));
}

Json WireClient::Expect(const std::string& method, const std::string& file, const Fields& own) {
  Reply reply = Call(method, file, own);
  // ADD_FAILURE does not stop the test, so the caller goes on with the returned JSON, which may be
  // null.
  if (reply.status != 200 || reply.errorCode() != 0 || !reply.json.is_object())
    ADD_FAILURE() << file << " answered " << reply.status << " " << reply.body.substr(0, 300);
  return reply.json;
}

Json WireClient::StartChallenge(const std::string& receiverId, const std::string& matchData,
                                const std::string& customData) {
  return Expect("POST", "StartChallenge.aspx",
                {{"sender_id", session_.playerId},
                 {"receiver_id", receiverId},
                 {"match_data", matchData},
                 {"status", "2"},
                 {"custom_data", customData}});
}

Json WireClient::EndChallenge(const std::string& challengeId, const std::string& matchData) {
  return Expect("POST", "ChallengeResult.aspx",
                {{"challenge_id", challengeId},
                 {"match_data", matchData},
                 {"result", "i_should_find_an_awesome_way_to_serialize_result"},
                 {"status", "4"},
                 {"custom_data", "{\"receiver\":true}"}});
}

TestService::TestService(challengeserver::ServerOptions options) : options_(std::move(options)) {
  database_ = dir_.path() / "challenges.db";
  options_.databaseFile = database_;
  options_.port = 0;
  if (options_.signingKey.empty()) options_.signingKey = kSigningKey;
  Restart(options_.clockStartUnixMs);
}

TestService::~TestService() = default;

void TestService::Restart(std::optional<int64_t> clockStartUnixMs) {
  // The old server is destroyed before the new one is built, so the two do not overlap on one
  // database. Port 0 lets the system choose again, so clients must ask port() after a restart.
  server_.reset();
  options_.clockStartUnixMs = clockStartUnixMs;
  server_ = std::make_unique<challengeserver::ChallengeServer>(options_);
  std::string error;
  if (!server_->Start(&error)) throw std::runtime_error("the service did not start: " + error);
}

std::string TestService::Dump() const {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and that handle has to be closed
    // too.
    sqlite3_close(db);
    throw std::runtime_error("cannot open the database");
  }
  std::vector<std::string> tables;
  sqlite3_exec(
      db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
      [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
        return 0;
      },
      &tables, nullptr);
  std::string dump;
  for (const std::string& table : tables) {
    std::vector<std::string> rows;
    std::string sql = "SELECT * FROM \"" + table + "\"";
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int columns, char** values, char**) {
          std::string row;
          for (int i = 0; i < columns; ++i) row += std::string(values[i] ? values[i] : "NULL") + "|";
          static_cast<std::vector<std::string>*>(out)->push_back(row);
          return 0;
        },
        &rows, nullptr);
    // SELECT without ORDER BY promises no row order, so the rows are sorted to make two dumps
    // comparable.
    std::sort(rows.begin(), rows.end());
    dump += table + ":\n";
    for (const std::string& row : rows) dump += "  " + row + "\n";
  }
  sqlite3_close(db);
  return dump;
}

}  // namespace servertest
