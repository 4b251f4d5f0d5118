// The web-service clients against a loopback HTTP server: what each call
// sends, how replies and failures come back, and the server-time client.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/config/Clock.h"
#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/format/Md5.h"
#include "game/online/DateTimeWebServiceClient.h"
#include "game/online/webservice/OrvClient.h"
#include "game/online/webservice/WebServiceSettings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Orv;
using engine::DateTime;
using testsupport::Fields;
using testsupport::LoopbackReply;
using testsupport::LoopbackRequest;
using testsupport::LoopbackServer;
using ChallangeMatchmaking::ChallengeHttpClient;
using ChallangeMatchmaking::ChallengeResultType;
using ChallangeMatchmaking::Model::Challenge;
using Social::Model::PlayerPlatformIdCollection;
using Social::Model::PlayerSocial;
using Social::Model::UserSession;

constexpr const char* kKey = "k3y-T3st!";
const char* const kSigned[] = {"auth_player_id", "token", "timestamp", "icc"};

// The order of the fields is kept, so comparing the result checks the sequence as well as which
// keys are present.
std::vector<std::string> Keys(const Fields& fields) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : fields) keys.push_back(k);
  return keys;
}

// MD5 of every value but "icc", in order, then the key: computed here by hand.
std::string ExpectedIcc(const Fields& fields) {
  std::string text;
  // Values are joined with no separator and no key names, so the order of the fields changes the
  // result. Skipping "icc" lets the same function take a list about to be signed or one received
  // with its signature. For fb_id=fb the text hashed is "fb" followed by the key.
  for (const auto& [k, v] : fields)
    if (k != "icc") text += v;
  return engine::Md5Hex(text + kKey);
}

// Real clients on one game object talk to a real HTTP server in the same process. A test registers
// replies, makes a call, runs the loop until the callback has come, then looks at what the server
// received. No session exists until SignIn is called, which some tests use to show what happens
// without one.
class WebServiceClientTest : public testsupport::WorldFixture {
 protected:
  WebServiceClientTest() {
    // Settings are a process-wide singleton, so overrides from an earlier test are dropped before
    // the signing key is set.
    engine::Settings::Instance().ResetForTests();
    engine::Settings::Instance().SetOverride(WebServiceSettings::kSigningKeyKey, kKey);
    holder_ = engine::GameObject::Create("OrvClient");
    holder_->AddComponent<ChallengeHttpClient>();
    holder_->AddComponent<ChallangeMatchmaking::MatchHttpClient>();
    holder_->AddComponent<Social::MultiPlatformAuthClient>();
    holder_->AddComponent<Social::PlayerHttpClient>();
    holder_->AddComponent<Social::FriendHttpClient>();
    holder_->AddComponent<ChallangeMatchmaking::NotificationsHttpClient>();
    client_ = holder_->AddComponent<OrvClient>();
    holder_->AddComponent<DateTimeWebServiceClient>();
    // This comes last because PointAt reads the client pointers from OrvClient and also looks up
    // the time client on the holder; all of them have to be there by now.
    PointAt(server_.url(""));
  }
  ~WebServiceClientTest() override {
    engine::Settings::Instance().ResetForTests();
    // SignIn freezes the global clock, so the system clock is restored for later tests.
    engine::Clock::UseSystem();
  }

  void PointAt(const std::string& base) {
    for (OrvHttpClient* c : std::initializer_list<OrvHttpClient*>{
             client_->challenges.get(), client_->matches.get(), client_->authentication.get(),
             client_->players.get(), client_->friends.get(), client_->notifications.get()})
      c->m_server = base;
    // The time client is not among OrvClient's members used above, so it is reached through the
    // holder.
    holder_->GetComponent<DateTimeWebServiceClient>()->m_server = base;
  }

  // A session of player "me" created at 2016-01-02 00:00:00, read 2.5 s ago.
  void SignIn() {
    // The order matters: Start runs at the frozen instant and the clock moves 2.5 s afterwards.
    // Signed calls then carry the creation date plus that elapsed time, 86,400,000 + 2,500 =
    // 86,402,500 ms, where the first part is the one day from 2016-01-01 to 2016-01-02. The frozen
    // instant itself does not show in the sum.
    engine::Clock::SetFixed(1'700'000'000'000);
    auto session = std::make_shared<UserSession>();
    session->Player = std::make_shared<PlayerSocial>();
    session->Player->PlayerId = "me";
    session->Token = "tok";
    session->CreationDate = *DateTime::Make(2016, 1, 2);
    session->Start();
    engine::Clock::Advance(2'500);
    // The clients take their session from here; tests read it back through challenges->session and
    // authentication->session.
    client_->AcceptSession(session);
  }

  void Answer(const std::string& path, std::string body) {
    // The body is captured by value because the handler stays registered after this method has
    // returned. The same handler serves both verbs, so a wrong verb still gets a reply and is
    // caught by the check on the recorded method.
    auto reply = [body](const LoopbackRequest&) { return LoopbackReply{200, body, "application/json"}; };
    server_.OnGet(path, reply);
    server_.OnPost(path, reply);
  }

  bool Wait(const std::function<bool()>& pred) { return RunUntil(pred, 6000); }

  LoopbackServer server_;
  engine::GameObject* holder_ = nullptr;
  OrvClient* client_ = nullptr;
};

TEST_F(WebServiceClientTest, EachOperationSendsItsVerbPathAndSignedParameters) {
  SignIn();
  struct Case {
    const char* method;
    const char* path;
    std::function<void(OrvClient&, int& calls)> call;
    // The parameters that belong to this operation, in the order they are sent. The four common
    // ones are appended in the loop.
    Fields own;
  };
  // Accepts whatever arguments a callback is given, so one counter fits operations with different
  // result types. It keeps a reference to calls, which therefore has to outlive the request.
  auto count = [](int& calls) { return [&calls](auto&&...) { ++calls; }; };
  // The same identifier travels in two forms: as JSON text in platform_ids for updating and
  // creating, and as a plain fb_id for GetOrCreatePlayer.
  PlayerPlatformIdCollection ids;
  ids.FacebookId("fb1");
  auto update = std::make_shared<Social::PlayerUpdateRequest>("me");
  update->PlatformIdCollection(ids, false).Nickname("Ann").CustomData("{}");
  const std::vector<Case> cases = {
      {"GET", "/AddFriend.aspx", [&](OrvClient& c, int& n) { c.friends->AddFriend("f1", count(n)); },
       {{"player_id", "me"}, {"friend_id", "f1"}}},
      {"GET", "/GetFriendList.aspx", [&](OrvClient& c, int& n) { c.friends->GetFriendList(0, 10, count(n)); },
       {{"player_id", "me"}, {"from", "0"}, {"count", "10"}}},
      {"POST", "/UpdatePlayer.aspx", [&](OrvClient& c, int& n) { c.players->UpdatePlayerInfo(*update, count(n)); },
       {{"player_id", "me"}, {"platform_ids", R"({"facebook":"fb1"})"}, {"platform_ids_replace", "false"},
        {"nickname", "Ann"}, {"custom_data", "{}"}}},
      {"GET", "/GetOrCreatePlayer.aspx", [&](OrvClient& c, int& n) { c.players->GetOrCreatePlayer(ids, count(n)); },
       {{"fb_id", "fb1"}}},
      {"POST", "/CreatePlayer.aspx",
       [&](OrvClient& c, int& n) { c.players->CreatePlayer(count(n), "Ann", "dev", ids, "{}"); },
       {{"nickname", "Ann"}, {"device_id", "dev"}, {"platform_ids", R"({"facebook":"fb1"})"}, {"custom_data", "{}"}}},
      {"GET", "/GetPlayerList.aspx", [&](OrvClient& c, int& n) { c.players->GetPlayerList({"a", "b"}, count(n)); },
       {{"player_ids", "a,b"}}},
      {"GET", "/GetRandomPlayerList.aspx", [&](OrvClient& c, int& n) { c.players->GetRandomPlayerList(5, count(n)); },
       {{"player_id", "me"}, {"count", "5"}}},
      {"GET", "/RemovePlayerData.aspx",
       [&](OrvClient& c, int& n) { c.players->RemovePlayerData(*c.challenges->session->Player, count(n)); },
       {{"player_id", "me"}}},
      {"POST", "/StartChallenge.aspx",
       [&](OrvClient& c, int& n) { c.challenges->StartChallenge("me", "you", "{\"c\":1}", "ghost", 2, count(n)); },
       {{"sender_id", "me"}, {"receiver_id", "you"}, {"match_data", "ghost"}, {"status", "2"}, {"custom_data", "{\"c\":1}"}}},
      {"POST", "/ChallengeResult.aspx",
       [&](OrvClient& c, int& n) { c.challenges->EndChallenge("c1", "{}", "run", "1", 4, count(n)); },
       {{"challenge_id", "c1"}, {"match_data", "run"}, {"result", "1"}, {"status", "4"}, {"custom_data", "{}"}}},
      {"GET", "/GetActiveChallenge.aspx", [&](OrvClient& c, int& n) { c.challenges->RequestActiveChallenge("c1", count(n)); },
       {{"challenge_id", "c1"}}},
      {"GET", "/GetActiveChallenge.aspx",
       [&](OrvClient& c, int& n) { c.challenges->RequestPlayerActiveChallenges("me", 0, 10, count(n)); },
       {{"player_id", "me"}, {"from", "0"}, {"count", "10"}}},
      {"GET", "/GetChallengeResult.aspx",
       [&](OrvClient& c, int& n) { c.challenges->RequestFinishedChallenge("c1", count(n)); }, {{"challenge_id", "c1"}}},
      {"GET", "/GetChallengeResult.aspx",
       [&](OrvClient& c, int& n) { c.challenges->RequestPlayerFinishedChallenges("me", 0, 10, count(n)); },
       {{"player_id", "me"}, {"from", "0"}, {"count", "10"}}},
      {"GET", "/GetChallengeStats.aspx",
       [&](OrvClient& c, int& n) { c.challenges->RequestChallangeStats("me", "you", count(n)); },
       {{"player_id", "me"}, {"player2_id", "you"}}},
      {"GET", "/GetChallengeStats.aspx", [&](OrvClient& c, int& n) { c.challenges->RequestChallangeStatList("me", count(n)); },
       {{"player_id", "me"}}},
      {"POST", "/LogChallengeStats.aspx",
       [&](OrvClient& c, int& n) { c.challenges->LogChallengeStats("me", "you", ChallengeResultType::Defeat, count(n)); },
       {{"player_id", "me"}, {"oponent_id", "you"}, {"result", "2"}}},
      {"POST", "/AcknowledgeChallengeResult.aspx",
       [&](OrvClient& c, int& n) { c.challenges->AcknowledgeChallengeResult("c1", "me", count(n)); },
       {{"player_id", "me"}, {"challenge_id", "c1"}}},
      {"GET", "/GetMatch.aspx", [&](OrvClient& c, int& n) { c.matches->RequestMatchInfo("m1", count(n)); },
       {{"match_id", "m1"}}},
      {"GET", "/GetNotificationsCount.aspx",
       [&](OrvClient& c, int& n) { c.notifications->GetNotificationsCount("me", count(n)); }, {{"player_id", "me"}}},
      {"GET", "/ClearNotificationsCount.aspx",
       [&](OrvClient& c, int& n) { c.notifications->ClearNotificationsCount("me", count(n)); }, {{"player_id", "me"}}},
  };
  // Replies are registered for all rows up front. An empty object is not a full result for each
  // operation, but this test counts callbacks and looks at requests, not at results.
  for (const Case& c : cases) Answer(c.path, "{}");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path);
    // Each row starts with an empty request log, so the count of one below belongs to this call
    // alone.
    server_.ClearRequests();
    int calls = 0;
    c.call(*client_, calls);
    ASSERT_TRUE(Wait([&] { return calls > 0; }));
    // The predicate never holds, so the loop runs on to its limit and a second callback or a
    // repeated request would have time to show up.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(server_.requestCount(), 1u);
    LoopbackRequest got = server_.requests()[0];
    EXPECT_EQ(got.method, c.method);
    EXPECT_EQ(got.path, c.path);
    // GET parameters are read from the query string, POST parameters from the form body.
    const Fields& sent = got.method == "GET" ? got.query : got.form;
    Fields expected = c.own;
    expected.push_back({"auth_player_id", "me"});
    expected.push_back({"token", "tok"});
    expected.push_back({"timestamp", std::to_string(86'400'000 + 2'500)});
    // The signature is computed before it is appended, over everything already in the list. For
    // AddFriend the hashed text is me, f1, me, tok, 86402500 and then the key, all run together.
    expected.push_back({"icc", ExpectedIcc(expected)});
    // Both sides are ordered lists, so a swapped pair fails just as a missing or extra one does.
    EXPECT_EQ(sent, expected);
  }
}

TEST_F(WebServiceClientTest, EmptyValuesAreLeftOutAndValuesArriveUnchanged) {
  SignIn();
  Answer("/UpdatePlayer.aspx", R"({"result":true})");
  Answer("/GetPlayerList.aspx", "{}");
  Answer("/GetOrCreatePlayer.aspx", R"({"player_id":"x"})");
  Answer("/GetServiceInfo.aspx", R"({"healthy":true,"version":"1.0.0","n":3})");
  int calls = 0;
  bool updated = false;
  Social::PlayerUpdateRequest update("me");
  // Three rules in one chain: an empty nickname is not sent at all, setting custom data twice
  // keeps the last value in a single field, and a free parameter goes after the operation's own
  // ones but before the common four.
  update.Nickname("").CustomData("first").CustomData("last").Parameter("late", "v");
  client_->players->UpdatePlayerInfo(update, [&](bool ok, auto) { updated = ok, ++calls; });
  bool emptyList = false;
  // With no ids the request still goes out, without player_ids. The empty object that comes back
  // gives an empty list, not a null one.
  client_->players->GetPlayerList({}, [&](auto list, auto) { emptyList = list && list->empty(), ++calls; });
  // Characters with a meaning in URLs, a space and a non-ASCII letter: the value has to be escaped
  // on the way out and come back whole on the server.
  const std::string odd = "a&b=c#d+e f é";
  client_->players->GetOrCreatePlayer(odd, [&](auto, auto) { ++calls; });
  std::optional<ChallengeHttpClient::ServiceInfo> info;
  client_->challenges->RequestServiceInfo([&](auto i, auto) { info = i, ++calls; });
  ASSERT_TRUE(Wait([&] { return calls == 4; }));
  EXPECT_TRUE(updated);
  EXPECT_TRUE(emptyList);
  // Four calls are in flight at once, so their order of arrival is not fixed and each request is
  // recognised by its path.
  for (const LoopbackRequest& r : server_.requests()) {
    SCOPED_TRACE(r.path);
    if (r.path == "/UpdatePlayer.aspx") {
      EXPECT_EQ(Keys(r.form), (std::vector<std::string>{"player_id", "custom_data", "late", "auth_player_id", "token",
                                                        "timestamp", "icc"}));
      // Index 1 is custom_data, since the empty nickname takes no place after player_id.
      EXPECT_EQ(r.form[1].second, "last");
      EXPECT_EQ(r.form.back().second, ExpectedIcc(r.form));
    } else if (r.path == "/GetPlayerList.aspx") {
      EXPECT_EQ(Keys(r.query), (std::vector<std::string>{"auth_player_id", "token", "timestamp", "icc"}));
    } else if (r.path == "/GetOrCreatePlayer.aspx") {
      EXPECT_EQ(r.query[0], (std::pair<std::string, std::string>{"player_id", odd}));
      // The server's decoded values are hashed here, so a match shows that the signature covers
      // the raw text and not its escaped form.
      EXPECT_EQ(r.query.back().second, ExpectedIcc(r.query));
    } else {
      // The target is the bare path: this call carries no query, hence no session fields and no
      // signature.
      EXPECT_EQ(r.target, "/GetServiceInfo.aspx");
    }
  }
  ASSERT_TRUE(info);
  // Service info comes back as text whatever its JSON type was: the boolean true reads "True" with
  // a capital, the number 3 reads "3".
  EXPECT_EQ(info->find("healthy")->second, "True");
  EXPECT_EQ(info->find("version")->second, "1.0.0");
  EXPECT_EQ(info->find("n")->second, "3");
}

TEST_F(WebServiceClientTest, SignedCallsWithoutSessionOrKeyAnswerAtOnceAndSendNothing) {
  std::optional<OrvError> error;
  bool none = false;
  client_->players->GetPlayerList({"a"}, [&](auto list, auto e) { none = !list, error = e; });
  ASSERT_TRUE(error);  // inside the call
  EXPECT_TRUE(none);
  EXPECT_EQ(error->Code, 20003);
  EXPECT_EQ(error->Message, "User session not initialized! Did you authenticate?");
  bool flag = true;
  // The flag starts as true so that the false checked below can only have been written by the
  // callback, again within the call itself.
  client_->players->RemovePlayerData(PlayerSocial{}, [&](bool ok, auto e) { flag = ok, error = e; });
  EXPECT_FALSE(flag);
  EXPECT_EQ(error->Code, 20003);

  // With a session in place, the missing key is what stops the next calls. This shows the two
  // conditions apart, each with its own code and message.
  SignIn();
  engine::Settings::Instance().SetOverride(WebServiceSettings::kSigningKeyKey, "");
  // The error left by the calls above is cleared, so a value found below comes from AddFriend.
  error.reset();
  client_->friends->AddFriend("f", [&](auto e) { error = e; });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Code, -1);
  EXPECT_EQ(error->Message, "signing key not set");
  std::shared_ptr<UserSession> kept;
  client_->authentication->Authenticate("me", [&](auto s, auto e) { kept = s, error = e; });
  EXPECT_EQ(error->Message, "signing key not set");
  // A failed Authenticate hands back the session already held, together with the error, so a
  // caller cannot take a non-null session as a sign of success.
  EXPECT_EQ(kept, client_->authentication->session);
  // The loop gets a chance to run before the count, as a request sent late would otherwise go
  // unnoticed.
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(WebServiceClientTest, TwoCallsAnsweredInReverseOrderEachGetTheirOwnReply) {
  SignIn();
  // The reply echoes the id it was asked for, and the slow one is held for 300 ms. The second call
  // is thus answered while the first is still waiting.
  server_.OnGet("/GetOrCreatePlayer.aspx", [](const LoopbackRequest& r) {
    std::string id = r.param("player_id").value_or("");
    if (id == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return LoopbackReply{200, R"({"player_id":")" + id + "\"}", "application/json"};
  });
  std::vector<std::string> order;
  client_->players->GetOrCreatePlayer("slow", [&](auto p, auto) { order.push_back("slow:" + p->PlayerId); });
  client_->players->GetOrCreatePlayer("fast", [&](auto p, auto) { order.push_back("fast:" + p->PlayerId); });
  ASSERT_TRUE(Wait([&] { return order.size() == 2; }));
  // The left half names the callback and the right half the reply it was given. The order shows
  // that the fast call overtook, the matching halves that the replies were not mixed up.
  EXPECT_EQ(order, (std::vector<std::string>{"fast:fast", "slow:slow"}));
}

TEST_F(WebServiceClientTest, ReplyShapesOfTheClients) {
  SignIn();
  // Each body here is valid JSON but lacks something or carries an error node. What a missing node
  // means differs by operation: an error for AddFriend and GetFriendList, an empty list without
  // error for the challenge stats.
  Answer("/AddFriend.aspx", R"({"other":1})");
  Answer("/GetFriendList.aspx", R"({"count":2})");
  Answer("/GetChallengeStats.aspx", R"({})");
  Answer("/GetServiceInfo.aspx", R"({"error":{"c":503,"m":"maintenance"}})");
  Answer("/StartChallenge.aspx", R"({"error":{"c":7,"m":"no such player"}})");
  Answer("/GetNotificationsCount.aspx", R"({"count":4})");
  int calls = 0;
  std::optional<OrvError> friendError, listError, infoError, startError;
  bool statListEmpty = false, infoNone = false;
  std::shared_ptr<Challenge> returned;
  std::shared_ptr<ChallangeMatchmaking::Model::NotificationCount> notices;
  client_->friends->AddFriend("f", [&](auto e) { friendError = e, ++calls; });
  client_->friends->GetFriendList(0, 10, [&](auto, auto e) { listError = e, ++calls; });
  client_->challenges->RequestChallangeStatList("me", [&](auto l, auto e) { statListEmpty = l && l->empty() && !e, ++calls; });
  client_->challenges->RequestServiceInfo([&](auto i, auto e) { infoNone = !i, infoError = e, ++calls; });
  auto sent = std::make_shared<Challenge>();
  // The overload taking a record gets both players and the first player's match filled in before
  // the call. The remaining fields keep their defaults.
  sent->Player1 = std::make_shared<PlayerSocial>();
  sent->Player2 = std::make_shared<PlayerSocial>();
  sent->Player1Match = std::make_shared<ChallangeMatchmaking::Model::Match>();
  sent->CustomData = "mine";
  client_->challenges->StartChallenge(sent, [&](auto c, auto e) { returned = c, startError = e, ++calls; });
  client_->notifications->GetNotificationsCount("me", [&](auto n, auto) { notices = n, ++calls; });
  ASSERT_TRUE(Wait([&] { return calls == 6; }));
  ASSERT_TRUE(friendError);
  EXPECT_EQ(friendError->Code, 1000);
  EXPECT_EQ(friendError->Message, "");
  ASSERT_TRUE(listError);
  // An error can carry code 0. Whether a call failed is told by the optional being set, not by a
  // non-zero code.
  EXPECT_EQ(listError->Code, 0);
  EXPECT_EQ(listError->Message, "Missing friends node");
  EXPECT_TRUE(statListEmpty);
  EXPECT_TRUE(infoNone);
  ASSERT_TRUE(infoError);
  // In an error node, c becomes the code and m the message.
  EXPECT_EQ(infoError->Code, 503);
  EXPECT_EQ(infoError->Message, "maintenance");
  // The comparison is between pointers, not contents.
  EXPECT_EQ(returned, sent);  // the caller's own record, with the error
  EXPECT_EQ(returned->CustomData, "mine");
  EXPECT_EQ(startError->Code, 7);
  ASSERT_TRUE(notices);
  EXPECT_EQ(notices->Count, 4);
}

TEST_F(WebServiceClientTest, AuthenticationOpensAndKeepsTheSession) {
  int replies = 0;
  server_.OnGet("/Authenticate.aspx", [&replies](const LoopbackRequest&) {
    // The first request opens a session and later ones are refused. The reply depends on this
    // count, so the second call below is not started until the first has been answered.
    if (++replies == 1)
      return LoopbackReply{200, R"({"key":"k1","created":"05/01/2024 12:00:00","duration":"01:00:00",)"
                                R"("player":{"player_id":"p1"}})",
                           "application/json"};
    return LoopbackReply{200, R"({"error":{"c":2,"m":"bad signature"}})", "application/json"};
  });
  PlayerPlatformIdCollection ids;
  ids.FacebookId("fb");
  std::vector<std::pair<std::shared_ptr<UserSession>, std::optional<OrvError>>> answers;
  client_->authentication->Authenticate(ids, [&](auto s, auto e) { answers.emplace_back(s, e); });
  ASSERT_TRUE(Wait([&] { return answers.size() == 1; }));
  client_->authentication->Authenticate(ids, [&](auto s, auto e) { answers.emplace_back(s, e); });
  ASSERT_TRUE(Wait([&] { return answers.size() == 2; }));
  ASSERT_TRUE(answers[0].first);
  EXPECT_FALSE(answers[0].second);
  // The token is the MD5 of the key in the reply, not the key itself.
  EXPECT_EQ(answers[0].first->Token, engine::Md5Hex("k1"));
  EXPECT_EQ(answers[0].first->Player->PlayerId, "p1");
  EXPECT_EQ(answers[1].first, answers[0].first);  // the failure reports the session held
  EXPECT_EQ(answers[1].second->Code, 2);
  // The refused second attempt neither cleared nor replaced the session.
  EXPECT_EQ(client_->authentication->session, answers[0].first);
  LoopbackRequest first = server_.requests()[0];
  // Authentication is signed without a session: no player id, token or timestamp is sent, and the
  // signature covers just "fb" and the key.
  EXPECT_EQ(first.query, (Fields{{"fb_id", "fb"}, {"icc", engine::Md5Hex(std::string("fb") + kKey)}}));
}

TEST_F(WebServiceClientTest, FaultsEndInOneCallbackEach) {
  SignIn();
  // Ten thousand opening brackets, then as many closing ones: well-formed JSON whose depth alone
  // has to end in an ordinary error and not in an exhausted stack.
  std::string nested(10000, '[');
  nested += std::string(10000, ']');
  struct Case {
    const char* name;
    int status;
    std::string body;
    int code;
  };
  // Code -1 covers bad status, unreadable text and a root that is not an object. The 3 MB row is a
  // well-formed object with 3,145,728 characters in one value, and it fails as well. The last row
  // is read as a service error; its code is not a number, so it becomes 0 while the error stays
  // set.
  const std::vector<Case> cases = {
      {"500 with HTML", 500, "<html><body>oops</body></html>", -1},
      {"empty body", 200, "", -1},
      {"html", 200, "<html>", -1},
      {"truncated", 200, R"({"player_id":"p)", -1},
      {"array", 200, R"([{"player_id":"p"}])", -1},
      {"nested arrays", 200, nested, -1},
      {"3 MB", 200, "{\"player_id\":\"" + std::string(3 * 1024 * 1024, 'x') + "\"}", -1},
      {"c as text", 200, R"({"error":{"c":"abc","m":"odd"}})", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.OnGet("/GetOrCreatePlayer.aspx", [&c](const LoopbackRequest&) { return LoopbackReply{c.status, c.body}; });
    int calls = 0;
    std::shared_ptr<PlayerSocial> player;
    std::optional<OrvError> error;
    client_->players->GetOrCreatePlayer("p", [&](auto p, auto e) { player = p, error = e, ++calls; });
    ASSERT_TRUE(Wait([&] { return calls > 0; }));
    // The loop runs on after the first callback so that a second one for the same fault would be
    // counted.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, c.code);
  }

  // Faults below the level of a reply body. The closed flag marks the row whose server is gone
  // before the call is made.
  struct Transport {
    const char* name;
    std::function<void(LoopbackServer&)> setUp;
    bool closed;
  };
  // The 404 row needs no set-up, because a new server has no handler for the path.
  const std::vector<Transport> transports = {
      {"404", [](LoopbackServer&) {}, false},
      {"dropped", [](LoopbackServer& s) { s.SetDropConnections(true); }, false},
      {"slow", [](LoopbackServer& s) { s.SetDelay(std::chrono::seconds(5)); }, false},
      {"refused", [](LoopbackServer&) {}, true},
  };
  // The slow server waits 5 s. With this time-out the call has to fail well before that, which the
  // 4 s bound below checks.
  engine::Settings::Instance().SetOverride(WebServiceSettings::kTimeoutKey, 1.0);
  for (const Transport& t : transports) {
    SCOPED_TRACE(t.name);
    std::string base;
    {
      // Each row gets a server of its own, so a drop or delay setting does not reach the next one.
      auto other = std::make_unique<LoopbackServer>();
      // The address is taken while the server still exists; in the refused row it is destroyed
      // just after, leaving a port where nothing listens.
      base = other->url("");
      t.setUp(*other);
      if (t.closed) other.reset();
      PointAt(base);
      int calls = 0;
      std::optional<OrvError> error;
      auto started = std::chrono::steady_clock::now();
      client_->players->GetOrCreatePlayer("p", [&](auto, auto e) { error = e, ++calls; });
      ASSERT_TRUE(Wait([&] { return calls > 0; }));
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
      EXPECT_EQ(calls, 1);
      ASSERT_TRUE(error);
      EXPECT_EQ(error->Code, -1);
      EXPECT_FALSE(error->Message.empty());
    }
  }
}

// SignIn is not called in this group: asking for the time needs no session.
class ServerTimeTest : public WebServiceClientTest {};

TEST_F(ServerTimeTest, TimeIsReadInItsExactForm) {
  struct Case {
    std::string body;
    std::optional<DateTime> date;  // none: the minimum date
    int code;                      // 0: no error
  };
  // One form is accepted: slashes, a 24-hour clock and no surrounding space. Any other text, or no
  // time field, gives the minimum date without an error, so a caller has to look at the date as
  // well. A body that is not JSON gives -1 too.
  const std::vector<Case> cases = {
      {R"({"time":"2024/05/01 23:10:05"})", DateTime::Make(2024, 5, 1, 23, 10, 5), 0},
      {R"({"time":"2024-05-01 23:10:05"})", std::nullopt, 0},
      {R"({"time":"2024/05/01 11:10:05 PM"})", std::nullopt, 0},
      {R"({"time":" 2024/05/01 23:10:05"})", std::nullopt, 0},
      {R"({"other":1})", std::nullopt, 0},
      {"<html>", std::nullopt, -1},
  };
  DateTimeWebServiceClient* time = holder_->GetComponent<DateTimeWebServiceClient>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Answer("/GetTime.aspx", c.body);
    int calls = 0;
    // The date starts at another value than the minimum, so a minimum date seen below was put
    // there by the callback.
    DateTime date(1);
    std::optional<OrvError> error;
    time->GetTime([&](const DateTime& d, const std::optional<OrvError>& e) { date = d, error = e, ++calls; });
    ASSERT_TRUE(Wait([&] { return calls > 0; }));
    EXPECT_EQ(date, c.date.value_or(DateTime::MinValue()));
    EXPECT_EQ(error ? error->Code : 0, c.code);
    // Requests pile up over the rows, so the last one is this row's. Its target has no query, so
    // nothing is signed.
    EXPECT_EQ(server_.requests().back().target, "/GetTime.aspx");
  }
  auto closed = std::make_unique<LoopbackServer>();
  // As above, the address has to be read before the server is destroyed. A refused connection
  // gives the minimum date and an error together.
  time->m_server = closed->url("");
  closed.reset();
  std::optional<OrvError> error;
  DateTime date(1);
  bool done = false;
  time->GetTime([&](const DateTime& d, const std::optional<OrvError>& e) { date = d, error = e, done = true; });
  ASSERT_TRUE(Wait([&] { return done; }));
  EXPECT_EQ(date, DateTime::MinValue());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Code, -1);
}

}  // namespace
