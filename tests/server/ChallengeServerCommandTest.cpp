// The redline-server command line, and what the service writes to its log.
#include <gtest/gtest.h>

#include <pthread.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "server/ServerCommand.h"
#include "tests/engine/config/ScopedEnv.h"
#include "tests/server/WireClient.h"

namespace servertest {
namespace {

using engine::testing::ScopedEnv;

class ChallengeServerCommand : public ::testing::Test {
 protected:
  // Settings is a process-wide singleton. Resetting it on both sides keeps a key or option read by
  // one test from reaching the next.
  void SetUp() override { engine::Settings::Instance().ResetForTests(); }
  void TearDown() override { engine::Settings::Instance().ResetForTests(); }

  // Runs the command in this process and returns its exit status. Both streams are emptied first,
  // so out and err hold the text of the last run only.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return challengeserver::RunServerCommand(args, out, err);
  }

  // Must be declared before config, which takes its path; members are built in this order and
  // destroyed in reverse.
  testsupport::TempDir dir{"redline-server-command"};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.path().string()};
  // Unset for the whole test, so a key in the environment of the machine cannot stand in for the
  // one a test leaves out or writes to the file.
  ScopedEnv key{"REDLINE_WEBSERVICE_SIGNING_KEY", std::nullopt};
  std::ostringstream out, err;
};

TEST_F(ChallengeServerCommand, WithoutTheSigningKeyItDoesNotStart) {
  std::filesystem::path db = dir / "challenges.db";
  EXPECT_EQ(Run({"--port", "0", "--db", db.string()}), 2);
  std::string message = err.str();
  // One newline means the refusal is a single line, and the next check wants it to name the
  // missing setting.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_NE(message.find("webservice.signing_key"), std::string::npos) << message;
  // The refusal comes before the database is opened, so a failed start leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(db));
}

TEST_F(ChallengeServerCommand, BadOptionsAreRefusedAndHelpListsThemAll) {
  // The cases cover a missing value, a port that is no number, one above 65535, a clock that is no
  // time, a date without a time of day, and an unknown option.
  const std::vector<std::vector<std::string>> bad{
      {"--port"},   {"--port", "http"}, {"--port", "70000"}, {"--clock", "yesterday"}, {"--clock", "2024-05-01"},
      {"--verbose"}};
  for (const auto& args : bad) {
    SCOPED_TRACE(args.back());
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(err.str().find("--help"), std::string::npos);
  }
  EXPECT_EQ(Run({"--help"}), 0);
  for (const char* option : {"--port", "--bind", "--db", "--maintenance", "--service-version", "--clock", "--help"})
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
}

TEST_F(ChallengeServerCommand, ReadsTheKeyFromTheSettingsFileAndNeverPrintsIt) {
  // The directory doubles as XDG_CONFIG_HOME, so this is where the command looks for its settings
  // file.
  dir.WriteFile("redline/settings.json", R"({"webservice.signing_key": "Zq7-secret"})");
  TestService busy;  // holds the port, so the command stops after reading its settings
  // Were the port shared, the command would serve until a signal: one comes
  // after a while so that the test fails rather than hangs.
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  // Taken on the test's own thread, which is the one that runs the command, so the signal is
  // directed there and not at the watchdog.
  pthread_t self = pthread_self();
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    // False comes back only if 20 seconds pass with `finished` still unset. The predicate also
    // covers a command that returns before this wait begins.
    if (!done.wait_for(lock, std::chrono::seconds(20), [&] { return finished; })) pthread_kill(self, SIGTERM);
  });
  int status = Run({"--port", std::to_string(busy.port()), "--db", (dir / "other.db").string()});
  {
    // The flag is set under the lock, so the watchdog either sees it before sleeping or is woken
    // by the notify below.
    std::lock_guard lock(mutex);
    finished = true;
  }
  done.notify_all();
  // The thread uses these locals by reference, so it has to end before they go out of scope.
  watchdog.join();
  // Status 1 is the failure to listen. A missing key would have given 2, so this also shows that
  // the file was read.
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.str().find("cannot listen"), std::string::npos) << err.str();
  EXPECT_EQ((out.str() + err.str()).find("Zq7-secret"), std::string::npos);
}

TEST(ChallengeServerLog, OneLinePerRequestAndNoValueTokenSignatureOrKey) {
  challengeserver::ServerOptions options;
  options.maintenance = true;
  options.serviceVersion = "2.5.0";
  TestService service(options);
  WireClient alice(service.port());
  // Signing in happens before the log is captured, so its request is not among the three lines
  // counted below.
  Session a = alice.SignIn("fb-alice-7f3a");
  engine::LogCapture log;
  Fields fields = alice.Signed({{"player_id", a.playerId}, {"nickname", "Nick-Q9"}, {"custom_data", "data-W4"}});
  EXPECT_EQ(alice.Post("UpdatePlayer.aspx", fields).errorCode(), 0);
  // Replacing the last field with zeros makes the same request fail with code 2, so the log is
  // checked for a refused request as well as an accepted one.
  fields.back().second = std::string(32, '0');
  EXPECT_EQ(alice.Post("UpdatePlayer.aspx", fields).errorCode(), 2);
  EXPECT_EQ(alice.Get("GetServiceInfo.aspx").json, (Json{{"healthy", false}, {"version", "2.5.0"}}));

  std::vector<engine::LogLine> lines = log.lines();
  // An assertion, because the lines are indexed next.
  ASSERT_EQ(lines.size(), 3u);
  // Only the start is compared, as the milliseconds at the end vary from run to run.
  EXPECT_TRUE(lines[0].text.starts_with("redline-server POST UpdatePlayer.aspx code=0 ms=")) << lines[0].text;
  EXPECT_TRUE(lines[1].text.starts_with("redline-server POST UpdatePlayer.aspx code=2 ms=")) << lines[1].text;
  EXPECT_TRUE(lines[2].text.starts_with("redline-server GET GetServiceInfo.aspx code=0 ms=")) << lines[2].text;
  // The last field now holds zeros, so the value computed by Icc is listed separately; the loop
  // below adds what the fields still carry.
  std::vector<std::string> secrets{kSigningKey, a.token, Icc(fields, kSigningKey)};
  for (const auto& [name, value] : fields) secrets.push_back(value);
  std::string dump = service.Dump();
  for (const std::string& secret : secrets) {
    for (const engine::LogLine& line : lines) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
  // The database keeps neither the key nor a token.
  EXPECT_EQ(dump.find(kSigningKey), std::string::npos);
  EXPECT_EQ(dump.find(a.token), std::string::npos);
}

}  // namespace
}  // namespace servertest
