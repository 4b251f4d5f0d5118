#pragma once
// The tests' own client of the challenge service: plain HTTP through
// cpp-httplib, with parameters in the order given and "icc" computed here,
// independently of the game's client.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/ChallengeServer.h"
#include "tests/support/TempDir.h"

namespace httplib {
class Client;
}

namespace servertest {

using Json = nlohmann::ordered_json;
using Fields = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kSigningKey = "k3y-T3st!";

struct Reply {
  int status = 0;  // 0: no reply at all
  std::string body;
  Json json;  // null when the body is no JSON
  // The "c" of an error object; 0 without one.
  int errorCode() const;
};

// MD5 of the values in order, "icc" left out, then the key.
std::string Icc(const Fields& fields, const std::string& key);
// "a=1&b=2", each part percent-encoded.
std::string Encode(const Fields& fields);

// A player signed in on the service.
struct Session {
  std::string playerId;
  std::string token;
  int64_t createdUnixMs = 0;  // the service's "created", to the second
  std::chrono::steady_clock::time_point readAt;
};

class WireClient {
 public:
  WireClient(int port, std::string key = kSigningKey);
  ~WireClient();

  Reply Get(const std::string& file, const Fields& fields = {});
  Reply Post(const std::string& file, const Fields& fields);
  Reply Send(const std::string& method, const std::string& file, const Fields& fields);

  // Authenticate.aspx with "fb_id"; the session is kept for signed calls.
  Session SignIn(const std::string& socialId);
  void Use(const Session& session) { session_ = session; }
  const Session& session() const { return session_; }

  // The endpoint's own fields, then "auth_player_id", "token", "timestamp"
  // (the service clock as the session tells it, moved by `skewMs`) and "icc".
  Fields Signed(const Fields& own, int64_t skewMs = 0) const;
  Reply Call(const std::string& method, const std::string& file, const Fields& own);
  // A signed call that must succeed; a failure is reported to the test.
  Json Expect(const std::string& method, const std::string& file, const Fields& own);

  // The game's steps, signed, as the signed-in player; each answers the
  // challenge object.
  Json StartChallenge(const std::string& receiverId, const std::string& matchData = "ghost-run",
                      const std::string& customData = "{}");
  Json EndChallenge(const std::string& challengeId, const std::string& matchData = "my_2nd_match_generated_game_data");

 private:
  std::unique_ptr<httplib::Client> http_;
  std::string key_;
  Session session_;
};

// A service on a free loopback port over a database in a fresh folder.
class TestService {
 public:
  explicit TestService(challengeserver::ServerOptions options = {});
  ~TestService();

  // Starts the service again on the same database (and port 0).
  void Restart(std::optional<int64_t> clockStartUnixMs = std::nullopt);
  int port() const { return server_->port(); }
  const std::filesystem::path& database() const { return database_; }
  challengeserver::ChallengeServer& server() { return *server_; }
  // Every row of every table, sorted: equal before and after a request
  // that changed nothing.
  std::string Dump() const;

 private:
  testsupport::TempDir dir_{"redline-server"};
  std::filesystem::path database_;
  challengeserver::ServerOptions options_;
  std::unique_ptr<challengeserver::ChallengeServer> server_;
};

}  // namespace servertest
