// The challenge facade against the challenge service started in-process (and
// a loopback server for replies the service never gives): each operation's
// answer and log lines both ways, the local player, the challenge's end,
// the service information, and the internet check.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/WorkerPool.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/GDPRManager.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/online/AsyncInternetCheck.h"
#include "game/online/ChallengeCustomData.h"
#include "game/online/ChallengesWebService.h"
#include "game/online/webservice/OnlineTrace.h"
#include "game/online/webservice/OrvClient.h"
#include "game/online/webservice/WebServiceSettings.h"
#include "server/ChallengeServer.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Orv;
using Challenge = ChallengesWebService::Challenge;
using PlayerSocial = ChallengesWebService::PlayerSocial;
using engine::Settings;

constexpr const char* kKey = "f4c4de-k3y";
constexpr const char* kAnn = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr const char* kBob = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
// The run text that Send gives along with a challenge, and that the receiver must get back
// unchanged.
constexpr const char* kRun = R"({"ghost":"run"})";

// Gives a test real services, an internet probe that answers, and one or more facades in this
// process. The names of the requested pages are collected in calls_, so a test can check what was
// sent as well as what was answered.
class ChallengesWebServiceTest : public testsupport::WorldFixture {
 protected:
  ChallengesWebServiceTest() {
    // Overrides of an earlier test would otherwise remain, since the settings are shared by the
    // process.
    Settings::Instance().ResetForTests();
    Settings::Instance().SetOverride(WebServiceSettings::kSigningKeyKey, kKey);
    // This page holds the text the internet check looks for, so the check passes unless a test
    // sets another address.
    probe_.OnGet("/", [](const testsupport::LoopbackRequest&) {
      return testsupport::LoopbackReply{200, "<html itemtype=\"http://schema.org/WebPage\">"};
    });
    Settings::Instance().SetOverride("internet_probe_url", probe_.url("/"));
    // Of a trace line just the second word is kept, the page name: a line starting "x
    // StartChallenge.aspx" adds StartChallenge.aspx.
    Util::OnlineTrace::Enable([this](const std::string& line) {
      std::istringstream words(line);
      std::string online, file;
      words >> online >> file;
      calls_.push_back(file);
    });
  }
  ~ChallengesWebServiceTest() override {
    // The trace callback holds this fixture and writes to calls_, so it must be gone before the
    // members are.
    Util::OnlineTrace::Disable();
    Settings::Instance().ResetForTests();
  }

  // A service with `options` (port, database and key filled in), answering
  // from now on at webservice.url.
  void StartService(challengeserver::ServerOptions options = {}) {
    options.port = 0;
    // Numbered by the servers started so far, challenges0.db first, so a second service in the
    // same test starts without the data of the first.
    options.databaseFile = dir_.path() / ("challenges" + std::to_string(servers_.size()) + ".db");
    options.signingKey = kKey;
    auto server = std::make_unique<challengeserver::ChallengeServer>(options);
    std::string error;
    // A fatal assertion returns from this helper only, which is why the tests call it inside
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(server->Start(&error)) << error;
    // Port 0 was asked for, so the address is known only after the start. Facades are made after
    // this call to get the new one.
    Settings::Instance().SetOverride(WebServiceSettings::kUrlKey, server->url(""));
    // The server has to outlive this call; earlier ones are kept too and run until the fixture
    // goes.
    servers_.push_back(std::move(server));
  }

  // A facade with its own six clients, made against webservice.url.
  ChallengesWebService* MakeFacade(const std::string& name) {
    // One object per facade gives each its own clients and session, so Ann and Bob can be signed
    // in at the same time.
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<ChallangeMatchmaking::ChallengeHttpClient>();
    go->AddComponent<ChallangeMatchmaking::MatchHttpClient>();
    go->AddComponent<Social::MultiPlatformAuthClient>();
    go->AddComponent<Social::PlayerHttpClient>();
    go->AddComponent<Social::FriendHttpClient>();
    go->AddComponent<ChallangeMatchmaking::NotificationsHttpClient>();
    go->AddComponent<OrvClient>();
    // The facade is added last, when the OrvClient and the six clients are already on the object.
    return go->AddComponent<ChallengesWebService>();
  }

  // Runs frames until `answered` holds one answer; fails the test otherwise.
  template <class T> T Await(std::optional<T>& answered) {
    // This check does not stop the test; without an answer the caller goes on with a default
    // value, such as false or a null pointer. An optional that still holds an old answer returns
    // at once, so reset it before using it again.
    EXPECT_TRUE(RunUntil([&] { return answered.has_value(); }, 6000));
    return answered.value_or(T{});
  }

  // Authenticates and finds the local player of `socialId`.
  std::shared_ptr<PlayerSocial> SignIn(ChallengesWebService& facade, const std::string& socialId) {
    // Authenticating alone does not set the local player. The lookup of the player's own social id
    // does that, so both steps are needed before a challenge can be sent.
    std::optional<bool> authenticated;
    facade.Authenticate(socialId, [&](bool ok) { authenticated = ok; });
    EXPECT_TRUE(Await(authenticated));
    std::optional<std::shared_ptr<PlayerSocial>> player;
    facade.GetPlayerByFacebookId(socialId, [&](auto p) { player = p; });
    return Await(player);
  }

  std::shared_ptr<Challenge> Send(ChallengesWebService& from, const std::string& toSocialId, float time) {
    // Just the sender's half is filled in; the receiver adds the p2 fields after playing. A failed
    // start gives a null pointer, which callers assert on.
    ChallengeCustomData data;
    data.p1_bike = 5;
    data.p1_time = time;
    data.match_version = 1.0f;
    std::optional<std::shared_ptr<Challenge>> sent;
    from.StartChallange(toSocialId, ChallengeCustomDataSerializer().Serialize(data), kRun,
                        [&](auto c) { sent = c; });
    return Await(sent);
  }

  // Counts since calls_ was last cleared, so a test clears it before the step it wants to measure.
  int Calls(const std::string& file) const { return static_cast<int>(std::count(calls_.begin(), calls_.end(), file)); }

  // Members are destroyed in reverse order, so the servers are gone before the folder that holds
  // their databases.
  testsupport::TempDir dir_{"redline-facade"};
  testsupport::LoopbackServer probe_;
  std::vector<std::unique_ptr<challengeserver::ChallengeServer>> servers_;
  // Page names in the order they were traced; the last one is the latest request.
  std::vector<std::string> calls_;
};

TEST_F(ChallengesWebServiceTest, TheLocalPlayerIsOnlyTheAuthenticatedOneAndIsNeededFirst) {
  ASSERT_NO_FATAL_FAILURE(StartService());
  ChallengesWebService* ann = MakeFacade("Ann");

  // Before a local player is found, every operation that sends the local id
  // answers at once and sends nothing.
  engine::LogCapture log;
  int answers = 0;
  // Each callback adds 1 only for the answer that means nothing was found or done, so the sum is 6
  // only if all six operations gave the right one.
  ann->StartChallange(kBob, "{}", kRun, [&](auto c) { answers += c == nullptr; });
  ann->GetActiveChallanges([&](auto list) { answers += list.empty(); });
  ann->GetFinishedChallanges([&](auto list) { answers += list.empty(); });
  ann->GetChallengeStatList([&](auto list) { answers += !list.has_value(); });
  ann->GetNotifiactionsCount([&](auto count) { answers += count == nullptr; });
  ann->ClearNotifiactionsCount([&](bool ok) { answers += !ok; });
  // No frame has run since the calls, so the answers must have come from inside them.
  EXPECT_EQ(answers, 6);
  EXPECT_EQ(log.count("no local player yet; nothing sent"), 6);
  // The condition is never true, so this simply runs five frames, in which a request sent late
  // would show up in calls_.
  RunUntil([] { return false; }, 5);
  EXPECT_TRUE(calls_.empty());

  std::optional<bool> authenticated;
  ann->Authenticate(kAnn, [&](bool ok) { authenticated = ok; });
  ASSERT_TRUE(Await(authenticated));
  // Bob is looked up in Ann's session. His social id is not the authenticated one, so he must not
  // become the local player.
  std::optional<std::shared_ptr<PlayerSocial>> bob;
  ann->GetPlayerByFacebookId(kBob, [&](auto p) { bob = p; });
  ASSERT_TRUE(Await(bob));
  EXPECT_EQ(ann->LocalPlayer(), nullptr);
  std::optional<std::shared_ptr<PlayerSocial>> self;
  ann->GetPlayerByFacebookId(kAnn, [&](auto p) { self = p; });
  ASSERT_TRUE(Await(self));
  // The same object that was answered, not a copy, is kept as the local player.
  EXPECT_EQ(ann->LocalPlayer(), *self);
  EXPECT_EQ((*self)->PlayerIdCollection.FacebookId(), kAnn);
  EXPECT_TRUE(log.contains("GetPlayerByFacebookId " + (*self)->PlayerId));

  // A wrong key: the sign-in fails with the code logged.
  Settings::Instance().SetOverride(WebServiceSettings::kSigningKeyKey, "other");
  // The optional still holds true from the first sign-in, and Await would return that at once.
  authenticated.reset();
  ann->Authenticate(kAnn, [&](bool ok) { authenticated = ok; });
  EXPECT_FALSE(Await(authenticated));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, ", "));
}

TEST_F(ChallengesWebServiceTest, UpdatePlayerReplacesTheTokenAndKeepsTheOtherIds) {
  ASSERT_NO_FATAL_FAILURE(StartService());
  ChallengesWebService* ann = MakeFacade("Ann");
  std::shared_ptr<PlayerSocial> player = SignIn(*ann, kAnn);
  ASSERT_TRUE(player);

  const size_t before = calls_.size();
  // Without a player nothing may be sent, so the number of calls stays the same over the next five
  // frames.
  ann->UpdatePlayer(nullptr, "Ann", "t1", "34", "es");
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(calls_.size(), before);

  // The second round finds token-1 already stored and must replace it rather than add to it.
  for (const char* token : {"token-1", "token-2"}) {
    ann->UpdatePlayer(player, "Ann", token, "34", "es");
    // UpdatePlayer has no callback, so the trace shows when it was sent. The count is tested first
    // because calls_ is empty in the second round, and back() must not be called on an empty
    // vector.
    ASSERT_TRUE(RunUntil([&] { return Calls("UpdatePlayer.aspx") > 0 && calls_.back() == "UpdatePlayer.aspx"; }, 6000));
    // The outer optional tells whether an answer came, the inner one whether that answer holds a
    // list.
    std::optional<std::optional<ChallengesWebService::PlayerList>> list;
    ann->GetPlayerList({player->PlayerId}, [&](auto l) { list = l; });
    std::optional<ChallengesWebService::PlayerList> stored = Await(list);
    ASSERT_TRUE(stored && stored->size() == 1u);
    const PlayerSocial& back = *stored->front();
    EXPECT_EQ(back.Nickname, "Ann");
    // The fourth argument is stored as the language and the fifth as the country.
    EXPECT_EQ(back.Data, R"({"language":"34","country":"es"})");
    EXPECT_EQ(back.PlayerIdCollection.FacebookId(), kAnn);
    auto found = back.PlayerIdCollection.Ids.find(ChallengesWebService::kPushTokenId);
    ASSERT_NE(found, back.PlayerIdCollection.Ids.end());
    EXPECT_EQ(found->second, token);
    // Otherwise the UpdatePlayer call of this round could satisfy the wait of the next one.
    calls_.clear();
  }
}

TEST_F(ChallengesWebServiceTest, AChallengeIsSentPlayedAndEndedWonOrLost) {
  ASSERT_NO_FATAL_FAILURE(StartService());
  ChallengesWebService* ann = MakeFacade("Ann");
  ChallengesWebService* bob = MakeFacade("Bob");
  auto annPlayer = SignIn(*ann, kAnn);
  auto bobPlayer = SignIn(*bob, kBob);
  ASSERT_TRUE(annPlayer && bobPlayer);

  // An empty friend list is a list.
  std::optional<std::optional<std::vector<std::string>>> friends;
  // An inner optional without a value would mean that the request failed, which differs from a
  // player without friends.
  ann->GetFriendList([&](auto f) { friends = f; });
  std::optional<std::vector<std::string>> friendIds = Await(friends);
  ASSERT_TRUE(friendIds);
  EXPECT_TRUE(friendIds->empty());

  struct Case {
    bool won;
    const char* result;
  };
  // Both rounds use the same two players, so the service adds them up to the two matches checked
  // at the end.
  for (const Case c : {Case{false, "Defeat"}, Case{true, "Win"}}) {
    SCOPED_TRACE(c.result);
    engine::LogCapture log;
    std::shared_ptr<Challenge> sent = Send(*ann, kBob, 80.5f);
    ASSERT_TRUE(sent);
    // The status is 2 once the challenge has been sent and 4 once it has ended.
    EXPECT_EQ(sent->Status, 2);
    EXPECT_TRUE(log.contains("StartChallenge " + sent->ChallangeId + "  p1=" + annPlayer->PlayerId + "  p2=" +
                             bobPlayer->PlayerId));

    std::optional<ChallengesWebService::ChallengeList> active;
    bob->GetActiveChallanges([&](auto list) { active = list; });
    ChallengesWebService::ChallengeList received = Await(active);
    // In the second round the first challenge has ended and must no longer be listed, so there is
    // again exactly one.
    ASSERT_EQ(received.size(), 1u);
    std::shared_ptr<Challenge> challenge = received.front();
    std::optional<std::optional<std::string>> run;
    bob->ChallangeReceiverPlayMatch(challenge, [&](auto text) { run = text; });
    // Bob gets Ann's recorded run, the text that was sent with the challenge.
    EXPECT_EQ(Await(run), std::optional<std::string>(kRun));

    // The data is read first and then extended, so that Ann's bike and time stay in the text that
    // Bob sends back.
    ChallengeCustomData data = ChallengeCustomDataSerializer().Deserialize(challenge->CustomData);
    data.p2_bike = 9;
    data.p2_time = 77.25f;
    challenge->CustomData = ChallengeCustomDataSerializer().Serialize(data);
    // Counting starts anew here, so the checks below see just the requests made to end the
    // challenge.
    calls_.clear();
    std::optional<bool> stored;
    bob->FinishChallange(challenge, c.won, [&](bool ok) { stored = ok; });
    EXPECT_TRUE(Await(stored));
    // On a win the acknowledgement goes out before the callback is called, so it can be counted
    // without running more frames.
    EXPECT_EQ(Calls("AcknowledgeChallengeResult.aspx"), c.won ? 1 : 0);
    // The statistics do not hold up the answer and may follow it, so they are waited for.
    ASSERT_TRUE(RunUntil([&] { return Calls("LogChallengeStats.aspx") == 1; }, 6000));
    // The result is named from the receiver's side: Defeat when Bob lost.
    EXPECT_TRUE(log.contains(std::string("ChallengeResultType p2id=") + bobPlayer->PlayerId + " p2result=" + c.result));
    EXPECT_TRUE(log.contains("challange_id=" + challenge->ChallangeId + ", created_time="));
    EXPECT_TRUE(log.contains(",draws=0,total="));

    std::optional<ChallengesWebService::ChallengeList> finished;
    ann->GetFinishedChallanges([&](auto list) { finished = list; });
    ChallengesWebService::ChallengeList ended = Await(finished);
    ASSERT_FALSE(ended.empty());
    // In the second round Ann's list holds the challenge of the first round too, so the right one
    // is found by its id and not by its place.
    auto same = std::find_if(ended.begin(), ended.end(), [&](auto& e) { return e->ChallangeId == challenge->ChallangeId; });
    ASSERT_NE(same, ended.end());
    const Challenge& last = **same;
    EXPECT_EQ(last.Status, 4);
    EXPECT_EQ(last.CustomData, challenge->CustomData);
    // Acknowledged (before the answer) only when won.
    EXPECT_EQ(last.Player1AcknowledgedResult, c.won);
    // The receiver's run is not sent: its match holds the fixed text.
    ASSERT_TRUE(last.Player2Match);
    std::optional<std::string> second;
    // The match is read with the client itself, because the check is on the raw text held by the
    // service. A failed request gives "none", which cannot pass for that text.
    ann->GetComponent<OrvClient>()->matches->RequestMatchInfo(last.Player2Match->MatchId, [&](auto match, auto) {
      second = match ? match->RawData : "none";
    });
    EXPECT_EQ(Await(second), ChallengesWebService::kSecondMatchData);
  }

  // One defeat and one victory of Bob's, as both see them.
  std::optional<std::optional<ChallengesWebService::StatList>> stats;
  // One entry stands for the one opponent Ann had; the defeat and the victory make a total of 2,
  // with no draw.
  ann->GetChallengeStatList([&](auto s) { stats = s; });
  std::optional<ChallengesWebService::StatList> list = Await(stats);
  ASSERT_TRUE(list && list->size() == 1u);
  EXPECT_EQ(list->front()->TotalMatches(), 2u);
  EXPECT_EQ(list->front()->DrawCount, 0u);
}

TEST_F(ChallengesWebServiceTest, FailedStepsAnswerOnceAndSendNoMore) {
  ASSERT_NO_FATAL_FAILURE(StartService());
  ChallengesWebService* ann = MakeFacade("Ann");
  ChallengesWebService* bob = MakeFacade("Bob");
  auto annPlayer = SignIn(*ann, kAnn);
  auto bobPlayer = SignIn(*bob, kBob);
  ASSERT_TRUE(annPlayer && bobPlayer);
  engine::LogCapture log;

  // The friend cannot be found: no start is sent, none comes back once.
  OrvClient* annClient = ann->GetComponent<OrvClient>();
  const std::string server = annClient->players->m_server;
  // Only the players' client is pointed at an address that refuses connections, so the lookup of
  // the friend fails while the rest of Ann's clients could still reach the service.
  annClient->players->m_server = "http://127.0.0.1:1";
  int answers = 0;
  // A null answer adds 1 and a challenge adds 2, so a sum of 1 means exactly one answer, and a
  // null one. The five further frames give a second answer time to arrive.
  ann->StartChallange(kBob, "{}", kRun, [&](auto c) { answers += 1 + (c != nullptr); });
  ASSERT_TRUE(RunUntil([&] { return answers > 0; }, 6000));
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(Calls("StartChallenge.aspx"), 0);
  EXPECT_TRUE(log.contains("GetOrCreatePlayer error -1 "));
  // The address is put back because Ann sends a real challenge further down.
  annClient->players->m_server = server;

  // Ending an unknown challenge: false, while the statistics still go.
  auto unknown = std::make_shared<Challenge>();
  unknown->ChallangeId = "no-such-challenge";
  unknown->Player1 = annPlayer;
  unknown->Player2 = bobPlayer;
  calls_.clear();
  std::optional<bool> stored;
  // Although won is true, the failed ending must stop the acknowledgement; the statistics go out
  // all the same.
  bob->FinishChallange(unknown, true, [&](bool ok) { stored = ok; });
  EXPECT_FALSE(Await(stored));
  ASSERT_TRUE(RunUntil([&] { return Calls("LogChallengeStats.aspx") == 1; }, 6000));
  EXPECT_EQ(Calls("AcknowledgeChallengeResult.aspx"), 0);

  // The acknowledgement's second try, with the receiver's id.
  std::shared_ptr<Challenge> sent = Send(*ann, kBob, 60.0f);
  ASSERT_TRUE(sent);
  stored.reset();
  // Ended as lost, so no acknowledgement has been sent yet, and the calls below are the first for
  // this challenge.
  bob->FinishChallange(sent, false, [&](bool ok) { stored = ok; });
  ASSERT_TRUE(Await(stored));
  // An id the service does not know makes the try with player 1 fail, which leads to the one with
  // player 2.
  auto stranger = std::make_shared<PlayerSocial>();
  stranger->PlayerId = "not-a-player";
  struct Case {
    const char* what;
    std::shared_ptr<PlayerSocial> first, second;
    bool expected;
  };
  for (const Case& c : {Case{"second try", stranger, bobPlayer, true}, Case{"both fail", stranger, stranger, false}}) {
    SCOPED_TRACE(c.what);
    // The first case logs the ok line, and the second must not find it.
    log.clear();
    // A copy is changed, so the challenge that was sent keeps its real players for the next case.
    auto ack = std::make_shared<Challenge>(*sent);
    ack->Player1 = c.first;
    ack->Player2 = c.second;
    std::optional<bool> acknowledged;
    bob->AcknowledgeChallengeResult(ack, [&](bool ok) { acknowledged = ok; });
    EXPECT_EQ(Await(acknowledged), c.expected);
    EXPECT_EQ(log.contains("AcknowledgeChallengeResult ok"), c.expected);
  }

  // An unknown match: none, so the card can say so at once.
  auto lost = std::make_shared<Challenge>();
  lost->Player1Match = std::make_shared<ChallengesWebService::Match>();
  lost->Player1Match->MatchId = "no-such-match";
  std::optional<std::optional<std::string>> run;
  bob->ChallangeReceiverPlayMatch(lost, [&](auto text) { run = text; });
  // A timed-out wait would give an empty value too, but Await would have failed the test by then.
  EXPECT_FALSE(Await(run));
}

TEST_F(ChallengesWebServiceTest, ServiceInformationGivesOneStatePerCall) {
  struct Case {
    const char* what;
    const char* version;
    bool maintenance;
    bool connected;
    sServerState expected;
  };
  // The four flags are in the order no connection, not available, not compatible and error.
  // Version 1.7.3 is accepted although the minor part differs from 1.0.0, while 2.0 is not
  // compatible.
  const Case cases[] = {
      {"1.7.3", "1.7.3", false, true, {}},
      {"2.0", "2.0", false, true, {false, false, true, false}},
      {"unhealthy", "1.0.0", true, true, {false, true, false, false}},
      {"no connection", "1.0.0", false, false, {true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    challengeserver::ServerOptions options;
    options.serviceVersion = c.version;
    options.maintenance = c.maintenance;
    // A service takes its options when it starts, so each case needs a new one, and a new facade
    // made after it.
    ASSERT_NO_FATAL_FAILURE(StartService(options));
    // Nothing is expected to listen on port 1, so the probe is refused at once.
    Settings::Instance().SetOverride("internet_probe_url", c.connected ? probe_.url("/") : "http://127.0.0.1:1/");
    ChallengesWebService* facade = MakeFacade(c.what);
    calls_.clear();
    int answers = 0;
    std::optional<sServerState> state;
    facade->GetServiceInfo([&](sServerState s) {
      ++answers;
      state = s;
    });
    const sServerState got = Await(state);
    // Five more frames would show a second answer to the same call.
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(got.no_conection, c.expected.no_conection);
    EXPECT_EQ(got.no_available, c.expected.no_available);
    EXPECT_EQ(got.no_compatible, c.expected.no_compatible);
    EXPECT_EQ(got.error, c.expected.error);
    // Without internet the service is not asked at all, which is why the healthy service of the
    // last case makes no difference.
    EXPECT_EQ(Calls("GetServiceInfo.aspx"), c.connected ? 1 : 0);
  }
}

TEST_F(ChallengesWebServiceTest, UnreadableOrMissingServiceInformationIsAnError) {
  testsupport::LoopbackServer service;
  // The text is captured by value, because the handler is called after this lambda has returned.
  auto answer = [&service](std::string reply) {
    service.OnGet("/GetServiceInfo.aspx", [reply](const testsupport::LoopbackRequest&) {
      return testsupport::LoopbackReply{200, reply, "application/json"};
    });
  };
  // Both overrides are set before the facade is made, so its clients start with them.
  Settings::Instance().SetOverride(WebServiceSettings::kUrlKey, service.url(""));
  Settings::Instance().SetOverride(WebServiceSettings::kTimeoutKey, "1");
  ChallengesWebService* facade = MakeFacade("Facade");
  struct Case {
    const char* what;
    std::string reply;
    bool drop;
  };
  // The last reply is a good one, so the error in that case can come only from the dropped
  // connection.
  const Case cases[] = {
      {"no version", R"({"healthy":true})", false},
      {"no healthy", R"({"version":"1.0.0"})", false},
      {"healthy not a boolean", R"({"healthy":"maybe","version":"1.0.0"})", false},
      {"not JSON", "<html>", false},
      {"connection reset", R"({"healthy":true,"version":"1.0.0"})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    answer(c.reply);
    service.SetDropConnections(c.drop);
    std::optional<sServerState> state;
    facade->GetServiceInfo([&](sServerState s) { state = s; });
    const sServerState got = Await(state);
    // A broken reply must not be taken for maintenance or for an old game, so error stands alone.
    EXPECT_TRUE(got.error);
    EXPECT_FALSE(got.no_available || got.no_compatible || got.no_conection);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "RequestServiceInfo error: "));
  }

  // Silence: no answer while the service says nothing.
  service.SetDropConnections(false);
  service.SetDelay(std::chrono::milliseconds(3000));
  std::optional<sServerState> state;
  facade->GetServiceInfo([&](sServerState s) { state = s; });
  RunUntil([] { return false; }, 30);
  EXPECT_FALSE(state);
}

TEST_F(ChallengesWebServiceTest, RandomPlayersComeFromTheDebugListOnlyWithTheRootsFlag) {
  ASSERT_NO_FATAL_FAILURE(StartService());
  ChallengesWebService* ann = MakeFacade("Ann");
  auto annPlayer = SignIn(*ann, kAnn);
  ASSERT_TRUE(annPlayer);
  // The debug tools flag is kept in Main, so a Main must exist before the facade is asked.
  Main* main = engine::GameObject::Create("Main")->AddComponent<Main>();
  // The facade's own switch and list are set for both rounds; it is Main's flag alone that decides
  // which page is requested.
  ann->_test_random_users = true;
  ann->_test_random_users_list = {annPlayer->PlayerId};
  for (bool debugTools : {false, true}) {
    SCOPED_TRACE(debugTools);
    main->setDebugTools(debugTools);
    calls_.clear();
    std::optional<std::optional<ChallengesWebService::PlayerList>> list;
    ann->GetRandomPlayerList(4, [&](auto l) { list = l; });
    std::optional<ChallengesWebService::PlayerList> players = Await(list);
    ASSERT_TRUE(players);
    // With the flag the ids of the list are fetched as ordinary players, without it the service
    // picks the players.
    EXPECT_EQ(Calls("GetRandomPlayerList.aspx"), debugTools ? 0 : 1);
    EXPECT_EQ(Calls("GetPlayerList.aspx"), debugTools ? 1 : 0);
    if (debugTools) {
      // Four players were asked for, but the debug list holds one id, so one comes back.
      ASSERT_EQ(players->size(), 1u);
      EXPECT_EQ(players->front()->PlayerId, annPlayer->PlayerId);
    }
  }
}

TEST_F(ChallengesWebServiceTest, ClearWebServiceDataRemovesThePlayerOnlyWhenSignedIn) {
  ASSERT_NO_FATAL_FAILURE(StartService());
  // The stored player id set in the loop belongs to this test's data folder; the preferences are
  // closed again at the end.
  engine::PlayerPrefs::Open(dataDir());
  engine::GameObject::Create("Main")->AddComponent<Main>();
  // The result is not kept, since the test calls GDPRManager, which is not given a facade.
  MakeFacade("Facade");
  struct Case {
    const char* what;
    std::string storedId, fbid, key;
    bool expected;
    int removals;
  };
  // With either id missing there is nothing to remove, which counts as success without a request.
  // A failed sign-in gives false and must not lead to a removal.
  const Case cases[] = {
      {"no stored id", "", kAnn, kKey, true, 0},
      {"no social id", "p1", "", kKey, true, 0},
      {"failed sign-in", "p1", kAnn, "wrong", false, 0},
      {"removed", "p1", kAnn, kKey, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Configuration::Instance().SetLocalQzoPlayerId(c.storedId);
    // Set again in each round, so that the wrong key of the third case does not reach the fourth.
    Settings::Instance().SetOverride(WebServiceSettings::kSigningKeyKey, c.key);
    calls_.clear();
    std::optional<bool> cleared;
    GDPRManager::Instance().ClearWebServiceData(c.fbid, [&](bool ok) { cleared = ok; });
    EXPECT_EQ(Await(cleared), c.expected);
    EXPECT_EQ(Calls("RemovePlayerData.aspx"), c.removals);
    // The sign-in is tried once whenever both ids are present, also with the wrong key.
    EXPECT_EQ(Calls("Authenticate.aspx"), c.storedId.empty() || c.fbid.empty() ? 0 : 1);
  }
  engine::PlayerPrefs::Close();
}

// ---- internet check ------------------------------------------------------------------

class InternetCheckTest : public ChallengesWebServiceTest {
 protected:
  // No service is started in these tests, as the internet check needs just the probe page.
  InternetCheckTest() { facade = MakeFacade("Facade"); }

  void Page(const std::string& path, std::string body) {
    probe_.OnGet(path, [body](const testsupport::LoopbackRequest&) { return testsupport::LoopbackReply{200, body}; });
    // The page also becomes the probe address, so a test that wants another one must override it
    // after this call.
    Settings::Instance().SetOverride("internet_probe_url", probe_.url(path));
  }
  // Waits on the wall clock, without frames, for the probe's flag.
  static bool FlagWithin(double seconds) {
    // No frame runs in this loop, so the facade cannot answer meanwhile, and a test can afterwards
    // count the frames the answer takes.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (AsyncInternetCheck::InternetAvailable()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Waits for the probe's request to be over (answered or failed).
  void ProbeOver() { engine::WorkerPool::Shared().WaitIdle(); }

  ChallengesWebService* facade = nullptr;
};

TEST_F(InternetCheckTest, TheMarkerPageAnswersTrueWithinTwoFrames) {
  for (const char* path : {"/page", "/moved"}) {
    SCOPED_TRACE(path);
    // The marker starts at character 53, after 30 spaces and 23 characters of the tag, and ends at
    // 71. That is inside the first 80, and the long tail shows that the rest of the page does not
    // matter.
    Page("/page", std::string(30, ' ') + "<html itemtype=\"http://schema.org/WebPage\">" + std::string(500, 'x'));
    probe_.OnGet("/moved", [this](const testsupport::LoopbackRequest&) {
      // The redirect must be followed, so that /moved gives the same answer as /page itself.
      return testsupport::LoopbackReply{302, "", "text/plain", {{"Location", probe_.url("/page")}}};
    });
    Settings::Instance().SetOverride("internet_probe_url", probe_.url(path));
    std::vector<bool> answers;
    facade->GetInternetConnectionAvailable([&](bool ok) { answers.push_back(ok); });
    // The flag is awaited first, so that the two frames below measure the facade alone and not the
    // speed of the connection.
    ASSERT_TRUE(FlagWithin(5.0));
    RunUntil([&] { return !answers.empty(); }, 2);
    ASSERT_EQ(answers, std::vector<bool>{true});
    // The time-out later finds nothing to answer.
    engine::WallClock::AdvanceForTests(ChallengesWebService::kInternetTimeout + 0.1);
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(answers.size(), 1u);
  }
}

TEST_F(InternetCheckTest, NoMarkerOrNoPageIsFalseAtThreeSeconds) {
  struct Case {
    const char* what;
    std::string url;
  };
  // 80 spaces put the start of the marker just behind the part of the page that is searched.
  Page("/late-marker", std::string(80, ' ') + "schema.org/WebPage");
  const std::string lateMarker = probe_.url("/late-marker");
  probe_.OnGet("/missing", [](const testsupport::LoopbackRequest&) {
    // The body holds the marker, so it is the 404 status that must make the check fail.
    return testsupport::LoopbackReply{404, "schema.org/WebPage"};
  });
  const Case cases[] = {
      {"refused", "http://127.0.0.1:1/"},
      {"marker past character 80", lateMarker},
      {"not found", probe_.url("/missing")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings::Instance().SetOverride("internet_probe_url", c.url);
    std::vector<bool> answers;
    facade->GetInternetConnectionAvailable([&](bool ok) { answers.push_back(ok); });
    // The request is over before any frame runs, so the empty answers below show that a failed
    // probe is not reported early; false comes with the time-out.
    ProbeOver();
    RunUntil([] { return false; }, 10);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(AsyncInternetCheck::InternetAvailable());
    // The extra 0.1 takes the clock clearly past the limit rather than exactly onto it.
    engine::WallClock::AdvanceForTests(ChallengesWebService::kInternetTimeout + 0.1);
    RunUntil([&] { return !answers.empty(); }, 5);
    EXPECT_EQ(answers, std::vector<bool>{false});
  }
}

TEST_F(InternetCheckTest, ALatePageAnswersNothingAndASecondCallJoinsTheFirst) {
  Page("/page", "<html itemtype=\"http://schema.org/WebPage\">");
  // The page needs 400 real milliseconds, while the clock is moved past the limit at once, so the
  // time-out wins.
  probe_.SetDelay(std::chrono::milliseconds(400));
  std::vector<bool> first, second;
  facade->GetInternetConnectionAvailable([&](bool ok) { first.push_back(ok); });
  facade->GetInternetConnectionAvailable([&](bool ok) { second.push_back(ok); });
  // The page comes after the time-out: both callers hear false once.
  engine::WallClock::AdvanceForTests(ChallengesWebService::kInternetTimeout + 0.1);
  RunUntil([&] { return !first.empty(); }, 5);
  // The first call started the wait, and the joined one ends with it, so one time-out answers
  // both.
  EXPECT_EQ(first, std::vector<bool>{false});
  EXPECT_EQ(second, std::vector<bool>{false});
  ProbeOver();
  // The late page still sets the flag, so the flag alone does not tell what the callers were
  // given.
  EXPECT_TRUE(AsyncInternetCheck::InternetAvailable());
  RunUntil([] { return false; }, 5);
  // The five frames with the flag set must not bring the two callers a second answer.
  EXPECT_EQ(first.size() + second.size(), 2u);

  // A joined check in time: one probe, both callers true.
  probe_.SetDelay(std::chrono::milliseconds(0));
  // Requests of the first half are dropped, so the count at the end covers the joined check alone.
  probe_.ClearRequests();
  first.clear();
  second.clear();
  facade->GetInternetConnectionAvailable([&](bool ok) { first.push_back(ok); });
  facade->GetInternetConnectionAvailable([&](bool ok) { second.push_back(ok); });
  // Just the first caller is waited for; the second must have its answer by the same time.
  ASSERT_TRUE(RunUntil([&] { return !first.empty(); }, 3000));
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_EQ(second, std::vector<bool>{true});
  EXPECT_EQ(probe_.requestCount(), 1u);
}

}  // namespace
