/*
 * Turns the command line and the settings into a ServerOptions, runs a ChallengeServer with it and
 * holds the calling thread until a stop signal comes. Options are read first, so --help and a bad
 * option return before the settings file, the data directory or the signals are touched. The
 * signing key comes from the settings alone and must be non-empty before the server is built. The
 * order signal mask, Start, sigwait, Stop has to be kept, because the server's threads take their
 * mask from this one.
 */
#include "server/ServerCommand.h"

#include <csignal>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "engine/config/Settings.h"
#include "engine/config/XdgDirs.h"
#include "engine/format/DateTime.h"
#include "server/ChallengeServer.h"

namespace challengeserver {
namespace {

constexpr const char* kUsage =
    "usage: redline-server [--port N] [--bind ADDR] [--db FILE] [--maintenance] [--service-version V]\n"
    "                      [--clock ISO-8601] [--help]\n"
    "\n"
    "Serves the game's challenges (players, friends, challenges, matches, statistics, server time).\n"
    "\n"
    "  --port N              listen on port N (default 8475)\n"
    "  --bind ADDR           listen on ADDR (default 127.0.0.1; 0.0.0.0 serves the local network)\n"
    "  --db FILE             keep the data in FILE (default $XDG_DATA_HOME/redline-server/challenges.db)\n"
    "  --maintenance         report \"healthy\" false, so the game holds challenges back\n"
    "  --service-version V   the \"version\" reported (default 1.0.0)\n"
    "  --clock ISO-8601      start the service clock at this UTC instant, e.g. 2024-05-01T12:00:00Z\n"
    "  --help                show this text\n"
    "\n"
    "The setting webservice.signing_key (settings file or REDLINE_WEBSERVICE_SIGNING_KEY) must hold\n"
    "the key the players' games sign with.\n";

std::filesystem::path DefaultDatabase() {
  return engine::XdgBaseDir("XDG_DATA_HOME", ".local/share") / "redline-server" / "challenges.db";
}

// The five-digit limit stands before std::stoi so that it cannot throw: 99999 at most reaches it
// and fits an int. A sign or a space fails the digit test. "70000" passes it and is refused by the
// last line, with `port` already overwritten, so callers must not use `port` after false.
bool ParsePort(const std::string& text, int& port) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  port = std::stoi(text);
  return port <= 65535;
}

}  // namespace

int RunServerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ServerOptions options;
  options.databaseFile = DefaultDatabase();
  auto bad = [&](const std::string& why) {
    err << "redline-server: " << why << " (see --help)\n";
    return 2;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Steps `i` onto the value, so the loop then goes on behind it: for "--port 9000" `i` moves
    // from 0 to 1 and the next round starts at 2. `arg` stays bound to the option's name. The next
    // argument is taken as it is, even when it starts with dashes.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (arg == "--help") {
      out << kUsage;
      return 0;
    } else if (arg == "--maintenance") {
      options.maintenance = true;
    } else if (arg == "--port" || arg == "--bind" || arg == "--db" || arg == "--service-version" || arg == "--clock") {
      const std::string* v = value();
      if (v == nullptr || v->empty()) return bad(arg + " needs a value");
      if (arg == "--port") {
        if (!ParsePort(*v, options.port)) return bad("--port takes a number from 0 to 65535");
      } else if (arg == "--bind") {
        options.bindAddress = *v;
      } else if (arg == "--db") {
        options.databaseFile = *v;
      } else if (arg == "--service-version") {
        options.serviceVersion = *v;
      } else {
        options.clockStartUnixMs = engine::ParseUtcInstantMs(*v);
        if (!options.clockStartUnixMs) return bad("--clock takes a UTC instant such as 2024-05-01T12:00:00Z");
      }
    } else {
      return bad("unknown option " + arg);
    }
  }

  engine::Settings& settings = engine::Settings::Instance();
  settings.DeclareSecret(kSigningKeySetting);
  settings.LoadFile();
  options.signingKey = settings.GetString(kSigningKeySetting);
  if (options.signingKey.empty()) {
    err << "redline-server: " << kSigningKeySetting << " is not set; put it in "
        << engine::Settings::DefaultFilePath().string()
        << " or REDLINE_WEBSERVICE_SIGNING_KEY (scripts/serve makes one)\n";
    return 2;
  }

  // With an error_code, create_directories reports a failure without throwing. A bare file name
  // such as "x.db" has no parent path and needs no directory.
  std::error_code ec;
  if (options.databaseFile.has_parent_path())
    std::filesystem::create_directories(options.databaseFile.parent_path(), ec);

  // Signals are taken by this thread alone: blocked before the server's
  // threads start (they inherit the mask), then waited for.
  sigset_t stopSignals, previous;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);
  // Puts the caller's signal mask back on every way out below, a failed Start included. Declared
  // before `server`, it is destroyed after it, so the signals stay blocked while the server is
  // torn down.
  struct RestoreMask {
    sigset_t mask;
    ~RestoreMask() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } restore{previous};

  ChallengeServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    err << "redline-server: " << error << "\n";
    return 1;
  }
  // std::endl flushes, so a reader on a pipe sees the address before this thread blocks in
  // sigwait.
  out << "redline-server: serving " << server.url("/") << " from " << options.databaseFile.string()
      << (options.maintenance ? " (maintenance)" : "") << std::endl;
  int signal = 0;
  // A signal that came since the mask was set is still pending, and sigwait then returns at once.
  // It also takes the signal off the pending set, so restoring the mask does not deliver it again.
  sigwait(&stopSignals, &signal);
  server.Stop();
  out << "redline-server: stopped" << std::endl;
  return 0;
}

}  // namespace challengeserver
