// Requests the service must refuse: each answers one error object with its
// code and leaves the database exactly as it was.
#include <gtest/gtest.h>

#include <functional>

#include "tests/server/WireClient.h"

namespace servertest {
namespace {

constexpr int64_t kMinute = 60 * 1000;

class ChallengeServerRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    active = alice.StartChallenge(b.playerId)["challenge_id"];
    ended = alice.StartChallenge(b.playerId)["challenge_id"];
    endedMatch = bob.EndChallenge(ended)["match1"]["match_id"];
  }

  Fields Without(Fields fields, const std::string& name) {
    std::erase_if(fields, [&](const auto& f) { return f.first == name; });
    return fields;
  }

  TestService service;
  WireClient alice{service.port()};
  WireClient bob{service.port()};
  WireClient carol{service.port()};
  Session a = alice.SignIn("fb-alice");
  Session b = bob.SignIn("fb-bob");
  Session c = carol.SignIn("fb-carol");
  std::string active, ended, endedMatch;
};

TEST_F(ChallengeServerRefusals, EachAnswersOneErrorObjectAndChangesNothing) {
  const Fields befriend{{"player_id", a.playerId}, {"friend_id", b.playerId}};
  auto start = [&](const std::string& matchData, const std::string& customData, const char* status = "2") {
    return Fields{{"sender_id", a.playerId},
                  {"receiver_id", b.playerId},
                  {"match_data", matchData},
                  {"status", status},
                  {"custom_data", customData}};
  };
  auto update = [&](const std::string& name, const std::string& value) {
    return Fields{{"player_id", a.playerId}, {name, value}, {"platform_ids_replace", "true"}};
  };
  auto end = [&](const std::string& id) {
    return Fields{{"challenge_id", id}, {"match_data", "run"}, {"result", "r"}, {"status", "4"}};
  };
  std::string nineIds = "{";
  for (int i = 0; i < 9; ++i) nineIds += (i ? ",\"p" : "\"p") + std::to_string(i) + "\":\"x\"";
  nineIds += "}";
  std::string e65;
  for (int i = 0; i < 65; ++i) e65 += "\xC3\xA9";  // 65 characters, 130 bytes

  struct Case {
    const char* name;
    int code;
    std::function<Reply()> send;
    int status = 200;
  };
  const std::vector<Case> cases{
      {"a changed value", 2,
       [&] {
         Fields f = alice.Signed(befriend);
         f[1].second = c.playerId;
         return alice.Send("GET", "AddFriend.aspx", f);
       }},
      {"a swapped pair", 2,
       [&] {
         Fields f = alice.Signed(befriend);
         std::swap(f[0], f[1]);
         return alice.Send("GET", "AddFriend.aspx", f);
       }},
      {"no icc", 1, [&] { return alice.Send("GET", "AddFriend.aspx", Without(alice.Signed(befriend), "icc")); }},
      {"a wrong key", 2,
       [&] {
         WireClient wrong(service.port(), "not-the-key");
         wrong.Use(a);
         return wrong.Call("GET", "AddFriend.aspx", befriend);
       }},
      {"a sign-in with a wrong key makes no player", 2,
       [&] {
         Fields f{{"fb_id", "fb-dave"}};
         f.emplace_back("icc", Icc(f, "not-the-key"));
         return alice.Send("GET", "Authenticate.aspx", f);
       }},
      {"an unknown token", 3,
       [&] {
         WireClient stranger(service.port());
         Session forged = a;
         forged.token = std::string(32, '0');
         stranger.Use(forged);
         return stranger.Call("GET", "AddFriend.aspx", befriend);
       }},
      {"another player's token", 3,
       [&] {
         WireClient mixed(service.port());
         Session forged = a;
         forged.token = b.token;
         mixed.Use(forged);
         return mixed.Call("GET", "AddFriend.aspx", befriend);
       }},
      {"a timestamp 11 minutes ahead", 4,
       [&] { return alice.Send("GET", "AddFriend.aspx", alice.Signed(befriend, 11 * kMinute)); }},
      {"a timestamp 11 minutes behind", 4,
       [&] { return alice.Send("GET", "AddFriend.aspx", alice.Signed(befriend, -11 * kMinute)); }},
      {"no timestamp", 1,
       [&] {
         Fields f = Without(alice.Signed(befriend), "timestamp");
         f.back().second = Icc(f, kSigningKey);
         return alice.Send("GET", "AddFriend.aspx", f);
       }},
      {"a parameter sent twice", 1,
       [&] {
         Fields f = befriend;
         f.emplace_back("friend_id", c.playerId);
         return alice.Call("GET", "AddFriend.aspx", f);
       }},
      {"befriending yourself", 6,
       [&] {
         return alice.Call("GET", "AddFriend.aspx", {{"player_id", a.playerId}, {"friend_id", a.playerId}});
       }},
      {"befriending nobody", 5,
       [&] {
         return alice.Call("GET", "AddFriend.aspx", {{"player_id", a.playerId}, {"friend_id", "nobody"}});
       }},
      {"acting for another player", 6,
       [&] {
         return alice.Call("GET", "AddFriend.aspx", {{"player_id", b.playerId}, {"friend_id", c.playerId}});
       }},
      {"the sender ending its challenge", 6, [&] { return alice.Call("POST", "ChallengeResult.aspx", end(active)); }},
      {"a stranger ending a challenge", 6, [&] { return carol.Call("POST", "ChallengeResult.aspx", end(active)); }},
      {"a second end", 6, [&] { return bob.Call("POST", "ChallengeResult.aspx", end(ended)); }},
      {"an end with another status", 1,
       [&] {
         Fields f = end(active);
         f[3].second = "3";
         return bob.Call("POST", "ChallengeResult.aspx", f);
       }},
      {"a start with another status", 1,
       [&] { return alice.Call("POST", "StartChallenge.aspx", start("run", "{}", "4")); }},
      {"a start without a run", 1,
       [&] { return alice.Call("POST", "StartChallenge.aspx", Without(start("run", "{}"), "match_data")); }},
      {"a challenge to nobody", 5,
       [&] {
         Fields f = start("run", "{}");
         f[1].second = "nobody";
         return alice.Call("POST", "StartChallenge.aspx", f);
       }},
      {"acknowledging an active challenge", 6,
       [&] {
         return bob.Call("POST", "AcknowledgeChallengeResult.aspx",
                         {{"player_id", a.playerId}, {"challenge_id", active}});
       }},
      {"a stranger acknowledging", 6,
       [&] {
         return carol.Call("POST", "AcknowledgeChallengeResult.aspx",
                           {{"player_id", a.playerId}, {"challenge_id", ended}});
       }},
      {"a stranger reading a match", 6,
       [&] {
         return carol.Call("GET", "GetMatch.aspx", {{"match_id", endedMatch}});
       }},
      {"a stranger reading a challenge", 6,
       [&] {
         return carol.Call("GET", "GetActiveChallenge.aspx", {{"challenge_id", active}});
       }},
      {"removing another player", 6,
       [&] {
         return alice.Call("GET", "RemovePlayerData.aspx", {{"player_id", b.playerId}});
       }},
      {"taking another player's social id", 8,
       [&] { return alice.Call("POST", "UpdatePlayer.aspx", update("platform_ids", R"({"facebook":"fb-bob"})")); }},
      {"creating a player with a social id taken", 8,
       [&] {
         return alice.Call("POST", "CreatePlayer.aspx",
                           {{"nickname", "x"}, {"platform_ids", R"({"facebook":"fb-bob"})"}});
       }},
      {"platform ids that are no object", 1,
       [&] { return alice.Call("POST", "UpdatePlayer.aspx", update("platform_ids", "[1]")); }},
      {"a nickname that is not UTF-8", 1,
       [&] { return alice.Call("POST", "UpdatePlayer.aspx", update("nickname", "\xFF\xFE")); }},
      {"match data beyond 1.5 MB", 7,
       [&] { return alice.Call("POST", "StartChallenge.aspx", start(std::string(3 * 512 * 1024 + 1, 'a'), "{}")); }},
      {"custom data beyond 4 KB", 7,
       [&] { return alice.Call("POST", "StartChallenge.aspx", start("run", std::string(4097, 'c'))); }},
      {"custom data beyond 4 KB at the end", 7,
       [&] {
         Fields f = end(active);
         f.emplace_back("custom_data", std::string(4097, 'c'));
         return bob.Call("POST", "ChallengeResult.aspx", f);
       }},
      {"nine platform ids", 7,
       [&] { return alice.Call("POST", "UpdatePlayer.aspx", update("platform_ids", nineIds)); }},
      {"a platform id of 257 characters", 7,
       [&] {
         return alice.Call("POST", "UpdatePlayer.aspx",
                           update("platform_ids", R"({"token":")" + std::string(257, 't') + "\"}"));
       }},
      {"a nickname of 65 characters", 7,
       [&] { return alice.Call("POST", "UpdatePlayer.aspx", update("nickname", e65)); }},
      {"a body beyond 2 MB", 7,
       [&] { return alice.Call("POST", "StartChallenge.aspx", start(std::string(2 * 1024 * 1024 + 1, 'a'), "{}")); }},
      {"a POST endpoint asked with GET", 1,
       [&] { return alice.Call("GET", "StartChallenge.aspx", start("run", "{}")); }, 405},
      {"an unknown endpoint", 5, [&] { return alice.Call("GET", "Nothing.aspx", {}); }, 404},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string before = service.Dump();
    Reply reply = c.send();
    EXPECT_EQ(reply.status, c.status) << reply.body.substr(0, 300);
    ASSERT_TRUE(reply.json.is_object()) << reply.body.substr(0, 300);
    EXPECT_EQ(reply.json.size(), 1u) << reply.body;
    EXPECT_EQ(reply.errorCode(), c.code) << reply.body;
    EXPECT_TRUE(reply.json["error"]["m"].is_string() && !reply.json["error"]["m"].get<std::string>().empty());
    EXPECT_EQ(service.Dump(), before);
  }
}

TEST_F(ChallengeServerRefusals, BoundsHoldExactlyAtTheLimit) {
  std::string e64;
  for (int i = 0; i < 64; ++i) e64 += "\xC3\xA9";
  std::string eightIds = "{";
  for (int i = 0; i < 8; ++i)
    eightIds += (i ? ",\"p" : "\"p") + std::to_string(i) + "\":\"" + std::string(256, 'x') + "\"";
  eightIds += "}";
  alice.Expect(
      "POST", "UpdatePlayer.aspx",
      {{"player_id", a.playerId}, {"platform_ids", eightIds}, {"platform_ids_replace", "true"}, {"nickname", e64}});
  Json start = alice.StartChallenge(b.playerId, std::string(3 * 512 * 1024, 'a'), std::string(4096, 'c'));
  Json match = bob.Expect("GET", "GetMatch.aspx", {{"match_id", start["match1"]["match_id"]}});
  EXPECT_EQ(match["raw_data"].get<std::string>().size(), 3u * 512 * 1024);
  Json player = alice.Expect("GET", "GetPlayerList.aspx", {{"player_ids", a.playerId}})["player_list"][0];
  EXPECT_EQ(player["nickname"], e64);
  EXPECT_EQ(player["platform_ids"].size(), 8u);
  // Replacing the ids dropped the social id, so it is free for another player.
  carol.Expect("POST", "UpdatePlayer.aspx",
               {{"player_id", c.playerId}, {"platform_ids", R"({"facebook":"fb-alice"})"}});
}

}  // namespace
}  // namespace servertest
