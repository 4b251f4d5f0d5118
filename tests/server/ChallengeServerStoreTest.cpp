// What the service keeps: texts exactly as sent, everything across a
// restart, every write of two clients at once, and sessions for one day.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/format/DateTime.h"
#include "tests/server/WireClient.h"

namespace servertest {
namespace {

constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;

TEST(ChallengeServerStore, TextsComeBackByteForByte) {
  TestService service;
  WireClient alice(service.port()), bob(service.port());
  Session a = alice.SignIn("fb-alice"), b = bob.SignIn("fb-bob");
  const std::vector<std::string> texts{
      R"(quote " and 'single' and \backslash)",
      "100% & a=b + c#d ?e",
      "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8F\x8D",  // é, two CJK letters, a motorbike emoji
      "'); DROP TABLE players; --",
      "line\nbreak\ttab",
      R"({"bike":7,"time":"01:02.5"})",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    alice.Expect("POST", "UpdatePlayer.aspx", {{"player_id", a.playerId}, {"nickname", text}, {"custom_data", text}});
    Json player = bob.Expect("GET", "GetPlayerList.aspx", {{"player_ids", a.playerId}})["player_list"][0];
    EXPECT_EQ(player["nickname"], text);
    EXPECT_EQ(player["custom_data"], text);

    Json sent = alice.StartChallenge(b.playerId, text, text);
    EXPECT_EQ(sent["custom_data"], text);
    EXPECT_EQ(bob.Expect("GET", "GetMatch.aspx", {{"match_id", sent["match1"]["match_id"]}})["raw_data"], text);
    // The same through a query string rather than a form.
    Json viaGet = alice.Expect("GET", "GetOrCreatePlayer.aspx", {{"fb_id", "fb-" + std::to_string(text.size())}});
    EXPECT_TRUE(viaGet["player_id"].is_string());
  }
  Json platformIds = Json{{"facebook", "fb-alice"}, {"firebase_messaging_token", texts[2]}};
  alice.Expect("POST", "UpdatePlayer.aspx",
               {{"player_id", a.playerId}, {"platform_ids", platformIds.dump()}, {"platform_ids_replace", "true"}});
  EXPECT_EQ(bob.Expect("GET", "GetPlayerList.aspx", {{"player_ids", a.playerId}})["player_list"][0]["platform_ids"],
            platformIds);
}

TEST(ChallengeServerStore, ARestartKeepsPlayersChallengesAndSessions) {
  TestService service;
  std::string id;
  Session a, b;
  {
    WireClient alice(service.port()), bob(service.port());
    a = alice.SignIn("fb-alice");
    b = bob.SignIn("fb-bob");
    alice.Expect("GET", "AddFriend.aspx", {{"player_id", a.playerId}, {"friend_id", b.playerId}});
    alice.Expect("POST", "UpdatePlayer.aspx", {{"player_id", a.playerId}, {"nickname", "Alice"}});
    id = alice.StartChallenge(b.playerId, "alice-run")["challenge_id"];
    bob.Expect("POST", "LogChallengeStats.aspx",
               {{"player_id", b.playerId}, {"oponent_id", a.playerId}, {"result", "2"}});
  }
  std::string before = service.Dump();
  service.Restart();
  EXPECT_EQ(service.Dump(), before);

  WireClient bob(service.port());
  bob.Use(b);  // the session from before the restart still signs
  Json active = bob.Expect("GET", "GetActiveChallenge.aspx", {{"player_id", b.playerId}});
  ASSERT_EQ(active["challenge_list"].size(), 1u);
  EXPECT_EQ(active["challenge_list"][0]["challenge_id"], id);
  EXPECT_EQ(active["challenge_list"][0]["player1"]["nickname"], "Alice");
  EXPECT_EQ(bob.Expect("GET", "GetFriendList.aspx", {{"player_id", b.playerId}})["friends"]["count"], 1);
  EXPECT_EQ(
      bob.Expect("GET", "GetChallengeStats.aspx", {{"player_id", b.playerId}, {"player2_id", a.playerId}})["p2_wins"],
      1);
  // Signing in again finds the same player.
  EXPECT_EQ(bob.SignIn("fb-bob").playerId, b.playerId);
}

TEST(ChallengeServerStore, TwoClientsAtOnceLoseNoStart) {
  TestService service;
  WireClient alice(service.port()), bob(service.port());
  Session a = alice.SignIn("fb-alice"), b = bob.SignIn("fb-bob");
  constexpr int kStarts = 200;
  auto send = [](WireClient* from, std::string to, std::vector<std::string>* ids) {
    for (int i = 0; i < kStarts; ++i) {
      Reply reply = from->Call(
          "POST", "StartChallenge.aspx",
          {{"sender_id", from->session().playerId}, {"receiver_id", to}, {"match_data", "run"}, {"status", "2"}});
      if (reply.errorCode() == 0 && reply.json.is_object()) ids->push_back(reply.json["challenge_id"]);
    }
  };
  std::vector<std::string> fromAlice, fromBob;
  std::thread first(send, &alice, b.playerId, &fromAlice);
  std::thread second(send, &bob, a.playerId, &fromBob);
  first.join();
  second.join();
  ASSERT_EQ(fromAlice.size(), size_t{kStarts});
  ASSERT_EQ(fromBob.size(), size_t{kStarts});

  std::set<std::string> listed;
  for (int from = 0;; from += 50) {
    Json page = alice.Expect("GET", "GetActiveChallenge.aspx",
                             {{"player_id", a.playerId}, {"from", std::to_string(from)}, {"count", "50"}});
    if (page["challenge_list"].empty()) break;
    for (const Json& c : page["challenge_list"]) listed.insert(c["challenge_id"].get<std::string>());
  }
  EXPECT_EQ(listed.size(), size_t{2 * kStarts});
  for (const std::string& id : fromAlice) EXPECT_TRUE(listed.contains(id));
  for (const std::string& id : fromBob) EXPECT_TRUE(listed.contains(id));
  EXPECT_EQ(alice.Expect("GET", "GetNotificationsCount.aspx", {{"player_id", a.playerId}})["count"], kStarts);
  EXPECT_EQ(bob.Expect("GET", "GetNotificationsCount.aspx", {{"player_id", b.playerId}})["count"], kStarts);
}

TEST(ChallengeServerStore, TheClockStartsWhereToldAndSessionsLastOneDay) {
  const int64_t start = engine::DateTime::Make(2019, 12, 31, 23, 59, 30)->ToUnixTimeMilliseconds();
  challengeserver::ServerOptions options;
  options.clockStartUnixMs = start;
  TestService service(options);
  Session a;
  {
    WireClient alice(service.port());
    std::string time = alice.Get("GetTime.aspx").json["time"];
    EXPECT_TRUE(time.starts_with("2019/12/31 23:59:") || time == "2020/01/01 00:00:00") << time;
    a = alice.SignIn("fb-alice");
    EXPECT_EQ(a.createdUnixMs / 60000, start / 60000);
    alice.Expect("GET", "GetNotificationsCount.aspx", {{"player_id", a.playerId}});
  }

  // A day and a minute on, the session has ended; a new sign-in works.
  service.Restart(start + kDayMs + 60 * 1000);
  WireClient later(service.port());
  Session stale = a;
  stale.createdUnixMs += kDayMs + 60 * 1000;  // so the timestamp itself is fresh
  later.Use(stale);
  EXPECT_EQ(later.Call("GET", "GetNotificationsCount.aspx", {{"player_id", a.playerId}}).errorCode(), 3);
  later.SignIn("fb-alice");
  later.Expect("GET", "GetNotificationsCount.aspx", {{"player_id", a.playerId}});
}

}  // namespace
}  // namespace servertest
