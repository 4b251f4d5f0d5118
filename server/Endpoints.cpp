/*
 * Answers the challenge service's requests about players, friends, challenges, matches and
 * notification counts. FindEndpoint picks a row of a constant table, and that row's handler gets a
 * Call with the parameters, the store, the time and the signed-in player. Handlers that change
 * something do it inside a store Write, and the checks that rest on stored records run in the same
 * Write as the change they guard. A refusal leaves a handler by exception, through Refuse, so a
 * handler that returns Json has succeeded. The small readers at the top turn raw parameters into
 * bounded values before the handlers use them.
 */
#include "server/Endpoints.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <set>

#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "server/Protocol.h"
#include "server/Signing.h"

namespace challengeserver {
namespace {

// These numbers are stored in challenge records and sent out as "status", and a request's own
// "status" is compared with them, so a change here changes the protocol as well as the stored
// data.
constexpr int kStatusActive = 2;
constexpr int kStatusFinished = 4;

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

Json Result(bool value) { return Json{{"result", value}}; }

// A player acts for itself: the id it names must be the signed-in one.
const std::string& RequireSelf(const Call& call, std::string_view name) {
  // Refers to the text held by the call's parameters, so the returned reference is good only as
  // long as they are.
  const std::string& id = call.params.Id(name);
  if (id != call.player) Refuse(kNotAllowed, Quoted(name) + " must be the signed-in player");
  return id;
}

void RequirePlayer(Call& call, const std::string& id) {
  if (!call.store.PlayerExists(id)) Refuse(kNotFound, "no such player");
}

// A slice of a list: how many entries to skip and how many to give at most.
struct Page {
  int64_t from;
  int64_t count;
};

// A large count is cut, not refused: 200 becomes 50 (kMaxListCount), while a negative one is
// refused by Integer. Without parameters this is the first 50 entries, and a count of 0 stays 0.
Page ReadPage(const Call& call) {
  int64_t from = call.params.Integer("from", 0, 0, INT32_MAX);
  int64_t count = call.params.Integer("count", kMaxListCount, 0, INT32_MAX);
  return {from, std::min(count, kMaxListCount)};
}

// Texts the service stores, checked against their bounds before anything is written.
std::optional<std::string> Nickname(const Call& call) {
  // Missing and empty both give nullopt, so UpdatePlayer can't blank a nickname: an empty one
  // leaves the stored one as it was.
  const std::string* nickname = call.params.Find("nickname");
  if (nickname == nullptr || nickname->empty()) return std::nullopt;
  // Counts code points, not bytes, so 64 two-byte letters fit although they take 128 bytes.
  // RequestParams has already refused text that is not UTF-8, which Utf8Length relies on.
  if (Utf8Length(*nickname) > kMaxNicknameCharacters)
    Refuse(kTooLarge, "\"nickname\" is longer than " + std::to_string(kMaxNicknameCharacters) + " characters");
  return *nickname;
}

// Unlike the nickname, an empty text counts as a value here, which lets an update clear the stored
// data; only a missing parameter gives nullopt.
std::optional<std::string> CustomData(const Call& call) {
  const std::string* data = call.params.Find("custom_data");
  if (data == nullptr) return std::nullopt;
  if (data->size() > kMaxCustomDataBytes)
    Refuse(kTooLarge, "\"custom_data\" is larger than " + std::to_string(kMaxCustomDataBytes) + " bytes");
  return *data;
}

// A missing parameter gives an empty text. The caller decides what that means: StartChallenge
// refuses it, ChallengeResult takes it as no match.
std::string MatchData(const Call& call) {
  std::string data = call.params.Text("match_data");
  if (data.size() > kMaxMatchDataBytes)
    Refuse(kTooLarge, "\"match_data\" is larger than " + std::to_string(kMaxMatchDataBytes) + " bytes");
  return data;
}

// The platforms whose ids can name a player at sign-in. Entries for other platforms are stored
// without the id rule or the check for another holder.
bool IsSocialPlatform(std::string_view platform) { return platform == "facebook" || platform == "gplus"; }

void CheckPlatformIdCount(const PlatformIds& ids) {
  if (ids.size() > kMaxPlatformIds)
    Refuse(kTooLarge, "more than " + std::to_string(kMaxPlatformIds) + " \"platform_ids\"");
}

// "platform_ids": a JSON object of texts, as the game's writer makes it.
PlatformIds ParsePlatformIds(const std::string& text) {
  // With exceptions turned off, broken JSON comes back as a discarded value, so it ends in a
  // refusal with kBadParameter instead of a parse error thrown by the library.
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) Refuse(kBadParameter, "\"platform_ids\" is not a JSON object");
  PlatformIds ids;
  for (const auto& [platform, value] : parsed.items()) {
    if (!value.is_string()) Refuse(kBadParameter, "\"platform_ids\" holds a value that is not a text");
    const std::string& id = value.get_ref<const std::string&>();
    if (Utf8Length(platform) > kMaxPlatformIdCharacters || Utf8Length(id) > kMaxPlatformIdCharacters)
      Refuse(kTooLarge,
             "a \"platform_ids\" entry is longer than " + std::to_string(kMaxPlatformIdCharacters) + " characters");
    if (platform.empty()) Refuse(kBadParameter, "\"platform_ids\" holds an empty platform name");
    // Social ids come back later as "fb_id" or "gplus_id", which OptionalId holds to the same
    // rule. An id stored in another form could never be looked up that way.
    if (IsSocialPlatform(platform) && !IsValidId(id))
      Refuse(kBadParameter, "a social id in \"platform_ids\" is not a valid id");
    ids.emplace_back(platform, id);
    // Checked after each entry, so the ninth one ends the loop however many more follow.
    CheckPlatformIdCount(ids);
  }
  return ids;
}

// Sets each entry of `changes` in `ids`, in place or at the end.
PlatformIds MergePlatformIds(PlatformIds ids, const PlatformIds& changes) {
  // With a=1, b=2 stored and changes b=3, c=4 the result is a=1, b=3, c=4. Entries that the
  // changes don't name are kept, so merging never removes one.
  for (const auto& [platform, value] : changes) {
    auto it = std::find_if(ids.begin(), ids.end(), [&](const auto& entry) { return entry.first == platform; });
    if (it != ids.end()) {
      it->second = value;
    } else {
      ids.emplace_back(platform, value);
    }
  }
  return ids;
}

// A social id signs its holder in: another player's is refused.
void CheckSocialIdsFree(Call& call, const PlatformIds& ids, std::string_view owner) {
  // The owner's own ids pass, so an update may send them again. Call this in the Write that stores
  // the ids, or another request could take an id between the check and the change.
  for (const auto& [platform, value] : ids) {
    if (!IsSocialPlatform(platform)) continue;
    std::optional<std::string> holder = call.store.FindPlayerBySocialId(platform, value);
    if (holder && *holder != owner) Refuse(kIdTaken, "the " + platform + " id belongs to another player");
  }
}

struct SocialIds {
  std::optional<std::string> facebook;
  std::optional<std::string> gplus;
  bool any() const { return facebook || gplus; }
};

// A missing or empty parameter leaves its id unset; one that is sent but malformed is refused.
SocialIds ReadSocialIds(const Call& call) {
  return {call.params.OptionalId("fb_id"), call.params.OptionalId("gplus_id")};
}

// The player holding one of the social ids, else a new record that holds
// them, without a nickname until its owner signs in and names itself.
std::string FindOrMakePlayer(Call& call, const SocialIds& social) {
  // The order matters when the two ids belong to different players: the Facebook holder is
  // returned and the other id is not looked up. A player found here is returned as stored, without
  // gaining the second id.
  if (social.facebook)
    if (auto id = call.store.FindPlayerBySocialId("facebook", *social.facebook)) return *id;
  if (social.gplus)
    if (auto id = call.store.FindPlayerBySocialId("gplus", *social.gplus)) return *id;
  // Reached only when neither id has a holder, so the new record takes every social id that was
  // sent. Callers run this inside Write, which keeps the lookup and the insert together.
  PlayerRecord fields;
  if (social.facebook) fields.platformIds.emplace_back("facebook", *social.facebook);
  if (social.gplus) fields.platformIds.emplace_back("gplus", *social.gplus);
  return call.store.AddPlayer(fields, call.nowMs);
}

// The player named by "fb_id", "gplus_id" or "player_id", made when only
// social ids name it.
std::string NamedPlayer(Call& call) {
  // Social ids come before "player_id": if a request sends both, "player_id" is not even read. A
  // "player_id" alone must name an existing player and never makes one.
  SocialIds social = ReadSocialIds(call);
  if (social.any()) return FindOrMakePlayer(call, social);
  std::optional<std::string> id = call.params.OptionalId("player_id");
  if (!id) Refuse(kBadParameter, "missing \"fb_id\", \"gplus_id\" or \"player_id\"");
  RequirePlayer(call, *id);
  return *id;
}

// Reads the record back from the store, so the reply also shows what the store itself set, such as
// the id of a player just added.
Json PlayerReply(Call& call, const std::string& id) {
  std::optional<PlayerRecord> player = call.store.FindPlayer(id);
  if (!player) Refuse(kNotFound, "no such player");
  return ReplyWriter::Player(*player);
}

// Ids without a player are left out silently, so the list can be shorter than `ids`; the order of
// the rest is kept.
Json PlayerList(Call& call, const std::vector<std::string>& ids) {
  Json list = Json::array();
  for (const std::string& id : ids)
    if (std::optional<PlayerRecord> player = call.store.FindPlayer(id)) list.push_back(ReplyWriter::Player(*player));
  return Json{{"player_list", std::move(list)}};
}

bool TakesPart(const ChallengeRecord& challenge, std::string_view player) {
  return challenge.senderId == player || challenge.receiverId == player;
}

// Gives a copy of the record. Handlers that change a challenge call this inside their Write, so
// that the status they test is the current one.
ChallengeRecord ChallengeOf(Call& call, const std::string& id) {
  std::optional<ChallengeRecord> challenge = call.store.FindChallenge(id);
  if (!challenge) Refuse(kNotFound, "no such challenge");
  if (!TakesPart(*challenge, call.player)) Refuse(kNotAllowed, "only the challenge's players may do this");
  return *challenge;
}

Json ChallengeReply(Call& call, const std::string& id) {
  ReplyWriter writer(call.store);
  return writer.Challenge(*call.store.FindChallenge(id));
}

// Endpoints.

Json Authenticate(Call& call) {
  Json reply;
  // Finding or making the player and opening its session share one Write, so a refusal on the way
  // leaves no half-finished sign-in.
  call.store.Write([&] {
    std::string playerId = NamedPlayer(call);
    std::string key = RandomHex(16);
    std::string token = RandomHex(16);
    call.store.DropSessionsExpiredBy(call.nowMs);
    // The store gets only the SHA-256 of the token; the token itself goes out in the reply. The
    // session ends 24 hours from now, and "duration" below comes from the same constant, so the
    // two agree.
    call.store.AddSession(Sha256Hex(token), playerId, call.nowMs, call.nowMs + kSessionMs);
    reply["key"] = key;
    reply["token"] = token;
    reply["created"] = SessionDate(call.nowMs);
    reply["duration"] = engine::TimeSpan::FromMilliseconds(static_cast<double>(kSessionMs)).ToString();
    reply["player"] = PlayerReply(call, playerId);
  });
  return reply;
}

Json AddFriend(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  const std::string& friendId = call.params.Id("friend_id");
  // Compared before the Write, since it needs nothing from the store.
  if (friendId == self) Refuse(kNotAllowed, "a player cannot befriend itself");
  call.store.Write([&] {
    RequirePlayer(call, friendId);
    call.store.AddFriendship(self, friendId, call.nowMs);
  });
  return Result(true);
}

Json GetFriendList(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  Page page = ReadPage(call);
  // PlayerList wraps its array for replies of its own, so the array is taken out here and put
  // under "friends".
  Json list = PlayerList(call, call.store.FriendIds(self, page.from, page.count))["player_list"];
  Json friends;
  // The total number of friends, not the length of this page: with 120 friends and the default
  // page, "count" is 120 and "list" holds at most 50.
  friends["count"] = call.store.FriendCount(self);
  friends["list"] = std::move(list);
  return Json{{"friends", std::move(friends)}};
}

Json CreatePlayer(Call& call) {
  PlayerRecord fields;
  fields.nickname = Nickname(call).value_or("");
  fields.deviceId = call.params.Text("device_id");
  fields.customData = CustomData(call).value_or("");
  if (call.params.Has("platform_ids")) fields.platformIds = ParsePlatformIds(call.params.Text("platform_ids"));
  Json reply;
  call.store.Write([&] {
    // The new player has no id yet, hence the empty owner. The check shares a Write with
    // AddPlayer, so nobody can claim the id in between.
    CheckSocialIdsFree(call, fields.platformIds, "");
    reply = PlayerReply(call, call.store.AddPlayer(fields, call.nowMs));
  });
  return reply;
}

Json UpdatePlayer(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  // Everything is parsed and bounded before the Write. The optionals keep "not sent" apart from
  // "sent", and below only what was sent is changed.
  std::optional<std::string> nickname = Nickname(call);
  std::optional<std::string> customData = CustomData(call);
  std::optional<PlatformIds> platformIds;
  if (call.params.Has("platform_ids")) platformIds = ParsePlatformIds(call.params.Text("platform_ids"));
  std::string replace = call.params.Text("platform_ids_replace");
  // Accepts "True" as well as "true". The lambda takes unsigned char because std::tolower is
  // undefined for negative values, which bytes above 127 can be as plain char.
  std::transform(replace.begin(), replace.end(), replace.begin(), [](unsigned char c) { return std::tolower(c); });
  if (!replace.empty() && replace != "true" && replace != "false")
    Refuse(kBadParameter, "\"platform_ids_replace\" is neither true nor false");
  call.store.Write([&] {
    std::optional<PlayerRecord> player = call.store.FindPlayer(self);
    if (!player) Refuse(kNotFound, "no such player");
    if (platformIds) {
      // Only "true" drops the stored entries; "false" or no value merges the new ones into them.
      PlatformIds ids = replace == "true" ? *platformIds : MergePlatformIds(player->platformIds, *platformIds);
      // Counted again because a merge can pass the bound though each side keeps it: 8 stored and 8
      // new platforms would make 16.
      CheckPlatformIdCount(ids);
      CheckSocialIdsFree(call, ids, self);
      call.store.SetPlatformIds(self, ids);
    }
    if (nickname) call.store.SetNickname(self, *nickname);
    if (customData) call.store.SetCustomData(self, *customData);
  });
  return Result(true);
}

Json GetOrCreatePlayer(Call& call) {
  Json reply;
  // Names the player just as Authenticate does, and may make one, but opens no session.
  call.store.Write([&] { reply = PlayerReply(call, NamedPlayer(call)); });
  return reply;
}

Json GetPlayerList(Call& call) {
  std::string text = call.params.Text("player_ids");
  std::vector<std::string> ids;
  std::set<std::string> seen;
  // For "a,b" the first round takes "a" and sets `from` to 2, the second takes "b" and sets it to
  // 4, past the size of 3, which ends the loop. The `<=` gives "a," a second, empty id, which is
  // refused; an empty text skips the loop and gives an empty list.
  for (size_t from = 0; !text.empty() && from <= text.size();) {
    size_t comma = std::min(text.find(',', from), text.size());
    std::string id = text.substr(from, comma - from);
    from = comma + 1;
    if (!IsValidId(id)) Refuse(kBadParameter, "\"player_ids\" holds an id that is not valid");
    // Repeated ids are dropped and the order of first mention is kept. The bound below therefore
    // counts distinct ids, and the 51st is refused, not cut as in ReadPage.
    if (seen.insert(id).second) ids.push_back(id);
    if (ids.size() > static_cast<size_t>(kMaxListCount))
      Refuse(kTooLarge, "more than " + std::to_string(kMaxListCount) + " \"player_ids\"");
  }
  return PlayerList(call, ids);
}

Json GetRandomPlayerList(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  int64_t count = call.params.Integer("count", kMaxRandomPlayers, 0, INT32_MAX);
  // A larger count is cut to 20 (kMaxRandomPlayers), which is also the number given when none is
  // asked for.
  return PlayerList(call, call.store.RandomStrangers(self, std::min(count, kMaxRandomPlayers)));
}

Json RemovePlayerData(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  call.store.Write([&] { call.store.RemovePlayer(self); });
  return Result(true);
}

// The status a request may carry is the one its step leads to, and no other.
void CheckStatus(const Call& call, int expected) {
  // The expected status is also the fallback, so a request without "status" passes; StartChallenge
  // takes 2 or nothing.
  int64_t status = call.params.Integer("status", expected, INT32_MIN, INT32_MAX);
  if (status != expected) Refuse(kBadParameter, "\"status\" must be " + std::to_string(expected) + " here");
}

Json StartChallenge(Call& call) {
  const std::string& self = RequireSelf(call, "sender_id");
  const std::string& receiver = call.params.Id("receiver_id");
  if (receiver == self) Refuse(kNotAllowed, "a player cannot challenge itself");
  // MatchData lets a missing text through as empty, so this line is what makes the match data
  // compulsory here.
  call.params.Required("match_data");
  std::string matchData = MatchData(call);
  std::string customData = CustomData(call).value_or("");
  CheckStatus(call, kStatusActive);
  std::string id;
  call.store.Write([&] {
    RequirePlayer(call, receiver);
    ChallengeRecord fields;
    fields.senderId = self;
    fields.receiverId = receiver;
    fields.status = kStatusActive;
    fields.customData = customData;
    // The match goes in first because the challenge record refers to it by the id AddMatch
    // returns. Only that id is filled in, and the reply reads the challenge back from the store.
    fields.match1.emplace().id = call.store.AddMatch(self, matchData, call.nowMs);
    id = call.store.AddChallenge(fields, call.nowMs);
    call.store.AddNotification(receiver);
  });
  return ChallengeReply(call, id);
}

Json ChallengeResult(Call& call) {
  const std::string& id = call.params.Id("challenge_id");
  // Optional here, unlike in StartChallenge: without it the challenge ends with no second match.
  std::string matchData = MatchData(call);
  std::optional<std::string> customData = CustomData(call);
  CheckStatus(call, kStatusFinished);
  call.store.Write([&] {
    ChallengeRecord challenge = ChallengeOf(call, id);
    if (challenge.receiverId != call.player) Refuse(kNotAllowed, "only the receiver ends a challenge");
    // Tested inside the Write, so of two results sent for one challenge the second finds it
    // finished and is refused, and the sender is notified once.
    if (challenge.status != kStatusActive) Refuse(kNotAllowed, "the challenge has already ended");
    challenge.status = kStatusFinished;
    challenge.result = call.params.Text("result");
    // Without "custom_data" the text set at the start stays; an empty one clears it.
    if (customData) challenge.customData = *customData;
    if (!matchData.empty()) challenge.match2.emplace().id = call.store.AddMatch(call.player, matchData, call.nowMs);
    call.store.EndChallenge(challenge);
    call.store.AddNotification(challenge.senderId);
  });
  return ChallengeReply(call, id);
}

// One challenge by "challenge_id", or the player's list, at `status`.
Json ChallengesAt(Call& call, int status) {
  // With an id no "player_id" is needed, since ChallengeOf checks the signed-in player itself. A
  // challenge at another status is answered as not found, so asking GetActiveChallenge for a
  // finished one gives kNotFound.
  if (std::optional<std::string> id = call.params.OptionalId("challenge_id")) {
    ChallengeRecord challenge = ChallengeOf(call, *id);
    if (challenge.status != status) Refuse(kNotFound, "no such challenge");
    return ReplyWriter(call.store).Challenge(challenge);
  }
  const std::string& self = RequireSelf(call, "player_id");
  Page page = ReadPage(call);
  // One writer serves the whole list, so a player who appears in many challenges, as this one
  // does, is read from the store once.
  ReplyWriter writer(call.store);
  Json list = Json::array();
  for (const ChallengeRecord& challenge : call.store.ListChallenges(self, status, page.from, page.count))
    list.push_back(writer.Challenge(challenge));
  return Json{{"challenge_list", std::move(list)}};
}

Json GetActiveChallenge(Call& call) { return ChallengesAt(call, kStatusActive); }
Json GetChallengeResult(Call& call) { return ChallengesAt(call, kStatusFinished); }

Json GetChallengeStats(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  ReplyWriter writer(call.store);
  // With "player2_id" the reply is a single stats object; without it, a page of them under
  // "stat_list".
  if (std::optional<std::string> other = call.params.OptionalId("player2_id")) {
    RequirePlayer(call, *other);
    return writer.Stats(call.store.Stats(self, *other));
  }
  Page page = ReadPage(call);
  Json list = Json::array();
  for (const PairStats& stats : call.store.StatList(self, page.from, page.count)) list.push_back(writer.Stats(stats));
  return Json{{"stat_list", std::move(list)}};
}

Json LogChallengeStats(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  const std::string& opponent = call.params.Id("oponent_id");
  if (opponent == self) Refuse(kNotAllowed, "a player cannot play against itself");
  // Needed because Integer falls back to 0, itself an accepted result: without this line a missing
  // "result" would be logged as one.
  call.params.Required("result");
  // The range 0 to 2 is checked before the cast, so other numbers never become a MatchResult.
  auto result = static_cast<MatchResult>(call.params.Integer("result", 0, 0, 2));
  call.store.Write([&] {
    RequirePlayer(call, opponent);
    call.store.LogResult(self, opponent, result, call.nowMs);
  });
  return ReplyWriter(call.store).Stats(call.store.Stats(self, opponent));
}

// Either player may mark either one's result as seen once the challenge has
// ended; the game marks the sender's when the receiver wins.
Json AcknowledgeChallengeResult(Call& call) {
  const std::string& whose = call.params.Id("player_id");
  const std::string& id = call.params.Id("challenge_id");
  call.store.Write([&] {
    ChallengeRecord challenge = ChallengeOf(call, id);
    // ChallengeOf has checked the signed-in player; this checks the player named in the request,
    // who may be the other one.
    if (!TakesPart(challenge, whose)) Refuse(kNotAllowed, "\"player_id\" is not a player of this challenge");
    if (challenge.status != kStatusFinished) Refuse(kNotAllowed, "the challenge has not ended");
    // The flag tells whose mark to set: true for the sender, false for the receiver.
    call.store.AcknowledgeResult(id, whose == challenge.senderId);
  });
  return ChallengeReply(call, id);
}

Json GetServiceInfo(Call& call) { return Json{{"healthy", call.info.healthy}, {"version", call.info.version}}; }

Json GetMatch(Call& call) {
  const std::string& id = call.params.Id("match_id");
  std::optional<MatchRecord> match = call.store.FindMatch(id);
  if (!match) Refuse(kNotFound, "no such match");
  if (!call.store.MayReadMatch(call.player, id))
    Refuse(kNotAllowed, "only the challenge's players may read its matches");
  // Here the match's raw data is included; replies about challenges leave it out.
  return ReplyWriter(call.store).Match(*match, true);
}

Json GetNotificationsCount(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  // Reading the count leaves it as it is; only ClearNotificationsCount resets it from a request.
  return Json{{"player_id", self}, {"count", call.store.NotificationCount(self)}};
}

Json ClearNotificationsCount(Call& call) {
  const std::string& self = RequireSelf(call, "player_id");
  call.store.Write([&] { call.store.ClearNotifications(self); });
  return Result(true);
}

Json GetTime(Call& call) {
  // A time that DateTime can't represent gives an empty text, not an error.
  std::optional<engine::DateTime> now = engine::DateTime::FromUnixTimeMilliseconds(call.nowMs);
  return Json{{"time", now ? now->ToString("yyyy/MM/dd HH:mm:ss") : std::string()}};
}

// Handlers that use call.player, directly or through RequireSelf, must be listed as
// Signing::Session, since only then does it hold the signed-in player. The three other rows have
// handlers that don't read it.
constexpr std::array kEndpoints{
    Endpoint{"Authenticate.aspx", "GET", Signing::KeyOnly, Authenticate},
    Endpoint{"AddFriend.aspx", "GET", Signing::Session, AddFriend},
    Endpoint{"GetFriendList.aspx", "GET", Signing::Session, GetFriendList},
    Endpoint{"CreatePlayer.aspx", "POST", Signing::Session, CreatePlayer},
    Endpoint{"UpdatePlayer.aspx", "POST", Signing::Session, UpdatePlayer},
    Endpoint{"GetOrCreatePlayer.aspx", "GET", Signing::Session, GetOrCreatePlayer},
    Endpoint{"GetPlayerList.aspx", "GET", Signing::Session, GetPlayerList},
    Endpoint{"GetRandomPlayerList.aspx", "GET", Signing::Session, GetRandomPlayerList},
    Endpoint{"RemovePlayerData.aspx", "GET", Signing::Session, RemovePlayerData},
    Endpoint{"StartChallenge.aspx", "POST", Signing::Session, StartChallenge},
    Endpoint{"ChallengeResult.aspx", "POST", Signing::Session, ChallengeResult},
    Endpoint{"GetActiveChallenge.aspx", "GET", Signing::Session, GetActiveChallenge},
    Endpoint{"GetChallengeResult.aspx", "GET", Signing::Session, GetChallengeResult},
    Endpoint{"GetChallengeStats.aspx", "GET", Signing::Session, GetChallengeStats},
    Endpoint{"LogChallengeStats.aspx", "POST", Signing::Session, LogChallengeStats},
    Endpoint{"AcknowledgeChallengeResult.aspx", "POST", Signing::Session, AcknowledgeChallengeResult},
    Endpoint{"GetServiceInfo.aspx", "GET", Signing::None, GetServiceInfo},
    Endpoint{"GetMatch.aspx", "GET", Signing::Session, GetMatch},
    Endpoint{"GetNotificationsCount.aspx", "GET", Signing::Session, GetNotificationsCount},
    Endpoint{"ClearNotificationsCount.aspx", "GET", Signing::Session, ClearNotificationsCount},
    Endpoint{"GetTime.aspx", "GET", Signing::None, GetTime},
};

}  // namespace

// Compares the whole name, case included, and leaves the verb and the signing for the caller to
// check. The pointer leads into the constant table, so it stays valid and must not be freed.
const Endpoint* FindEndpoint(std::string_view file) {
  for (const Endpoint& endpoint : kEndpoints)
    if (endpoint.file == file) return &endpoint;
  return nullptr;
}

}  // namespace challengeserver
