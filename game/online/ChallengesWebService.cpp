/*
 * Sends the game's challenge operations through the client that Client() finds and turns replies
 * into plain answers. Authenticate stores the social id, and a later GetPlayerByFacebookId with
 * that same id stores the local player's record; operations that go through LocalId send nothing
 * until both have happened. Reply handlers that need the component or the client again hold a Ref
 * and test it, since either may be gone when the reply comes. Two checks run as routines: the
 * service check polls a test on the worker pool, and the internet check races a page probe against
 * a time-out, sharing one list of waiting callers.
 */
#include "game/online/ChallengesWebService.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpClient.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/online/AsyncInternetCheck.h"
#include "game/online/ChallengeCustomData.h"
#include "game/online/webservice/OrvClient.h"
#include "game/online/webservice/PlayerUpdateRequest.h"

using namespace engine;
using Orv::ChallangeMatchmaking::ChallengeResultType;
using Orv::Social::Model::PlayerPlatformIdCollection;

namespace {

// Wraps a bare social id in the collection that the player and authentication requests take.
PlayerPlatformIdCollection SocialIds(const std::string& fbid) {
  PlayerPlatformIdCollection ids;
  ids.FacebookId(fbid);
  return ids;
}

// Code first, then message: a reply with neither error nor challenge in FinishChallange is logged
// as "-1, no challenge".
void LogError(const OrvError& error) { Debug::LogError(std::to_string(error.Code) + ", " + error.Message); }

// A reply handler that hands the service's value on, or none (the error
// logged) when the request failed.
template <class Callback>
auto ValueOrNone(Callback callback) {
  // The handler owns the callback, because the reply comes after the operation has returned.
  return [callback = std::move(callback)](auto value, const std::optional<OrvError>& error) {
    // Logged before the callback is tested, so a failure shows up even when nobody waits for the
    // answer.
    if (error) LogError(*error);
    if (!callback) return;
    // An error wins over a value that came with it, and a reply with neither also answers none.
    if (error || !value) {
      callback(std::nullopt);
      return;
    }
    // The reply is not used again here, so the value is moved out rather than copied.
    callback(std::move(*value));
  };
}

// Used to compare the service's "healthy" text without regard to case. The lambda takes unsigned
// char because std::tolower is undefined for negative char values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The text before the first dot: "1.0.0" gives "1". Without a dot, find returns npos and substr
// keeps the whole text, so "2" stays "2".
std::string Major(const std::string& version) { return version.substr(0, version.find('.')); }

// Gives "" for a null player, so that log lines and requests can be built from a challenge whose
// players are not filled in.
std::string Id(const std::shared_ptr<ChallengesWebService::PlayerSocial>& player) {
  return player ? player->PlayerId : "";
}

const char* ResultName(ChallengeResultType result) {
  switch (result) {
    case ChallengeResultType::Win: return "Win";
    case ChallengeResultType::Defeat: return "Defeat";
    case ChallengeResultType::Draw: return "Draw";
  }
  // Reached only by a value outside the enumerators, which is then logged as a draw.
  return "Draw";
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// "{0}_victories={2}..." with its eight values.
std::string StatsLine(const ChallengesWebService::ChallengeStats& s) {
  // The player ids become part of the names in the line: ids "a" and "b" with one win for "a"
  // begin "a_victories=1,a_defeats=".
  const std::string p1 = Id(s.Player1), p2 = Id(s.Player2);
  return p1 + "_victories=" + std::to_string(s.Player1VictoryCount) + "," + p1 +
         "_defeats=" + std::to_string(s.Player1DefeatCount()) + "," + p2 +
         "_victories=" + std::to_string(s.Player2VictoryCount) + "," + p2 +
         "_defeats=" + std::to_string(s.Player2DefeatCount()) + ",draws=" + std::to_string(s.DrawCount) +
         ",total=" + std::to_string(s.TotalMatches());
}

// Describes an ended challenge for the log. Either match may be null and then shows as an empty
// id.
std::string EndedLine(const ChallengesWebService::Challenge& c) {
  return "challange_id=" + c.ChallangeId + ", created_time=" + c.CreatedTime.ToString("MM/dd/yyyy") +
         ", p1=" + Id(c.Player1) + ", p2=" + Id(c.Player2) +
         ", match1=" + (c.Player1Match ? c.Player1Match->MatchId : "") +
         ", match2=" + (c.Player2Match ? c.Player2Match->MatchId : "") +
         ", p1_acknowledged=" + TrueFalse(c.Player1AcknowledgedResult) +
         ", p2_acknowledged=" + TrueFalse(c.Player2AcknowledgedResult);
}

}  // namespace

// The answer passed from the pool thread to iServiceInfo. Both fields are atomic because one
// thread writes them while the other reads; connected has no meaning until done is true.
struct ChallengesWebService::ConnectivityTest {
  std::atomic<bool> done{false};
  std::atomic<bool> connected{false};
};

namespace {

// No client to send with: logged, and the caller hears of it as a failure.
bool Missing(Orv::OrvClient* client, const char* operation) {
  // Returns true when the caller must give up, so operations test it before their first use of the
  // client pointer.
  if (client) return false;
  Debug::LogError(std::string("ChallengesWebService.") + operation + ": no web-service client in the scenes");
  return true;
}

}  // namespace

Orv::OrvClient* ChallengesWebService::Client() {
  // The client found is kept in _client; while there is none, the search is repeated on the next
  // call. An authored _client skips the search.
  if (!_client) {
    Orv::OrvClient* own = GetComponent<Orv::OrvClient>();
    // May still be null, which is why callers pass the result to Missing.
    _client = own ? own : Orv::OrvClient::instance();
  }
  return _client.get();
}

std::string ChallengesWebService::LocalId(const char* operation) const {
  // A record with an empty id counts as no player, so "" is never sent as the local player's id.
  // Callers test the id before Missing, so with no local player only that failure is logged.
  if (m_localMatchmakingPlayer && !m_localMatchmakingPlayer->PlayerId.empty()) return m_localMatchmakingPlayer->PlayerId;
  Debug::LogError(std::string("ChallengesWebService.") + operation + ": no local player yet; nothing sent");
  return "";
}

// ---- players and friends -------------------------------------------------------------

void ChallengesWebService::Authenticate(const std::string& fbid, BoolCallback callback) {
  // Stored before anything can fail, so GetPlayerByFacebookId can recognise the local player even
  // if the session was refused.
  _FacebookID = fbid;
  Orv::OrvClient* client = Client();
  // Missing comes first in the test because the second half dereferences the client.
  if (Missing(client, "Authenticate") || !client->authentication) {
    if (callback) callback(false);
    return;
  }
  Ref<Orv::OrvClient> holder(client);
  client->authentication->Authenticate(SocialIds(fbid), [holder, callback](auto session, auto error) {
    if (error) {
      LogError(*error);
      if (callback) callback(false);
      return;
    }
    // The session is handed over before the caller hears true, so requests made from the callback
    // come after it. A client destroyed meanwhile is skipped, and the caller still hears true.
    if (Orv::OrvClient* c = holder.get()) c->AcceptSession(session);
    if (callback) callback(true);
  });
}

void ChallengesWebService::AddFriend(const std::string& id, std::function<void()> callback) {
  Orv::OrvClient* client = Client();
  if (Missing(client, "AddFriend")) {
    if (callback) callback();
    return;
  }
  client->friends->AddFriend(id, [callback](const std::optional<OrvError>& error) {
    // The callback takes no result: the caller hears that the request is over, not whether it
    // succeeded.
    if (error) Debug::Log(error->Message);
    if (callback) callback();
  });
}

void ChallengesWebService::GetPlayerByFacebookId(const std::string& socialId, PlayerCallback callback) {
  Orv::OrvClient* client = Client();
  if (Missing(client, "GetPlayerByFacebookId")) {
    if (callback) callback(nullptr);
    return;
  }
  Ref<ChallengesWebService> self(this);
  client->players->GetOrCreatePlayer(SocialIds(socialId), [self, socialId, callback](auto player, auto error) {
    if (error || !player) {
      if (error) LogError(*error);
      if (callback) callback(nullptr);
      return;
    }
    ChallengesWebService* service = self.get();
    // The id is compared when the reply arrives, with the one last given to Authenticate. Looking
    // up a friend therefore leaves the local player alone, and a player looked up before
    // Authenticate is not remembered as local.
    if (service && socialId == service->_FacebookID) service->m_localMatchmakingPlayer = player;
    Debug::Log("GetPlayerByFacebookId " + player->PlayerId);
    // The caller gets the same shared record that may just have become the local player, so
    // changes made to it are seen by later operations too.
    if (callback) callback(player);
  });
}

// Writes the new values into the shared record itself and then sends it. The values stay in the
// record even when the request fails, and the caller gets no answer; UpdatePlayerInfo logs the
// error.
void ChallengesWebService::UpdatePlayer(std::shared_ptr<PlayerSocial> player, const std::string& nickname,
                                        const std::string& firebaseID, const std::string& language,
                                        const std::string& country) {
  if (!player) return;
  player->Nickname = nickname;
  player->PlayerIdCollection.Ids[kPushTokenId] = firebaseID;
  PlayerCustomData data;
  data.language = language;
  data.country = country;
  // Language and country travel as one serialized text, which replaces whatever Data held before.
  player->Data = PlayerCustomDataSerializer().Serialize(data);
  UpdatePlayerInfo(player, [](bool) {});
}

void ChallengesWebService::UpdatePlayerInfo(std::shared_ptr<PlayerSocial> player, BoolCallback callback) {
  Orv::OrvClient* client = Client();
  if (!player || Missing(client, "UpdatePlayerInfo")) {
    if (callback) callback(false);
    return;
  }
  Orv::Social::PlayerUpdateRequest request(player->PlayerId);
  request.PlatformIdCollection(player->PlayerIdCollection, false).Nickname(player->Nickname).CustomData(player->Data);
  client->players->UpdatePlayerInfo(request, [callback](bool result, const std::optional<OrvError>& error) {
    if (error) LogError(*error);
    // True needs both: no error, and a reply that itself reports success.
    if (callback) callback(!error && result);
  });
}

void ChallengesWebService::GetPlayerList(const std::vector<std::string>& ids,
                                         std::function<void(std::optional<PlayerList>)> callback) {
  Orv::OrvClient* client = Client();
  if (Missing(client, "GetPlayerList")) {
    if (callback) callback(std::nullopt);
    return;
  }
  client->players->GetPlayerList(ids, ValueOrNone(std::move(callback)));
}

void ChallengesWebService::GetFriendList(std::function<void(std::optional<std::vector<std::string>>)> callback) {
  Orv::OrvClient* client = Client();
  if (Missing(client, "GetFriendList")) {
    if (callback) callback(std::nullopt);
    return;
  }
  client->friends->GetFriendList(0, 10, [callback](auto friends, const std::optional<OrvError>& error) {
    if (error) LogError(*error);
    if (!callback) return;
    if (error || !friends) {
      callback(std::nullopt);
      return;
    }
    std::vector<std::string> ids;
    // An entry whose record is null still counts as a friend; the map's key then serves as the id.
    for (const auto& [id, player] : friends->Players) ids.push_back(player ? player->PlayerId : id);
    callback(std::move(ids));
  });
}

void ChallengesWebService::GetRandomPlayerList(int count, std::function<void(std::optional<PlayerList>)> callback) {
  Main* main = Main::Instance();
  // The authored test list is used only with the debug tools on as well. On that path count is
  // ignored and the answer has whatever length the list gives.
  if (main && main->DebugTools() && _test_random_users) {
    GetPlayerList(_test_random_users_list, std::move(callback));
    return;
  }
  Orv::OrvClient* client = Client();
  if (Missing(client, "GetRandomPlayerList")) {
    if (callback) callback(std::nullopt);
    return;
  }
  client->players->GetRandomPlayerList(count, ValueOrNone(std::move(callback)));
}

void ChallengesWebService::RemovePlayerData(std::shared_ptr<PlayerSocial> player, BoolCallback callback) {
  Orv::OrvClient* client = Client();
  // Tested before the request because the record is dereferenced when it is sent.
  if (!player) {
    Debug::LogError("ChallengesWebService.RemovePlayerData: no player; nothing sent");
    if (callback) callback(false);
    return;
  }
  if (Missing(client, "RemovePlayerData")) {
    if (callback) callback(false);
    return;
  }
  client->players->RemovePlayerData(*player, [callback](bool result, const std::optional<OrvError>& error) {
    if (error) LogError(*error);
    if (callback) callback(!error && result);
  });
}

// ---- challenges ----------------------------------------------------------------------

void ChallengesWebService::StartChallange(const std::string& friendSocialId, const std::string& customData,
                                          const std::string& matchData, ChallengeCallback callback) {
  Orv::OrvClient* client = Client();
  const std::string localId = LocalId("StartChallange");
  if (localId.empty() || Missing(client, "StartChallange")) {
    if (callback) callback(nullptr);
    return;
  }
  Ref<Orv::OrvClient> holder(client);
  // Starting takes two requests: the friend is known by social id, while StartChallenge needs the
  // player id, so the rival is looked up first. The texts are captured by value because the second
  // request is made after this method has returned.
  client->players->GetOrCreatePlayer(
      SocialIds(friendSocialId), [holder, localId, customData, matchData, callback](auto rival, auto error) {
        Orv::OrvClient* c = holder.get();
        // The client is tested again here, since it may have been destroyed between the two
        // requests.
        if (error || !rival || !c) {
          if (callback) callback(nullptr);
          // With no error in the reply, a stand-alone one fills the log line: "GetOrCreatePlayer
          // error -1 no player". The same text covers a client that is gone.
          const OrvError e = error.value_or(OrvError{"no player", -1});
          Debug::Log("GetOrCreatePlayer error " + std::to_string(e.Code) + " " + e.Message);
          return;
        }
        c->challenges->StartChallenge(localId, rival->PlayerId, customData, matchData, kStatusSent,
                                      [callback](auto challenge, auto error) {
                                        if (error || !challenge) {
                                          if (callback) callback(nullptr);
                                          const OrvError e = error.value_or(OrvError{"no challenge", -1});
                                          Debug::Log("StartChallenge error " + std::to_string(e.Code) + " " +
                                                     e.Message);
                                          return;
                                        }
                                        if (callback) callback(challenge);
                                        Debug::Log("StartChallenge " + challenge->ChallangeId + "  p1=" +
                                                   Id(challenge->Player1) + "  p2=" + Id(challenge->Player2));
                                      });
      });
}

void ChallengesWebService::GetFinishedChallanges(std::function<void(ChallengeList)> callback) {
  Orv::OrvClient* client = Client();
  const std::string localId = LocalId("GetFinishedChallanges");
  if (localId.empty() || Missing(client, "GetFinishedChallanges")) {
    if (callback) callback({});
    return;
  }
  client->challenges->RequestPlayerFinishedChallenges(localId, 0, 10, [callback](auto list, auto) {
    // A reply without a list becomes an empty one, so the caller cannot tell a failure from a
    // player with no finished challenges.
    if (callback) callback(list.value_or(ChallengeList{}));
  });
}

void ChallengesWebService::GetActiveChallanges(std::function<void(ChallengeList)> callback) {
  Orv::OrvClient* client = Client();
  const std::string localId = LocalId("GetActiveChallanges");
  if (localId.empty() || Missing(client, "GetActiveChallanges")) {
    if (callback) callback({});
    return;
  }
  client->challenges->RequestPlayerActiveChallenges(localId, 0, 10, [callback](auto list, auto) {
    if (callback) callback(list.value_or(ChallengeList{}));
  });
}

void ChallengesWebService::ChallangeReceiverPlayMatch(std::shared_ptr<Challenge> challenge,
                                                      std::function<void(std::optional<std::string>)> callback) {
  Orv::OrvClient* client = Client();
  // The match id is read from Player1Match below, so both the challenge and that match must exist.
  if (!challenge || !challenge->Player1Match) {
    Debug::LogError("ChallengesWebService.ChallangeReceiverPlayMatch: the challenge has no match; nothing sent");
    if (callback) callback(std::nullopt);
    return;
  }
  if (Missing(client, "ChallangeReceiverPlayMatch")) {
    if (callback) callback(std::nullopt);
    return;
  }
  client->matches->RequestMatchInfo(challenge->Player1Match->MatchId, [callback](auto match, auto error) {
    if (error || !match) {
      if (error) LogError(*error);
      if (callback) callback(std::nullopt);
      return;
    }
    // Only the recorded run is handed on; the rest of the match record is dropped.
    if (callback) callback(match->RawData);
  });
}

void ChallengesWebService::FinishChallange(std::shared_ptr<Challenge> challenge, bool challengedWon,
                                           BoolCallback callback) {
  Orv::OrvClient* client = Client();
  if (!challenge || Missing(client, "FinishChallange")) {
    if (!challenge) Debug::LogError("ChallengesWebService.FinishChallange: no challenge; nothing sent");
    if (callback) callback(false);
    return;
  }
  // The result is seen from the second player's side: challengedWon true gives Win, false gives
  // Defeat. A draw is never sent from here.
  const ChallengeResultType result = challengedWon ? ChallengeResultType::Win : ChallengeResultType::Defeat;
  const std::string p2 = Id(challenge->Player2), p1 = Id(challenge->Player1);
  Debug::Log("ChallengeResultType p2id=" + p2 + " p2result=" + ResultName(result));
  // The acknowledgement after a win goes through this component, which may be destroyed before the
  // reply comes.
  Ref<ChallengesWebService> self(this);
  client->challenges->EndChallenge(
      challenge->ChallangeId, challenge->CustomData, kSecondMatchData, kSecondMatchResult, kStatusFinished,
      [self, challengedWon, callback](auto ended, const std::optional<OrvError>& error) {
        if (error || !ended) {
          LogError(error.value_or(OrvError{"no challenge", -1}));
          if (callback) callback(false);
          return;
        }
        Debug::Log(EndedLine(*ended));
        ChallengesWebService* service = self.get();
        if (challengedWon && service) {
          // Stored before the caller hears true, so a lobby loaded next sees it.
          service->AcknowledgeChallengeResult(ended, [callback](bool) {
            // The acknowledgement's own outcome is ignored: the end was already stored, and that
            // is what true stands for.
            if (callback) callback(true);
          });
          return;
        }
        // Reached after a defeat, which is not acknowledged here, or when the component is gone.
        if (callback) callback(true);
      });
  // Sent without waiting for the reply to EndChallenge, so the statistics are requested whether or
  // not ending succeeds. Player 2's id goes first because the result is player 2's. The reply is
  // only logged and never affects the caller's answer.
  client->challenges->LogChallengeStats(p2, p1, result, [](auto stats, const std::optional<OrvError>& error) {
    if (error || !stats) {
      LogError(error.value_or(OrvError{"no statistics", -1}));
      return;
    }
    Debug::Log(StatsLine(*stats));
  });
}

void ChallengesWebService::GetChallengeStatList(std::function<void(std::optional<StatList>)> callback) {
  Orv::OrvClient* client = Client();
  const std::string localId = LocalId("GetChallengeStatList");
  if (localId.empty() || Missing(client, "GetChallengeStatList")) {
    if (callback) callback(std::nullopt);
    return;
  }
  client->challenges->RequestChallangeStatList(localId, ValueOrNone(std::move(callback)));
}

void ChallengesWebService::GetNotifiactionsCount(std::function<void(std::shared_ptr<NotificationCount>)> callback) {
  Orv::OrvClient* client = Client();
  const std::string localId = LocalId("GetNotifiactionsCount");
  if (localId.empty() || Missing(client, "GetNotifiactionsCount")) {
    if (callback) callback(nullptr);
    return;
  }
  client->notifications->GetNotificationsCount(localId, [callback](auto count, auto error) {
    // A count that arrives together with an error is dropped.
    if (callback) callback(error ? nullptr : count);
  });
}

void ChallengesWebService::ClearNotifiactionsCount(BoolCallback callback) {
  Orv::OrvClient* client = Client();
  const std::string localId = LocalId("ClearNotifiactionsCount");
  if (localId.empty() || Missing(client, "ClearNotifiactionsCount")) {
    if (callback) callback(false);
    return;
  }
  client->notifications->ClearNotificationsCount(localId, [callback](const std::optional<OrvError>& error) {
    if (callback) callback(!error);
  });
}

void ChallengesWebService::AcknowledgeChallengeResult(std::shared_ptr<Challenge> challenge, BoolCallback callback) {
  Orv::OrvClient* client = Client();
  if (!challenge || Missing(client, "AcknowledgeChallengeResult")) {
    if (callback) callback(false);
    return;
  }
  Ref<Orv::OrvClient> holder(client);
  // Copied out as text for the second attempt, so the handler need not hold the challenge.
  const std::string id = challenge->ChallangeId, second = Id(challenge->Player2);
  // Tries with the first player's id and, after any error, once more with the second player's. The
  // caller hears true as soon as one attempt succeeds and false only when neither did.
  client->challenges->AcknowledgeChallengeResult(id, Id(challenge->Player1), [holder, id, second, callback](auto, auto error) {
    if (!error) {
      if (callback) callback(true);
      return;
    }
    Orv::OrvClient* c = holder.get();
    if (!c) {
      if (callback) callback(false);
      return;
    }
    c->challenges->AcknowledgeChallengeResult(id, second, [callback](auto, auto error) {
      if (error) {
        if (callback) callback(false);
        return;
      }
      Debug::Log("AcknowledgeChallengeResult ok");
      if (callback) callback(true);
    });
  });
}

// ---- service information -------------------------------------------------------------

void ChallengesWebService::GetServiceInfo(std::function<void(sServerState)> callback) {
  StartCoroutine(iServiceInfo(std::move(callback)));
}

// The callback is taken by value so that it lives in the routine's frame across the frames spent
// waiting; a reference would dangle once GetServiceInfo returned.
Routine ChallengesWebService::iServiceInfo(std::function<void(sServerState)> callback) {
  // The connectivity test blocks for up to its time-out: it runs on the
  // pool, and this routine looks for its answer once a frame. The answer is
  // shared so that it outlives a facade destroyed meanwhile.
  std::shared_ptr<ConnectivityTest> test = std::make_shared<ConnectivityTest>();
  // The network thread starts on this thread: libcurl's global set-up must
  // not run on a pool thread (its TLS state there would never be freed).
  HttpClient::Shared();
  // The task holds its own share of the answer and nothing of this component, so it can finish
  // after the component is gone.
  WorkerPool::Shared().Submit([test] {
    test->connected = Configuration::GetInternetConnectionAvailable();
    // Must come after connected is written: the routine reads connected as soon as it sees done.
    test->done = true;
  });
  const ConnectivityTest* watched = test.get();
  while (!watched->done) co_await NextFrame();
  // Without a connection the service is not asked at all, and the answer has only no_conection
  // set.
  if (!watched->connected) {
    sServerState state;
    state.no_conection = true;
    if (callback) callback(state);
    co_return;
  }
  // Fetched after the wait, so that no raw client pointer is kept from one frame to the next.
  Orv::OrvClient* client = Client();
  if (Missing(client, "GetServiceInfo")) {
    sServerState state;
    state.error = true;
    if (callback) callback(state);
    co_return;
  }
  Ref<ChallengesWebService> self(this);
  client->challenges->RequestServiceInfo([self, callback](auto info, const std::optional<OrvError>& error) {
    // If the component is destroyed before the reply, the callback is not called.
    if (ChallengesWebService* service = self.get()) service->ReadServiceInfo(info, error, callback);
  });
}

// Sorts the reply into a state. Against client version "1.0.0", healthy "True" with version
// "1.4.2" leaves all flags false, while healthy "false" with version "2.0" sets both no_available
// and no_compatible. A fault sets error alone.
void ChallengesWebService::ReadServiceInfo(const std::optional<Orv::Util::OrderedTextMap>& info,
                                           const std::optional<OrvError>& error,
                                           const std::function<void(sServerState)>& callback) {
  sServerState state;
  std::optional<OrvError> fault = error;
  // Without info these are empty placeholders; they are not compared or read, because the tests
  // below stop at the fault first.
  auto healthy = info ? info->find("healthy") : Orv::Util::OrderedTextMap::const_iterator{};
  auto version = info ? info->find("version") : Orv::Util::OrderedTextMap::const_iterator{};
  if (!fault) {
    // The order matters: !info must come before the comparisons with end(), and the text of
    // "healthy" may be read only once it is known to exist.
    if (!info || healthy == info->end() || version == info->end())
      fault = OrvError{"the service information lacks \"healthy\" or \"version\"", -1};
    else if (Lower(healthy->second) != "true" && Lower(healthy->second) != "false")
      fault = OrvError{"the service information's \"healthy\" is not true or false", -1};
  }
  if (fault) {
    state.error = true;
    if (callback) callback(state);
    Debug::LogError("RequestServiceInfo error: " + fault->Message);
    return;
  }
  state.no_available = Lower(healthy->second) != "true";
  // Only the part before the first dot must agree, so minor and patch versions may differ freely.
  state.no_compatible = Major(version->second) != Major(_client_version);
  if (callback) callback(state);
}

// ---- internet check ------------------------------------------------------------------

void ChallengesWebService::GetInternetConnectionAvailable(BoolCallback callback) {
  // The list doubles as the running flag: it is non-empty exactly while a check is under way. It
  // must be read before this caller is added.
  const bool running = !_callbackGetInternetConnectionAvailable.empty();
  _callbackGetInternetConnectionAvailable.push_back(std::move(callback));
  if (running) return;
  // Both routines look at the list, so the caller is added before they start. The time-out goes
  // first, so its handle is already stored if the probe answers in its first step.
  _timeoutRoutine = StartCoroutine(iCheckForTimeout());
  _wwwRoutine = StartCoroutine(iWWW());
}

// Called from one of the two routines; the other one stops, so a later
// check gets its own time-out.
void ChallengesWebService::AnswerInternet(bool reachable, engine::RoutineHandle& other) {
  // Stopped before any caller runs: a caller may start a new check, which stores new handles in
  // the same members, and stopping afterwards would end that new check.
  StopCoroutine(other);
  // The callers are moved to a local list and the member is emptied before the loop. A caller that
  // asks again from its callback thus starts a fresh check, and the loop's list does not change
  // under it.
  std::vector<BoolCallback> callers = std::move(_callbackGetInternetConnectionAvailable);
  _callbackGetInternetConnectionAvailable.clear();
  for (const BoolCallback& caller : callers)
    if (caller) caller(reachable);
}

Routine ChallengesWebService::iCheckForTimeout() {
  co_await WaitForWallSeconds(kInternetTimeout);
  // An empty list means the check was already answered, so there is nobody left to tell.
  if (!_callbackGetInternetConnectionAvailable.empty()) AnswerInternet(false, _wwwRoutine);
}

Routine ChallengesWebService::iWWW() {
  AsyncInternetCheck::StartAsync(Configuration::InternetProbeUrl());
  // Polls once a frame and also ends when the list empties, so an unreachable page cannot keep it
  // running after the time-out has answered.
  while (!AsyncInternetCheck::InternetAvailable() && !_callbackGetInternetConnectionAvailable.empty())
    co_await NextFrame();
  // The loop may have ended for either reason; only with callers still waiting does it mean that
  // the page answered.
  if (!_callbackGetInternetConnectionAvailable.empty()) AnswerInternet(true, _timeoutRoutine);
}
