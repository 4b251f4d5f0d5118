// Each endpoint's reply shape, and two players taken through a challenge.
#include <gtest/gtest.h>

#include <map>

#include "tests/server/WireClient.h"

namespace servertest {
namespace {

class ChallengeServerFlow : public ::testing::Test {
 protected:
  TestService service;
  WireClient alice{service.port()};
  WireClient bob{service.port()};
  Session a = alice.SignIn("fb-alice");
  Session b = bob.SignIn("fb-bob");
};

// `pattern` with '9' for a decimal digit and 'f' for a lower-case hex digit.
bool Matches(const std::string& text, const std::string& pattern) {
  if (text.size() != pattern.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool digit = c >= '0' && c <= '9';
    if (pattern[i] == '9' ? !digit : pattern[i] == 'f' ? !(digit || (c >= 'a' && c <= 'f')) : c != pattern[i])
      return false;
  }
  return true;
}

// "pointer:kind": the member exists and has that kind.
void ExpectMember(const Json& reply, const std::string& wanted) {
  size_t colon = wanted.rfind(':');
  std::string pointer = wanted.substr(0, colon), kind = wanted.substr(colon + 1);
  Json::json_pointer at(pointer);
  ASSERT_TRUE(reply.contains(at)) << pointer << " missing in " << reply.dump().substr(0, 400);
  const Json& value = reply.at(at);
  static const std::map<std::string, std::string> kForms{
      {"session-date", "99/99/9999 99:99:99"},
      {"record-date", "99/99/9999 99:99"},
      {"time", "9999/99/99 99:99:99"},
      {"hex32", std::string(32, 'f')},
  };
  if (kind == "text") {
    EXPECT_TRUE(value.is_string()) << pointer;
  } else if (kind == "number") {
    EXPECT_TRUE(value.is_number_integer()) << pointer;
  } else if (kind == "bool") {
    EXPECT_TRUE(value.is_boolean()) << pointer;
  } else if (kind == "object") {
    EXPECT_TRUE(value.is_object()) << pointer;
  } else if (kind == "array") {
    EXPECT_TRUE(value.is_array()) << pointer;
  } else {
    ASSERT_TRUE(value.is_string()) << pointer;
    EXPECT_TRUE(Matches(value.get<std::string>(), kForms.at(kind))) << pointer << " = " << value;
  }
}

TEST_F(ChallengeServerFlow, EveryEndpointAnswersTheShapeTheGameReads) {
  WireClient zed(service.port());
  Session z = zed.SignIn("fb-zed");
  std::string ended = alice.StartChallenge(b.playerId)["challenge_id"];
  std::string matchId = bob.EndChallenge(ended)["match1"]["match_id"];
  std::string active = alice.StartChallenge(b.playerId)["challenge_id"];
  std::string toEnd = alice.StartChallenge(b.playerId)["challenge_id"];
  Fields signIn{{"fb_id", "fb-carol"}};
  signIn.emplace_back("icc", Icc(signIn, kSigningKey));

  struct Case {
    WireClient* who;
    const char* method;
    const char* file;
    Fields fields;
    std::vector<std::string> members;
    bool signedCall = true;
  };
  const std::vector<std::string> challenge{"/challenge_id:text",
                                           "/created:record-date",
                                           "/result:text",
                                           "/status:number",
                                           "/custom_data:text",
                                           "/p1_acknowledged_result:bool",
                                           "/p2_acknowledged_result:bool",
                                           "/player1/player_id:text",
                                           "/player2/player_id:text",
                                           "/player2/platform_ids/facebook:text",
                                           "/match1/match_id:text",
                                           "/match1/created:record-date",
                                           "/match1/filter:number",
                                           "/match1/creator_player/player_id:text"};
  const std::vector<std::string> stats{"/p1/player_id:text", "/p2/player_id:text", "/draws:number",
                                       "/matches:number",    "/p1_wins:number",    "/p1_defeats:number",
                                       "/p2_wins:number",    "/p2_defeats:number"};
  auto with = [](std::vector<std::string> base, std::vector<std::string> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  const std::vector<Case> cases{
      {&alice, "GET", "GetTime.aspx", {}, {"/time:time"}, false},
      {&alice, "GET", "GetServiceInfo.aspx", {}, {"/healthy:bool", "/version:text"}, false},
      {&alice,
       "GET",
       "Authenticate.aspx",
       signIn,
       {"/key:hex32", "/token:hex32", "/created:session-date", "/duration:text", "/player/player_id:text",
        "/player/platform_ids/facebook:text"},
       false},
      {&alice, "GET", "AddFriend.aspx", {{"player_id", a.playerId}, {"friend_id", b.playerId}}, {"/result:bool"}},
      {&alice,
       "GET",
       "GetFriendList.aspx",
       {{"player_id", a.playerId}, {"from", "0"}, {"count", "10"}},
       {"/friends/count:number", "/friends/list/0/player_id:text", "/friends/list/0/platform_ids:object"}},
      {&alice,
       "POST",
       "CreatePlayer.aspx",
       {{"nickname", "Dave"},
        {"device_id", "dev-1"},
        {"platform_ids", R"({"facebook":"fb-dave"})"},
        {"custom_data", "{}"}},
       {"/player_id:text", "/nickname:text", "/device_id:text", "/custom_data:text", "/platform_ids/facebook:text"}},
      {&alice,
       "POST",
       "UpdatePlayer.aspx",
       {{"player_id", a.playerId},
        {"platform_ids", R"({"firebase_messaging_token":"push-1"})"},
        {"platform_ids_replace", "false"},
        {"nickname", "Alice"},
        {"custom_data", R"({"language":"en"})"}},
       {"/result:bool"}},
      {&alice,
       "GET",
       "GetOrCreatePlayer.aspx",
       {{"fb_id", "fb-erin"}},
       {"/player_id:text", "/platform_ids/facebook:text"}},
      {&alice,
       "GET",
       "GetPlayerList.aspx",
       {{"player_ids", a.playerId + "," + b.playerId}},
       {"/player_list/0/nickname:text", "/player_list/1/player_id:text"}},
      {&alice,
       "GET",
       "GetRandomPlayerList.aspx",
       {{"player_id", a.playerId}, {"count", "4"}},
       {"/player_list/0/player_id:text"}},
      {&alice,
       "POST",
       "StartChallenge.aspx",
       {{"sender_id", a.playerId},
        {"receiver_id", b.playerId},
        {"match_data", "run"},
        {"status", "2"},
        {"custom_data", "{}"}},
       challenge},
      {&bob,
       "POST",
       "ChallengeResult.aspx",
       {{"challenge_id", toEnd}, {"match_data", "run-2"}, {"result", "r"}, {"status", "4"}, {"custom_data", "{}"}},
       with(challenge, {"/match2/match_id:text", "/match2/creator_player/player_id:text"})},
      {&bob,
       "GET",
       "GetActiveChallenge.aspx",
       {{"player_id", b.playerId}, {"from", "0"}, {"count", "10"}},
       {"/challenge_list/0/challenge_id:text", "/challenge_list/0/match1/match_id:text"}},
      {&bob, "GET", "GetActiveChallenge.aspx", {{"challenge_id", active}}, challenge},
      {&bob,
       "GET",
       "GetChallengeResult.aspx",
       {{"player_id", b.playerId}, {"from", "0"}, {"count", "10"}},
       {"/challenge_list/0/match2/match_id:text"}},
      {&alice, "GET", "GetChallengeResult.aspx", {{"challenge_id", ended}}, challenge},
      {&bob,
       "POST",
       "LogChallengeStats.aspx",
       {{"player_id", b.playerId}, {"oponent_id", a.playerId}, {"result", "1"}},
       stats},
      {&alice, "GET", "GetChallengeStats.aspx", {{"player_id", a.playerId}, {"player2_id", b.playerId}}, stats},
      {&alice, "GET", "GetChallengeStats.aspx", {{"player_id", a.playerId}}, {"/stat_list/0/p2/player_id:text"}},
      {&bob,
       "POST",
       "AcknowledgeChallengeResult.aspx",
       {{"player_id", a.playerId}, {"challenge_id", ended}},
       challenge},
      {&bob,
       "GET",
       "GetMatch.aspx",
       {{"match_id", matchId}},
       {"/match_id:text", "/created:record-date", "/filter:number", "/raw_data:text",
        "/creator_player/player_id:text"}},
      {&bob, "GET", "GetNotificationsCount.aspx", {{"player_id", b.playerId}}, {"/player_id:text", "/count:number"}},
      {&bob, "GET", "ClearNotificationsCount.aspx", {{"player_id", b.playerId}}, {"/result:bool"}},
      {&zed, "GET", "RemovePlayerData.aspx", {{"player_id", z.playerId}}, {"/result:bool"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Reply reply = c.signedCall ? c.who->Call(c.method, c.file, c.fields) : c.who->Send(c.method, c.file, c.fields);
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(reply.errorCode(), 0) << reply.body;
    for (const std::string& member : c.members) ExpectMember(reply.json, member);
  }

  // The home page carries the probe's marker within its first 80 characters.
  Reply home = alice.Get("");
  EXPECT_EQ(home.status, 200);
  EXPECT_NE(home.body.substr(0, 80).find("schema.org/WebPage"), std::string::npos);
  // A base address ending in "/" doubles the slash.
  EXPECT_EQ(alice.Get("/GetServiceInfo.aspx").json, (Json{{"healthy", true}, {"version", "1.0.0"}}));
}

TEST_F(ChallengeServerFlow, TwoPlayersBefriendChallengeAndSettle) {
  // Befriending is mutual, and doing it twice is no error.
  alice.Expect("GET", "AddFriend.aspx", {{"player_id", a.playerId}, {"friend_id", b.playerId}});
  alice.Expect("GET", "AddFriend.aspx", {{"player_id", a.playerId}, {"friend_id", b.playerId}});
  Json bobsFriends =
      bob.Expect("GET", "GetFriendList.aspx", {{"player_id", b.playerId}, {"from", "0"}, {"count", "10"}});
  EXPECT_EQ(bobsFriends["friends"]["count"], 1);
  EXPECT_EQ(bobsFriends["friends"]["list"][0]["player_id"], a.playerId);
  EXPECT_EQ(bobsFriends["friends"]["list"][0]["platform_ids"]["facebook"], "fb-alice");
  // Friends are no random opponents.
  Json strangers = bob.Expect("GET", "GetRandomPlayerList.aspx", {{"player_id", b.playerId}, {"count", "4"}});
  EXPECT_TRUE(strangers["player_list"].empty()) << strangers;

  // Alice sends her run; Bob is told, lists it without the run, and fetches the run.
  Json sent = alice.StartChallenge(b.playerId, "alice-ghost-run", R"({"bike":3})");
  std::string id = sent["challenge_id"];
  EXPECT_EQ(sent["status"], 2);
  EXPECT_EQ(bob.Expect("GET", "GetNotificationsCount.aspx", {{"player_id", b.playerId}})["count"], 1);
  Json active =
      bob.Expect("GET", "GetActiveChallenge.aspx", {{"player_id", b.playerId}, {"from", "0"}, {"count", "10"}});
  ASSERT_EQ(active["challenge_list"].size(), 1u);
  const Json& listed = active["challenge_list"][0];
  EXPECT_EQ(listed["challenge_id"], id);
  EXPECT_EQ(listed["custom_data"], R"({"bike":3})");
  EXPECT_EQ(listed["player1"]["player_id"], a.playerId);
  EXPECT_FALSE(listed["match1"].contains("raw_data"));
  Json match = bob.Expect("GET", "GetMatch.aspx", {{"match_id", listed["match1"]["match_id"]}});
  EXPECT_EQ(match["raw_data"], "alice-ghost-run");
  EXPECT_EQ(match["creator_player"]["player_id"], a.playerId);

  // Bob wins: he ends the challenge, logs his win and marks Alice's result as seen.
  Json ended = bob.EndChallenge(id);
  EXPECT_EQ(ended["status"], 4);
  EXPECT_EQ(ended["result"], "i_should_find_an_awesome_way_to_serialize_result");
  EXPECT_EQ(ended["custom_data"], R"({"receiver":true})");
  bob.Expect("POST", "LogChallengeStats.aspx",
             {{"player_id", b.playerId}, {"oponent_id", a.playerId}, {"result", "1"}});
  Json acknowledged =
      bob.Expect("POST", "AcknowledgeChallengeResult.aspx", {{"player_id", a.playerId}, {"challenge_id", id}});
  EXPECT_EQ(acknowledged["p1_acknowledged_result"], true);
  EXPECT_EQ(acknowledged["p2_acknowledged_result"], false);

  // Alice is told, and finds it among her finished challenges, no longer among the active.
  EXPECT_EQ(alice.Expect("GET", "GetNotificationsCount.aspx", {{"player_id", a.playerId}})["count"], 1);
  Json finished =
      alice.Expect("GET", "GetChallengeResult.aspx", {{"player_id", a.playerId}, {"from", "0"}, {"count", "10"}});
  ASSERT_EQ(finished["challenge_list"].size(), 1u);
  EXPECT_EQ(finished["challenge_list"][0]["match2"]["creator_player"]["player_id"], b.playerId);
  EXPECT_TRUE(alice.Expect("GET", "GetActiveChallenge.aspx", {{"player_id", a.playerId}})["challenge_list"].empty());
  alice.Expect("GET", "ClearNotificationsCount.aspx", {{"player_id", a.playerId}});
  EXPECT_EQ(alice.Expect("GET", "GetNotificationsCount.aspx", {{"player_id", a.playerId}})["count"], 0);
}

// The game reads player 1's wins from "p2_defeats" and player 2's from
// "p2_wins"; both pairs must agree from either side.
TEST_F(ChallengeServerFlow, StatisticsReadTheSameFromEitherPlayer) {
  auto log = [](WireClient& who, const Session& self, const Session& other, const char* result, int times) {
    for (int i = 0; i < times; ++i)
      who.Expect("POST", "LogChallengeStats.aspx",
                 {{"player_id", self.playerId}, {"oponent_id", other.playerId}, {"result", result}});
  };
  log(alice, a, b, "0", 1);  // a draw
  log(alice, a, b, "1", 2);  // Alice wins twice
  log(alice, a, b, "2", 3);  // Alice loses three times
  log(bob, b, a, "1", 2);    // Bob wins twice more
  struct Case {
    WireClient* who;
    const Session* self;
    const Session* other;
    int ownWins, otherWins;
  };
  for (const Case& c : {Case{&alice, &a, &b, 2, 5}, Case{&bob, &b, &a, 5, 2}}) {
    Json stats = c.who->Expect("GET", "GetChallengeStats.aspx",
                               {{"player_id", c.self->playerId}, {"player2_id", c.other->playerId}});
    EXPECT_EQ(stats["p1"]["player_id"], c.self->playerId);
    EXPECT_EQ(stats["p2"]["player_id"], c.other->playerId);
    EXPECT_EQ(stats["draws"], 1);
    EXPECT_EQ(stats["matches"], 8);
    EXPECT_EQ(stats["p1_wins"], c.ownWins);
    EXPECT_EQ(stats["p2_defeats"], c.ownWins);
    EXPECT_EQ(stats["p2_wins"], c.otherWins);
    EXPECT_EQ(stats["p1_defeats"], c.otherWins);
    Json list = c.who->Expect("GET", "GetChallengeStats.aspx", {{"player_id", c.self->playerId}});
    ASSERT_EQ(list["stat_list"].size(), 1u);
    EXPECT_EQ(list["stat_list"][0], stats);
  }
}

TEST_F(ChallengeServerFlow, ListsPageNewestFirstAndRemovalTakesEverything) {
  std::vector<std::string> ids;
  for (int i = 0; i < 55; ++i)
    ids.push_back(alice.StartChallenge(b.playerId, "run-" + std::to_string(i))["challenge_id"]);
  auto page = [&](const char* from, const char* count) {
    Json list =
        bob.Expect("GET", "GetActiveChallenge.aspx", {{"player_id", b.playerId}, {"from", from}, {"count", count}});
    std::vector<std::string> got;
    for (const Json& c : list["challenge_list"]) got.push_back(c["challenge_id"]);
    return got;
  };
  EXPECT_EQ(page("0", "2"), (std::vector<std::string>{ids[54], ids[53]}));
  EXPECT_EQ(page("53", "10"), (std::vector<std::string>{ids[1], ids[0]}));
  EXPECT_EQ(page("0", "500").size(), 50u);  // at most 50 a page

  // Bob's data goes with him; Alice's challenges to him go too.
  alice.Expect("GET", "AddFriend.aspx", {{"player_id", a.playerId}, {"friend_id", b.playerId}});
  bob.Expect("GET", "RemovePlayerData.aspx", {{"player_id", b.playerId}});
  EXPECT_EQ(bob.Call("GET", "GetNotificationsCount.aspx", {{"player_id", b.playerId}}).errorCode(), 3);
  EXPECT_TRUE(alice.Expect("GET", "GetActiveChallenge.aspx", {{"player_id", a.playerId}})["challenge_list"].empty());
  EXPECT_EQ(alice.Expect("GET", "GetFriendList.aspx", {{"player_id", a.playerId}})["friends"]["count"], 0);
  EXPECT_TRUE(alice.Expect("GET", "GetPlayerList.aspx", {{"player_ids", b.playerId}})["player_list"].empty());
  std::string dump = service.Dump();
  EXPECT_EQ(dump.find(b.playerId), std::string::npos) << dump.substr(0, 2000);
}

}  // namespace
}  // namespace servertest
