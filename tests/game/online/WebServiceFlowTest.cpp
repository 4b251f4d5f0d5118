// The web-service client against the challenge service itself, started
// in-process: two players meet, race and settle a challenge; and the
// `--check-service` command of the built game.
#include <gtest/gtest.h>

#include <regex>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "game/online/webservice/OrvClient.h"
#include "game/online/webservice/WebServiceSettings.h"
#include "server/ChallengeServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Orv;
using ChallangeMatchmaking::ChallengeResultType;
using ChallangeMatchmaking::Model::Challenge;
using Social::Model::PlayerPlatformIdCollection;
using Social::Model::PlayerSocial;

// Runs the client and the challenge service in one process and checks what each player sees of the
// other's actions. The fixture starts a server over a fresh database, and MakeClient builds a
// complete client per player that points at it. Each request is asynchronous, so SignIn and Step
// start it and then run the world until its callback sets a flag. The steps of the long test build
// on each other: records delivered by one callback are kept in locals and supply the ids for later
// requests. The second test runs the built executable against the same server and judges it by
// exit code and output. The key below goes both to the server and to the clients' settings, as the
// two must agree.
constexpr const char* kKey = "k3y-T3st!";

class WebServiceFlowTest : public testsupport::WorldFixture {
 protected:
  // The server takes its key from the options, while the clients read theirs from the shared
  // Settings, so both are set here. Settings are reset before the override, so nothing set by an
  // earlier test is left beside it.
  WebServiceFlowTest() {
    challengeserver::ServerOptions options;
    // Port 0 leaves the choice of a free port to the system, so the address is known only after
    // Start and is asked from server_->url.
    options.port = 0;
    options.databaseFile = dir_.path() / "challenges.db";
    options.signingKey = kKey;
    server_ = std::make_unique<challengeserver::ChallengeServer>(options);
    std::string error;
    EXPECT_TRUE(server_->Start(&error)) << error;
    engine::Settings::Instance().ResetForTests();
    engine::Settings::Instance().SetOverride(WebServiceSettings::kSigningKeyKey, kKey);
  }
  // Settings are one instance for the whole process, so the key override would otherwise reach the
  // tests that run after this one.
  ~WebServiceFlowTest() override { engine::Settings::Instance().ResetForTests(); }

  // Each player gets a separate GameObject with its own set of http clients, so Ann's session and
  // Bob's can exist side by side. The engine object owns the components; the returned pointer is
  // only borrowed.
  OrvClient* MakeClient(const std::string& name) {
    engine::GameObject* holder = engine::GameObject::Create(name);
    auto* challenges = holder->AddComponent<ChallangeMatchmaking::ChallengeHttpClient>();
    auto* matches = holder->AddComponent<ChallangeMatchmaking::MatchHttpClient>();
    auto* auth = holder->AddComponent<Social::MultiPlatformAuthClient>();
    auto* players = holder->AddComponent<Social::PlayerHttpClient>();
    auto* friends = holder->AddComponent<Social::FriendHttpClient>();
    auto* notifications = holder->AddComponent<ChallangeMatchmaking::NotificationsHttpClient>();
    // The list type is spelled out because the six pointers have different types and only share
    // the base OrvHttpClient.
    for (OrvHttpClient* c : std::initializer_list<OrvHttpClient*>{challenges, matches, auth, players, friends, notifications})
      c->m_server = server_->url("");
    // Added last, when its six sibling components exist and already have the server address; none
    // of them is passed to it.
    return holder->AddComponent<OrvClient>();
  }

  // Signs in with a social id and answers the player's record.
  std::shared_ptr<PlayerSocial> SignIn(OrvClient& client, const std::string& socialId) {
    // The same id collection serves both requests, so the player fetched belongs to the id that
    // was authenticated.
    PlayerPlatformIdCollection ids;
    ids.FacebookId(socialId);
    bool done = false;
    client.authentication->Authenticate(ids, [&](auto session, auto error) {
      // The message is streamed only when the expectation fails, so error is dereferenced only
      // when it is set.
      EXPECT_FALSE(error) << error->Message;
      if (!error) client.AcceptSession(session);
      done = true;
    });
    // The session must be accepted before the player request below is sent, so the two waits
    // cannot be merged. EXPECT is used because ASSERT needs a void function; on failure the caller
    // may get a null player and must check for it.
    EXPECT_TRUE(RunUntil([&] { return done; }, 6000));
    std::shared_ptr<PlayerSocial> player;
    done = false;
    client.players->GetOrCreatePlayer(ids, [&](auto p, auto error) {
      EXPECT_FALSE(error);
      player = p;
      done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }, 6000));
    return player;
  }

  // Runs `call`, which must call the function it is given once without error.
  template <class F> void Step(const char* what, F call) {
    SCOPED_TRACE(what);
    bool done = false;
    // The function handed to `call` refers to the local flag, which stays alive while RunUntil
    // waits below. The callbacks in the test copy this function, because the parameter that
    // carries it is gone by the time the reply arrives.
    call([&](const std::optional<OrvError>& error) {
      EXPECT_FALSE(error) << (error ? std::to_string(error->Code) + " " + error->Message : "");
      done = true;
    });
    // A timeout ends only this Step, not the test that called it, so the test body asserts on the
    // records it needs before it uses them.
    ASSERT_TRUE(RunUntil([&] { return done; }, 6000));
  }

  // Declared before server_ so that it is destroyed after it: the database file's directory must
  // outlast the server that has the file open.
  testsupport::TempDir dir_{"redline-webservice"};
  std::unique_ptr<challengeserver::ChallengeServer> server_;
};

TEST_F(WebServiceFlowTest, TwoPlayersBefriendRaceAndSettleAChallenge) {
  OrvClient* ann = MakeClient("Ann");
  OrvClient* bob = MakeClient("Bob");
  auto annPlayer = SignIn(*ann, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
  auto bobPlayer = SignIn(*bob, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
  ASSERT_TRUE(annPlayer && bobPlayer);
  EXPECT_EQ(annPlayer->PlayerIdCollection.FacebookId(), "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");

  Step("nickname", [&](auto done) {
    Social::PlayerUpdateRequest update(annPlayer->PlayerId);
    // The nickname holds a non-ASCII letter and the characters & and =, which have a meaning of
    // their own in query text. Bob reads the same name back below, which shows that it survives
    // the trip.
    update.Nickname("Ann é&=").CustomData(R"({"lang":"es"})");
    ann->players->UpdatePlayerInfo(update, [done](bool ok, auto e) {
      EXPECT_TRUE(ok);
      done(e);
    });
  });
  Step("befriend", [&](auto done) { ann->friends->AddFriend(bobPlayer->PlayerId, done); });
  Step("friends", [&](auto done) {
    ann->friends->GetFriendList(0, 10, [&, done](auto friends, auto e) {
      // A failed ASSERT leaves only this callback, before done is called, so the surrounding Step
      // then reports a timeout as well.
      ASSERT_TRUE(friends);
      EXPECT_TRUE(friends->Players.contains(bobPlayer->PlayerId));
      done(e);
    });
  });

  // Kept outside the step because the acknowledgement at the end needs the challenge id.
  std::shared_ptr<Challenge> sent;
  Step("start", [&](auto done) {
    ann->challenges->StartChallenge(annPlayer->PlayerId, bobPlayer->PlayerId, R"({"bike":3})", "ghost-run", 2,
                                    [&, done](auto c, auto e) {
                                      sent = c;
                                      done(e);
                                    });
  });
  ASSERT_TRUE(sent);
  EXPECT_FALSE(sent->ChallangeId.empty());
  EXPECT_NE(sent->CreatedTime, engine::DateTime::MinValue());

  std::shared_ptr<Challenge> received;
  // Bob finds the challenge through his own list rather than through Ann's record, so the
  // comparisons below test what the service stored.
  Step("active", [&](auto done) {
    bob->challenges->RequestPlayerActiveChallenges(bobPlayer->PlayerId, 0, 10, [&, done](auto list, auto e) {
      ASSERT_TRUE(list);
      ASSERT_EQ(list->size(), 1u);
      received = list->front();
      done(e);
    });
  });
  ASSERT_TRUE(received && received->Player1 && received->Player1Match);
  EXPECT_EQ(received->ChallangeId, sent->ChallangeId);
  EXPECT_EQ(received->Player1->PlayerId, annPlayer->PlayerId);
  EXPECT_EQ(received->Player1->Nickname, "Ann é&=");
  EXPECT_EQ(received->CustomData, R"({"bike":3})");
  Step("match", [&](auto done) {
    // The text Ann passed to StartChallenge comes back as the raw data of her match, fetched by
    // the match id in Bob's copy.
    bob->matches->RequestMatchInfo(received->Player1Match->MatchId, [done](auto match, auto e) {
      ASSERT_TRUE(match);
      EXPECT_EQ(match->RawData, "ghost-run");
      done(e);
    });
  });
  Step("end", [&](auto done) {
    bob->challenges->EndChallenge(received->ChallangeId, R"({"bike":3})", "bob-run", "1", 4,
                                  [done](auto, auto e) { done(e); });
  });
  Step("log", [&](auto done) {
    bob->challenges->LogChallengeStats(bobPlayer->PlayerId, annPlayer->PlayerId, ChallengeResultType::Win,
                                       [done](auto, auto e) { done(e); });
  });
  Step("stats", [&](auto done) {
    ann->challenges->RequestChallangeStatList(annPlayer->PlayerId, [&, done](auto list, auto e) {
      ASSERT_TRUE(list);
      ASSERT_EQ(list->size(), 1u);
      // Bob's single logged win shows up in Ann's list as one opponent with one match.
      EXPECT_EQ(list->front()->TotalMatches(), 1u);
      done(e);
    });
  });
  Step("finished", [&](auto done) {
    ann->challenges->RequestPlayerFinishedChallenges(annPlayer->PlayerId, 0, 10, [&, done](auto list, auto e) {
      ASSERT_TRUE(list);
      ASSERT_EQ(list->size(), 1u);
      // The second match exists only once Bob's run has been stored, so this step must follow
      // "end". Status reads 4, the number EndChallenge was given.
      ASSERT_TRUE(list->front()->Player2Match);
      EXPECT_EQ(list->front()->Status, 4);
      done(e);
    });
  });
  Step("acknowledge", [&](auto done) {
    ann->challenges->AcknowledgeChallengeResult(sent->ChallangeId, annPlayer->PlayerId, [done](auto c, auto e) {
      ASSERT_TRUE(c);
      // Ann started the challenge and is therefore player 1, so it is her flag that must be set.
      EXPECT_TRUE(c->Player1AcknowledgedResult);
      done(e);
    });
  });
  Step("clear notices", [&](auto done) { bob->notifications->ClearNotificationsCount(bobPlayer->PlayerId, done); });
}

TEST_F(WebServiceFlowTest, CheckServiceKeepsOneSocialIdAndFailsWithAWrongKey) {
  // One directory is shared by all the runs below, so the second run finds the data the first one
  // left and can come up with the same social id.
  testsupport::TempDir run("redline-check");
  auto check = [&](const std::string& key, const std::string& url, std::string& out) {
    // Address, key and timeout reach the child through its environment, and its data and
    // configuration directories lie under the temporary one, away from the user's own.
    testsupport::ChildProcess child(
        {testsupport::RedlineExecutable().string(), "--headless", "--check-service", "--trace-online", "--data-dir",
         (run.path() / "data").string()},
        {"REDLINE_WEBSERVICE_URL=" + url, "REDLINE_WEBSERVICE_SIGNING_KEY=" + key, "REDLINE_WEBSERVICE_TIMEOUT_SECONDS=2",
         "XDG_CONFIG_HOME=" + (run.path() / "config").string()},
        run.path());
    int code = child.Wait(60);
    // Both streams are joined, so the searches below do not depend on which one a line was written
    // to.
    out = child.Stdout() + child.Stderr();
    return code;
  };
  std::string first, second, wrong, broken;
  EXPECT_EQ(check(kKey, server_->url(""), first), 0) << first;
  EXPECT_EQ(check(kKey, server_->url(""), second), 0) << second;
  // The match results point into the strings they were made from, so first and second must stay
  // unchanged while a and b are in use.
  std::smatch a, b;
  const std::regex line("service player id=(\\S+) social=([0-9a-f]{32})");
  ASSERT_TRUE(std::regex_search(first, a, line)) << first;
  ASSERT_TRUE(std::regex_search(second, b, line)) << second;
  EXPECT_EQ(a[1], b[1]);
  EXPECT_EQ(a[2], b[2]);
  EXPECT_NE(first.find("service info healthy=True version=1.0.0"), std::string::npos);
  EXPECT_NE(first.find("online Authenticate.aspx result=ok ms="), std::string::npos);

  // Both failures end with code 4, and the printed line tells them apart: a wrong key is turned
  // down at authentication, while an unreachable server already fails at the time request.
  EXPECT_EQ(check("wrong-key", server_->url(""), wrong), 4) << wrong;
  EXPECT_NE(wrong.find("service authenticate error code="), std::string::npos) << wrong;
  EXPECT_EQ(check(kKey, "http://127.0.0.1:1", broken), 4) << broken;
  EXPECT_NE(broken.find("service time error code=-1"), std::string::npos) << broken;
  // Tracing is on in each run, so this also covers the traced requests: neither key may appear in
  // the output, whether the run succeeded or failed.
  for (const std::string* out : {&first, &second, &wrong, &broken}) {
    EXPECT_EQ(out->find(kKey), std::string::npos);
    EXPECT_EQ(out->find("wrong-key"), std::string::npos);
  }
}

}  // namespace
