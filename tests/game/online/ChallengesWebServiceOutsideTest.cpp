// Two players, each the built game on a data folder of its own, meet
// through the challenge service: one sends a won race, the other plays it;
// the service then holds both results and the statistics. And the server
// check refuses a challenge race with the popup of each cause in time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "game/online/ChallengeCustomData.h"
#include "game/online/webservice/OrvClient.h"
#include "game/online/webservice/WebServiceSettings.h"
#include "server/ChallengeServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Orv;

// Shared by the services, the child games and the client in this process, so that all sign with
// one key.
constexpr const char* kKey = "0uts1de-k3y";

// Starts services in this process and runs the game as child processes. Players are kept apart by
// a data folder named after them, all below one temporary folder.
class ChallengesWebServiceOutsideTest : public testsupport::WorldFixture {
 protected:
  // Port, database and key are always overwritten here, so a caller sets just what its case is
  // about, such as maintenance or the version.
  std::unique_ptr<challengeserver::ChallengeServer> Serve(challengeserver::ServerOptions options = {}) {
    // Port 0 lets the system pick a free port; callers learn the address from url().
    options.port = 0;
    // The counter is raised before use, so the files are challenges1.db, challenges2.db and so on,
    // and servers of one test share no data.
    options.databaseFile = dir_.path() / ("challenges" + std::to_string(++servers_) + ".db");
    options.signingKey = kKey;
    auto server = std::make_unique<challengeserver::ChallengeServer>(options);
    std::string error;
    // A fatal assertion cannot be used in a function that returns a value, so a failed start is
    // recorded and the server is still returned.
    EXPECT_TRUE(server->Start(&error)) << error;
    return server;
  }

  struct Run {
    int code = -1;
    std::string out;
    double seconds = 0.0;
  };
  // The game on data folder `player` against the service at `url`.
  Run Redline(const std::string& player, const std::string& url, const std::vector<std::string>& args,
              const std::string& probe = "") {
    std::vector<std::string> argv = {testsupport::RedlineExecutable().string(), "--headless", "--quiet",
                                     "--data-dir", (dir_.path() / player).string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto start = std::chrono::steady_clock::now();
    // The child gets its settings through the environment. Without a probe address the service's
    // own time page serves as the internet probe, and the configuration folder lies in the
    // temporary folder, away from the user's own.
    testsupport::ChildProcess child(argv,
                                    {"REDLINE_WEBSERVICE_URL=" + url, "REDLINE_WEBSERVICE_SIGNING_KEY=" + std::string(kKey),
                                     "REDLINE_INTERNET_PROBE_URL=" + (probe.empty() ? url + "/GetTime.aspx" : probe),
                                     "XDG_CONFIG_HOME=" + (dir_.path() / "config").string()},
                                    dir_.path());
    Run run;
    run.code = child.Wait(300);
    // The time covers the child's start and exit too, not the race check alone.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.out = child.Stdout();
    // The error output is added just for a failed run, so that the assertion messages show it.
    if (run.code != 0) run.out += child.Stderr();
    return run;
  }

  // Gives an empty text when nothing matches, so a caller that needs the group must check for
  // that.
  static std::string Match(const std::string& text, const std::string& pattern, int group = 1) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return "";
    return m[group];
  }

  testsupport::TempDir dir_{"redline-outside"};
  int servers_ = 0;
};

TEST_F(ChallengesWebServiceOutsideTest, ASentChallengeIsPlayedOnAnotherGameAndTheServiceHoldsBothResults) {
  auto server = Serve();
  const std::string url = server->url("");
  // Group 1 is the id the service gave the player, group 2 the social id of 32 hexadecimal digits.
  const std::string socialLine = "service player id=(\\S+) social=([0-9a-f]{32})";
  // Both players check the service before the race, because Ann can address the challenge only
  // with the social id that Bob's run prints.
  const Run annCheck = Redline("ann", url, {"--check-service"});
  const Run bobCheck = Redline("bob", url, {"--check-service"});
  ASSERT_EQ(annCheck.code, 0) << annCheck.out;
  ASSERT_EQ(bobCheck.code, 0) << bobCheck.out;
  const std::string annSocial = Match(annCheck.out, socialLine, 2);
  const std::string bobSocial = Match(bobCheck.out, socialLine, 2);

  const Run sent = Redline("ann", url, {"--race", "challenge", "--to", bobSocial, "--autopilot", "--ia-level", "Easy",
                                        "--bike", "0", "--trace-race"});
  ASSERT_EQ(sent.code, 0) << sent.out;
  EXPECT_NE(sent.out.find("challenge check ok"), std::string::npos);
  // The line must name Bob's social id and bike 0, the values passed on the command line; the id
  // and the time are taken from it.
  const std::regex sentLine("challenge sent id=(\\S+) to=" + bobSocial + " p1_bike=0 p1_time=([0-9.]+)");
  std::smatch s;
  ASSERT_TRUE(std::regex_search(sent.out, s, sentLine)) << sent.out;
  const std::string id = s[1];
  const float p1Time = std::stof(s[2]);
  EXPECT_NE(Match(sent.out, "result=(won)"), "");

  // Bob just holds the throttle, so he may win or lose. The pattern below takes either result but
  // insists on stored=1.
  const Run played = Redline("bob", url, {"--race", "challenge", "--play", id, "--bike", "3", "--hold-throttle",
                                          "--trace-race"});
  ASSERT_EQ(played.code, 0) << played.out;
  std::smatch f;
  ASSERT_TRUE(std::regex_search(played.out, f,
                                std::regex("challenge finished id=" + id + " won=([01]) p2_time=([0-9.]+) stored=1")))
      << played.out;
  const float p2Time = std::stof(f[2]);
  // The result line came after the service's answer.
  EXPECT_LT(played.out.find("challenge finished"), played.out.find("race mode=Race racemode=RaceFBChallenge"));

  // What the service holds, as Ann's game would read it.
  engine::Settings::Instance().ResetForTests();
  engine::Settings::Instance().SetOverride(WebServiceSettings::kSigningKeyKey, kKey);
  engine::Settings::Instance().SetOverride(WebServiceSettings::kUrlKey, url);
  engine::GameObject* go = engine::GameObject::Create("Client");
  go->AddComponent<ChallangeMatchmaking::ChallengeHttpClient>();
  go->AddComponent<ChallangeMatchmaking::MatchHttpClient>();
  go->AddComponent<Social::MultiPlatformAuthClient>();
  go->AddComponent<Social::PlayerHttpClient>();
  go->AddComponent<Social::FriendHttpClient>();
  go->AddComponent<ChallangeMatchmaking::NotificationsHttpClient>();
  OrvClient* client = go->AddComponent<OrvClient>();
  Social::Model::PlayerPlatformIdCollection ids;
  // Signing in with Ann's social id must lead to the player her game used, whose challenges are
  // asked for below.
  ids.FacebookId(annSocial);
  bool done = false;
  client->authentication->Authenticate(ids, [&](auto session, auto error) {
    // A fatal assertion in a lambda leaves just the lambda. Then done stays false, and the wait
    // below fails the test.
    ASSERT_FALSE(error);
    // The session is taken over before the requests that follow, which are made in Ann's name.
    client->AcceptSession(session);
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }, 6000));
  // The requests need the service's player id, not the social id used to sign in.
  const std::string annId = Match(annCheck.out, socialLine, 1);
  std::shared_ptr<ChallangeMatchmaking::Model::Challenge> stored;
  // The flag is used again and must be cleared first, or the next wait would end at once.
  done = false;
  client->challenges->RequestPlayerFinishedChallenges(annId, 0, 10, [&](auto list, auto) {
    // A failed request gives no list; stored then stays empty and the assertion after the wait
    // reports it.
    if (list)
      for (auto& c : *list)
        if (c->ChallangeId == id) stored = c;
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }, 6000));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Status, 4);
  const ChallengeCustomData data = ChallengeCustomDataSerializer().Deserialize(stored->CustomData);
  // Reading and writing the data again must give the same text, so nothing the service holds is
  // lost in the conversion.
  EXPECT_EQ(ChallengeCustomDataSerializer().Serialize(data), stored->CustomData);
  EXPECT_EQ(data.p1_bike, 0);
  EXPECT_EQ(data.p2_bike, 3);
  // The tolerance is a little over 0.005, the most that rounding a time to two decimals can change
  // it.
  EXPECT_NEAR(data.p1_time, p1Time, 0.006);
  EXPECT_NEAR(data.p2_time, p2Time, 0.006);
  EXPECT_FLOAT_EQ(data.match_version, 1.0f);
  std::optional<uint32_t> total;
  client->challenges->RequestChallangeStatList(annId, [&](auto list, auto) {
    // Any answer other than exactly one entry counts as 0, so the wait ends and the comparison
    // with 1 fails, instead of the test running into the frame limit.
    total = list && list->size() == 1 ? list->front()->TotalMatches() : 0u;
  });
  ASSERT_TRUE(RunUntil([&] { return total.has_value(); }, 6000));
  EXPECT_EQ(*total, 1u);
  // The settings are shared by the whole process, so the overrides are removed for the tests that
  // follow.
  engine::Settings::Instance().ResetForTests();
}

TEST_F(ChallengesWebServiceOutsideTest, EachServerProblemRefusesTheRaceWithItsPopupInTime) {
  // Besides playing the working service, this server is the working internet probe of the cases
  // whose own service cannot be one.
  auto healthy = Serve();
  challengeserver::ServerOptions offline;
  offline.maintenance = true;
  auto maintenance = Serve(offline);
  challengeserver::ServerOptions newer;
  // The other servers run with a lower major version; 2.0 must make the game ask for an update.
  newer.serviceVersion = "2.0";
  auto incompatible = Serve(newer);
  testsupport::LoopbackServer silent;
  // The reply is a good one, so it is the delay alone that can cause a refusal.
  silent.OnGet("/GetServiceInfo.aspx", [](const testsupport::LoopbackRequest&) {
    return testsupport::LoopbackReply{200, R"({"healthy":true,"version":"1.0.0"})"};
  });
  silent.OnGet("/probe", [](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{200, "ok"}; });
  // 40 seconds is twice the limit checked below, so the game has to give up by itself and cannot
  // just wait for the reply.
  silent.SetDelay(std::chrono::milliseconds(40000));

  struct Case {
    std::string url, probe, titleKey;
  };
  // The first two cases are mirror images: a refused service with a working probe is a server
  // error, while a refused probe with a working service means no internet. An empty probe stands
  // for the time page of the case's own service.
  const Case cases[] = {
      {"http://127.0.0.1:1", healthy->url("/GetTime.aspx"), "txtServerErrorTitle"},
      {healthy->url(""), "http://127.0.0.1:1/", "txtNoInternetTitle"},
      {maintenance->url(""), "", "txtWebServiceOfflineTitle"},
      {incompatible->url(""), "", "txtActualizarJuegoTitle"},
      {silent.url(""), healthy->url("/GetTime.aspx"), "txtTimeOutTitle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.titleKey);
    const Run run = Redline("player", c.url, {"--race", "challenge", "--to", "someone"}, c.probe);
    // A refused race ends with code 2, which tells it from a finished one with 0 and from the -1 a
    // run starts with.
    EXPECT_EQ(run.code, 2) << run.out;
    EXPECT_NE(run.out.find("race refused: " + c.titleKey), std::string::npos) << run.out;
    EXPECT_LT(run.seconds, 20.0);
  }
}

}  // namespace
