// The challenge service answering the lobby's most frequent call: one client
// on a keep-alive connection asks, signed, for a player's active challenges
// (ten of them, each with both players and the sender's match). The counter
// req_per_s is replies per second of wall time, the client's work included.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/format/Md5.h"
#include "server/ChallengeServer.h"

namespace {

// Query signs with this key and BenchService gives the same one to the server; the two have to
// match.
constexpr const char* kKey = "bench-key";
// Requests carry milliseconds since this origin: a server clock of 1'451'606'405'000 is sent as
// 5000.
constexpr int64_t kTimestampOriginUnixMs = 1'451'606'400'000;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Every value sent here is hex or decimal, so none needs escaping.
std::string Query(Fields fields) {
  // The signature covers the values in field order, without names or separators, followed by the
  // key. For a=1 and b=2 the hashed text is "12bench-key" and the result is "?a=1&b=2&icc=" plus
  // the digest. The icc field is added after this loop, so it does not sign itself.
  std::string signedText;
  for (const auto& [name, value] : fields) signedText += value;
  fields.emplace_back("icc", engine::Md5Hex(signedText + kKey));
  std::string query;
  for (const auto& [name, value] : fields) query += (query.empty() ? "?" : "&") + name + "=" + value;
  return query;
}

// Both strings are empty when the sign-in failed.
struct Player {
  std::string id, token;
};

// Runs the server inside this process on a temporary directory that holds its database.
class BenchService {
 public:
  BenchService() {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/redline-server-bench-XXXXXX";
    if (mkdtemp(pattern) != nullptr) dir_ = pattern;
    // One log line per request: the figure counts writing it, not a terminal showing it.
    engine::Debug::SetStderrLevel(engine::LogLevel::Warning);
    challengeserver::ServerOptions options;
    // Port 0 lets the system pick a free port, so clients have to ask port() for the real one.
    options.port = 0;
    options.databaseFile = dir_ / "challenges.db";
    options.signingKey = kKey;
    server_ = std::make_unique<challengeserver::ChallengeServer>(options);
    std::string error;
    // A failed start is only logged; the benchmark notices it when its first list request brings
    // no valid reply.
    if (!server_->Start(&error)) engine::Debug::LogError("server bench: " + error);
  }
  ~BenchService() {
    // The server goes first, so that its database is no longer in use when the directory is
    // removed.
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  int port() const { return server_->port(); }
  // Reads the server's own clock, so client and server cannot disagree about the time.
  int64_t timestamp() const { return server_->NowUnixMs() - kTimestampOriginUnixMs; }

  Player SignIn(httplib::Client& http, const std::string& socialId) {
    // No token exists yet, so this request is signed by Query but does not pass through Signed.
    auto reply = http.Get(("/Authenticate.aspx" + Query({{"fb_id", socialId}})).c_str());
    if (!reply) return {};
    // With exceptions turned off, a malformed body gives a discarded value, which the is_object
    // test below rejects.
    auto json = nlohmann::json::parse(reply->body, nullptr, false);
    if (!json.is_object() || !json.contains("token")) return {};
    return {json["player"]["player_id"], json["token"]};
  }

  // Must run before Query, whose signature has to cover these three fields as well.
  Fields Signed(const Player& player, Fields fields) const {
    fields.emplace_back("auth_player_id", player.id);
    fields.emplace_back("token", player.token);
    fields.emplace_back("timestamp", std::to_string(timestamp()));
    return fields;
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<challengeserver::ChallengeServer> server_;
};

void BM_SignedListRequests(benchmark::State& state) {
  BenchService service;
  httplib::Client http("127.0.0.1", service.port());
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  Player sender = service.SignIn(http, "bench-sender");
  Player receiver = service.SignIn(http, "bench-receiver");
  for (int i = 0; i < 10; ++i) {
    Fields fields = service.Signed(sender, {{"sender_id", sender.id},
                                            {"receiver_id", receiver.id},
                                            {"match_data", "ghost-run-" + std::to_string(i)},
                                            {"status", "2"}});
    // The form body has the same encoding as a query string, minus the leading question mark. The
    // replies to these posts are not examined; the count of ten below shows whether they worked.
    std::string body = Query(fields).substr(1);
    http.Post("/StartChallenge.aspx", body, "application/x-www-form-urlencoded");
  }
  // Each call takes a new timestamp and signs again, so that work is part of the timed figure.
  auto ask = [&] {
    return http.Get(("/GetActiveChallenge.aspx" +
                     Query(service.Signed(receiver, {{"player_id", receiver.id}, {"from", "0"}, {"count", "10"}})))
                        .c_str());
  };
  // The full JSON check is done once, outside the timing; the loop only looks at the status and
  // searches the body for an error field.
  auto first = ask();
  auto json = first ? nlohmann::json::parse(first->body, nullptr, false) : nlohmann::json();
  if (!json.is_object() || !json.contains("challenge_list") || json["challenge_list"].size() != 10) {
    state.SkipWithError("the service did not list the ten challenges");
    return;
  }
  for (auto _ : state) {
    auto reply = ask();
    if (!reply || reply->status != 200 || reply->body.find("\"error\"") != std::string::npos) {
      state.SkipWithError("a request failed");
      break;
    }
    benchmark::DoNotOptimize(reply->body.size());
  }
  // The rate divides iterations by elapsed time: 2000 replies in half a second give 4000.
  // UseRealTime makes that wall time, since this thread's CPU time would leave out its waiting for
  // the server.
  state.counters["req_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SignedListRequests)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
