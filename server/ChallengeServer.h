#pragma once
// The challenge web service: the endpoints the game's online client calls,
// over HTTP on cpp-httplib, kept in SQLite. Tests and benchmarks start it
// in-process on a free loopback port; `redline-server` runs it for players.
//
//   challengeserver::ServerOptions options;
//   options.port = 0;                     // any free port
//   options.databaseFile = dir / "challenges.db";
//   options.signingKey = "...";
//   challengeserver::ChallengeServer server(options);
//   if (!server.Start(&error)) ...;
//   ... requests to server.url("/GetTime.aspx") ...
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace challengeserver {

struct ServerOptions {
  std::string bindAddress = "127.0.0.1";
  int port = 8475;  // 0: a free port, chosen when started
  std::filesystem::path databaseFile;
  // The text both sides append to the values they hash into "icc"; never
  // logged, never stored.
  std::string signingKey;
  bool maintenance = false;  // "healthy" false
  std::string serviceVersion = "1.0.0";
  // The service clock starts at this instant (UTC) and runs on from it;
  // none: the system clock.
  std::optional<int64_t> clockStartUnixMs;
};

class ChallengeServer {
 public:
  explicit ChallengeServer(ServerOptions options);
  ~ChallengeServer();  // stops
  ChallengeServer(const ChallengeServer&) = delete;
  ChallengeServer& operator=(const ChallengeServer&) = delete;

  // Opens the database and serves on a thread of its own. False, with the
  // reason in `error`, when the database cannot be opened or the address
  // cannot be bound.
  bool Start(std::string* error = nullptr);
  // Stops listening, finishes the requests under way and closes the database.
  void Stop();

  int port() const;
  // "http://<bind address>:<port>" + path.
  std::string url(std::string_view path = "") const;
  // The service clock, in milliseconds since the Unix epoch.
  int64_t NowUnixMs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace challengeserver
