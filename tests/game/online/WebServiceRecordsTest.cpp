// The web-service client's JSON reading rules, record readers and writers,
// and the signing arithmetic, without a network.
#include <gtest/gtest.h>

#include <string>

#include "engine/config/Clock.h"
#include "engine/config/Settings.h"
#include "engine/format/Md5.h"
#include "game/online/webservice/ChallengeSerializer.h"
#include "game/online/webservice/JsonReader.h"
#include "game/online/webservice/PlayerSerializer.h"
#include "game/online/webservice/Security.h"
#include "game/online/webservice/SessionSerializer.h"
#include "game/online/webservice/WebServiceSettings.h"

namespace {

using namespace Orv;
using namespace Orv::Util;
using engine::DateTime;
using engine::TimeSpan;
using Orv::ChallangeMatchmaking::ChallengeSerializer;
using Orv::ChallangeMatchmaking::NotificationsSerializer;
using Orv::ChallangeMatchmaking::Model::Challenge;
using Orv::ChallangeMatchmaking::Model::ChallengeStats;
using Orv::Social::PlayerSerializer;
using Orv::Social::SessionSerializer;
using Orv::Social::Model::FriendList;
using Orv::Social::Model::PlayerPlatformIdCollection;
using Orv::Social::Model::PlayerSocial;
using Orv::Social::Model::UserSession;

// Feeds literal JSON and hand-made records to the web-service readers and writers and compares the
// results exactly, without a server. Parse turns text into a node and throws when ParseReply
// refuses it, so a mistyped literal fails its test. The readers mostly fill in a record that
// already exists, so several tests read twice into one record to show what a second reply replaces
// and what it keeps. Written records are compared as compact text, which makes the order of keys
// part of the check. The signing tests at the end depend on the shared Settings and Clock, which
// their fixture sets up and puts back.
Json Parse(const std::string& text) { return ParseReply(text).value(); }

// Each node is read as text, integer and flag, and no kind of node is an error. Objects, arrays,
// null and missing keys read as empty, 0 and false. Numbers lose their fraction toward zero, so
// "12.9" gives 12 and -7.8 gives -7, and text that is no number gives 0. As a flag, text is false
// when it is empty or spells false in any case; "yes" is true.
TEST(WebServiceJson, NodesReadLeniently) {
  Json root = Parse(R"({"s":"12.9","n":-7.8,"t":true,"f":false,"o":{},"a":[1],"z":null,"T":"TRUE","F":"fAlSe",
                       "x":"yes","e":"","big":1e12,"c":"abc"})");
  struct Case {
    const char* key;
    std::string text;
    int32_t integer;
    bool flag;
  };
  // The 1e12 case does not fit 32 bits and stops at INT32_MAX instead of wrapping; read as a long
  // below, it keeps its full value.
  const Case cases[] = {
      {"s", "12.9", 12, true},        {"n", "-7.8", -7, true},  {"t", "True", 1, true},   {"f", "False", 0, false},
      {"o", "", 0, false},            {"a", "", 0, false},      {"z", "", 0, false},      {"absent", "", 0, false},
      {"T", "TRUE", 0, true},         {"F", "fAlSe", 0, false}, {"x", "yes", 0, true},    {"e", "", 0, false},
      {"big", "1000000000000.0", INT32_MAX, true},              {"c", "abc", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const Json& node = Member(root, c.key);
    EXPECT_EQ(AsText(node), c.text);
    EXPECT_EQ(AsInt(node), c.integer);
    EXPECT_EQ(AsBool(node), c.flag);
  }
  EXPECT_EQ(AsLong(Member(root, "big")), 1'000'000'000'000);
  EXPECT_TRUE(Member(Member(root, "s"), "inside").is_null());  // a key of a non-object
}

TEST(WebServiceJson, RepliesOutsideTheLimitsAreRefused) {
  // Besides its depth, this text never closes and has no object at the top, so it is refused on
  // several grounds.
  std::string deep(10000, '[');
  // The object is one level and the arrays are 64 more, 65 in all, one above the limit. The last
  // check of this test, with 63 arrays, comes to exactly 64.
  std::string deepObject = "{\"a\":" + std::string(64, '[') + std::string(64, ']') + "}";
  std::string list200 = "{\"l\":[1";
  // The list starts with one element and the loop adds 199. The longer text must be copied from it
  // before the closing brackets are added.
  for (int i = 1; i < 200; ++i) list200 += ",1";
  std::string list201 = list200 + ",1]}";
  list200 += "]}";
  struct Case {
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {"", false},           {"<html>", false},      {"[1,2]", false},    {"\"text\"", false},
      {"{\"a\":1", false},   {deep, false},          {deepObject, false}, {list201, false},
      {list200, true},       {"{\"a\":1}", true},    {"{}", true},
  };
  // The message is cut to 40 characters because one of the texts is 10000 long.
  for (const Case& c : cases) EXPECT_EQ(ParseReply(c.text).has_value(), c.accepted) << c.text.substr(0, 40);
  // 63 levels inside the top object stand.
  EXPECT_TRUE(ParseReply("{\"a\":" + std::string(63, '[') + std::string(63, ']') + "}").has_value());
}

TEST(WebServicePlayers, ReadAndWritePlayersAndFriends) {
  PlayerSocial player;
  player.PlayerIdCollection.FacebookId("kept");
  // Filled in on top of the id set above, so fields that the reply leaves out can be seen to keep
  // their value.
  PlayerSerializer::Deserialize(Parse(R"({"player_id":"p1","nickname":"Ann","custom_data":{"x":1}})"), player);
  EXPECT_EQ(player.PlayerId, "p1");
  EXPECT_EQ(player.Nickname, "Ann");
  EXPECT_EQ(player.Data, "");                                // an object is no text
  EXPECT_EQ(player.PlayerIdCollection.FacebookId(), "kept");  // no "platform_ids": kept
  PlayerSerializer::Deserialize(Parse(R"({"player_id":"p1","platform_ids":{"gplus":"g","n":5}})"), player);
  // A reply that has "platform_ids" replaces the whole collection instead of merging into it, so
  // the earlier Facebook id is gone. The number 5 is stored as the text "5".
  EXPECT_EQ(player.PlayerIdCollection.FacebookId(), "");
  EXPECT_EQ(player.PlayerIdCollection.GooglePlus(), "g");
  EXPECT_EQ(player.PlayerIdCollection.Ids.find("n")->second, "5");

  FriendList friends;
  PlayerSerializer::Deserialize(
      Parse(R"({"count":7,"list":[{"player_id":"a","nickname":"first"},{"nickname":"no id"},
                                 {"player_id":"a","nickname":"second"},{"player_id":"b"}]})"),
      friends);
  // Count is taken from the reply and not from the entries read: it says 7 although the list has
  // four. The players are keyed by id, so the entry without one is dropped and the second "a"
  // replaces the first, which leaves two.
  EXPECT_EQ(friends.Count, 7);
  ASSERT_EQ(friends.Players.size(), 2u);
  EXPECT_EQ(friends.Players.at("a")->Nickname, "second");

  PlayerSocial bare;
  bare.PlayerId = "p9";
  // Empty nickname and data are left out, while the platform ids and the friend list are written
  // even when empty.
  EXPECT_EQ(Compact(PlayerSerializer::Serialize(&bare)), R"({"player_id":"p9","platform_ids":{},"friends":{"count":0,"list":[]}})");
  // The cast gives the null pointer the player type, so that this Serialize is the one called; a
  // null player becomes an empty object.
  EXPECT_EQ(Compact(PlayerSerializer::Serialize(static_cast<const PlayerSocial*>(nullptr))), "{}");
  PlayerPlatformIdCollection ids;
  ids.FacebookId("123");
  EXPECT_EQ(Compact(PlayerSerializer::Serialize(ids)), R"({"facebook":"123"})");
}

TEST(WebServicePlayers, PlatformIdsCompareByEntries) {
  PlayerPlatformIdCollection a({{"facebook", "1"}, {"gplus", "x"}});
  PlayerPlatformIdCollection sameOtherOrder({{"gplus", "x"}, {"facebook", "1"}});
  PlayerPlatformIdCollection otherCase({{"facebook", "1"}, {"gplus", "X"}});
  PlayerPlatformIdCollection fewer({{"facebook", "1"}});
  EXPECT_TRUE(a.Equals(a));
  EXPECT_TRUE(a.Equals(sameOtherOrder));
  EXPECT_FALSE(a.Equals(otherCase));
  EXPECT_FALSE(a.Equals(fewer));
  // Checked in both directions: everything in the smaller collection is also in the larger, so
  // looking up only the left side's entries would call them equal.
  EXPECT_FALSE(fewer.Equals(a));
}

TEST(WebServiceChallenges, StatisticsCountersOverwriteInReplyOrder) {
  ChallengeStats stats;
  ChallengeSerializer::Deserialize(Parse(R"({"draws":1,"p1_wins":2,"p1_defeats":5,"p2_wins":5,"p2_defeats":2})"), stats);
  EXPECT_EQ(stats.DrawCount, 1u);
  EXPECT_EQ(stats.Player1VictoryCount, 2u);
  EXPECT_EQ(stats.Player2VictoryCount, 5u);
  // The total is 1 draw + 2 wins of player 1 + 5 wins of player 2 = 8. Defeats have no counter of
  // their own: those of player 1 are the victories of player 2.
  EXPECT_EQ(stats.TotalMatches(), 8u);
  EXPECT_EQ(stats.Player1DefeatCount(), 5u);
  ChallengeStats lopsided;
  ChallengeSerializer::Deserialize(Parse(R"({"p1":{"player_id":"A"},"p1_wins":3})"), lopsided);
  // "p1_wins" and "p2_defeats" fill the same counter, the latter last. It is missing here and
  // reads as 0, so the 3 is overwritten; a reply must carry both to keep the value.
  EXPECT_EQ(lopsided.Player1VictoryCount, 0u);
  ASSERT_TRUE(lopsided.Player2);  // read even when absent
  EXPECT_EQ(lopsided.Player2->PlayerId, "");

  // A defeat of "A" counts as a victory of player 2, so one call of each leaves 1 and 1. An id
  // that belongs to neither player changes nothing.
  lopsided.LogVictory("A");
  lopsided.LogDefeat("A");
  lopsided.LogVictory("stranger");
  lopsided.LogDefeat("stranger");
  lopsided.LogDraw();
  EXPECT_EQ(lopsided.Player1VictoryCount, 1u);
  EXPECT_EQ(lopsided.Player2VictoryCount, 1u);
  EXPECT_EQ(lopsided.DrawCount, 1u);
}

TEST(WebServiceChallenges, ReplyFillsInTheRecordThatWasSent) {
  Challenge sent;
  sent.Status = 2;
  sent.CustomData = "{\"bike\":3}";
  sent.Player1 = std::make_shared<PlayerSocial>();
  sent.Player1->PlayerId = "me";
  // The record that was sent also receives the reply. Keys that are missing and an empty status
  // leave what it had, so a short reply does not wipe out the custom data or the player.
  ChallengeSerializer::Deserialize(Parse(R"({"challenge_id":"c1","created":"12/31/2019 23:59","status":""})"), sent);
  EXPECT_EQ(sent.ChallangeId, "c1");
  EXPECT_EQ(sent.CreatedTime, *DateTime::Make(2019, 12, 31, 23, 59, 0));
  EXPECT_EQ(sent.Status, 2);
  EXPECT_EQ(sent.CustomData, "{\"bike\":3}");
  EXPECT_EQ(sent.Player1->PlayerId, "me");
  // A date in another form leaves the field.
  ChallengeSerializer::Deserialize(Parse(R"({"created":"2019-12-31 23:59","status":4})"), sent);
  EXPECT_EQ(sent.CreatedTime, *DateTime::Make(2019, 12, 31, 23, 59, 0));
  EXPECT_EQ(sent.Status, 4);

  // The acknowledgement flags are written as text and the custom data as one escaped string, not
  // as a nested object. The empty result is still written, while the second player, which was
  // never set, is left out.
  EXPECT_EQ(Compact(ChallengeSerializer::Serialize(&sent)),
            R"({"challenge_id":"c1","created":"12/31/2019 23:59","result":"","status":4,"custom_data":"{\"bike\":3}",)"
            R"("p1_acknowledged_result":"false","p2_acknowledged_result":"false","player1":{"player_id":"me",)"
            R"("platform_ids":{},"friends":{"count":0,"list":[]}}})");
}

TEST(WebServiceNotifications, CountReadsAndWrites) {
  auto count = NotificationsSerializer::Deserialize(Parse(R"({"player_id":"p"})"));
  EXPECT_EQ(count.PlayerId, "p");
  EXPECT_EQ(count.Count, 0);
  count.Count = 3;
  EXPECT_EQ(Compact(NotificationsSerializer::Serialize(&count)), R"({"player_id":"p","count":3})");
  count.PlayerId.clear();
  // Without a player id nothing is written, even though the count is still 3.
  EXPECT_EQ(Compact(NotificationsSerializer::Serialize(&count)), "{}");
}

TEST(WebServiceSession, ReaderTakesItsFormsAndMakesTheTokenFromTheKey) {
  struct Case {
    const char* duration;
    TimeSpan expected;
  };
  // A bare number means days, and a number before a dot and a clock time does too: "2.03:00:00.5"
  // is 2 days, 3 hours and 500 ms.
  const Case spans[] = {
      {"01:30:00", TimeSpan::FromMinutes(90)},
      {"2.03:00:00.5", TimeSpan::FromDays(2) + TimeSpan::FromHours(3) + TimeSpan::FromMilliseconds(500)},
      {"3", TimeSpan::FromDays(3)},
      {"soon", TimeSpan::FromMinutes(5)},  // not a span: kept
  };
  for (const Case& c : spans) {
    UserSession session;
    // Set beforehand to a value no valid case yields, so the unreadable "soon" can be seen to
    // leave it alone.
    session.Duration = TimeSpan::FromMinutes(5);
    SessionSerializer::Deserialize(Parse(std::string(R"({"key":"k","duration":")") + c.duration + "\"}"), session);
    EXPECT_EQ(session.Duration, c.expected) << c.duration;
  }
  UserSession session;
  SessionSerializer::Deserialize(Parse(R"({"key":"k","created":"01/02/2016 00:00"})"), session);
  // Challenge dates come without seconds, but a session date must have them; otherwise the
  // creation date stays at its start value.
  EXPECT_EQ(session.CreationDate, DateTime::MinValue());  // no seconds: not the session form
  SessionSerializer::Deserialize(Parse(R"({"created":"01/02/2016 10:20:30","player":{"player_id":"p"}})"), session);
  EXPECT_EQ(session.CreationDate, *DateTime::Make(2016, 1, 2, 10, 20, 30));
  session.Key = "k";
  // Set directly to a text that can be searched for: the token is written only when the second
  // argument asks for it.
  session.Token = "secret";
  EXPECT_EQ(Compact(SessionSerializer::Serialize(&session, false)).find("secret"), std::string::npos);
  EXPECT_NE(Compact(SessionSerializer::Serialize(&session, true)).find("\"token\":\"secret\""), std::string::npos);
}

class WebServiceSigning : public ::testing::Test {
 protected:
  // Settings and Clock are shared by the whole process. The key is set afresh for each test, and
  // afterwards the system clock is restored too, since a test may have fixed it.
  void SetUp() override {
    engine::Settings::Instance().ResetForTests();
    engine::Settings::Instance().SetOverride(WebServiceSettings::kSigningKeyKey, "k3y-T3st!");
  }
  void TearDown() override {
    engine::Settings::Instance().ResetForTests();
    engine::Clock::UseSystem();
  }
};

// The result is in milliseconds from the start of 2016, at 10,000 ticks each. Times before that
// are cut toward zero as well: -15,000 ticks are -1.5 ms and give -1, where rounding down would
// give -2.
TEST_F(WebServiceSigning, TimestampsCutTowardZero) {
  DateTime origin = *DateTime::Make(2016, 1, 1);
  EXPECT_EQ(Security::GenerateRequestTimestamp(origin.AddTicks(-5'000)), 0);   // 0.5 ms before
  EXPECT_EQ(Security::GenerateRequestTimestamp(origin.AddTicks(19'999)), 1);   // 1.9999 ms after
  EXPECT_EQ(Security::GenerateRequestTimestamp(origin.AddTicks(-15'000)), -1);
  // The earliest date lies 735,963 days before 2016, and times 86,400,000 ms that is the number
  // here, far beyond 32 bits.
  EXPECT_EQ(Security::GenerateRequestTimestamp(DateTime::MinValue()), -63'587'203'200'000);

  // The clock must be fixed before Start, which marks the moment that elapsed time is counted
  // from. The result is the session's creation date, one day after the origin, plus the 2,500 ms
  // advanced; the fixed time itself does not enter into it.
  engine::Clock::SetFixed(1'700'000'000'000);
  UserSession session;
  session.CreationDate = *DateTime::Make(2016, 1, 2);
  session.Start();
  engine::Clock::Advance(2'500);
  EXPECT_EQ(Security::GenerateRequestTimestamp(session), 86'400'000 + 2'500);
}

TEST_F(WebServiceSigning, IccHashesValuesInOrderAndReplacesItselfInPlace) {
  HttpRequest request("http://x/AddFriend.aspx");
  request.Parameter("player_id", "P").Parameter("icc", "stale").Parameter("empty", "").Parameter("friend_id", "F");
  Security::FillRequestWithICC(request);
  // The hash covers the values "P" and "F" in request order, followed by the key. The old icc
  // value takes no part in it but keeps its place, second in the list, and the empty parameter is
  // not among the entries.
  EXPECT_EQ(request.Parameters.entries(),
            (std::vector<OrderedTextMap::Entry>{{"player_id", "P"}, {"icc", engine::Md5Hex("PFk3y-T3st!")}, {"friend_id", "F"}}));
  // The plain MD5 of the text, with no key added.
  EXPECT_EQ(Security::GenerateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
