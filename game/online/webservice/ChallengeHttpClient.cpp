/*
 * Turns challenge calls into web requests and their JSON replies into records for the callback.
 * Simple requests hand a parameter writer and a reader to SignedRecord or SignedList. Where that
 * does not fit, the method takes the steps itself: Admit may refuse, then the HttpRequest gets its
 * address and parameters, SignFull signs it and Send passes the reply to a lambda. StartChallenge
 * and EndChallenge share SendChallenge, which reads the reply into the very record that was sent.
 * RequestServiceInfo calls Send without Admit or SignFull.
 */
#include "game/online/webservice/ChallengeHttpClient.h"

#include "engine/core/Log.h"
#include "game/online/webservice/ChallengeSerializer.h"

using namespace Orv::Util;

namespace Orv::ChallangeMatchmaking {

using Model::Challenge;
using Model::ChallengeStats;
using Model::Match;
using Social::Model::PlayerSocial;

namespace {

// Deserialize is overloaded, so its bare name does not say which version is meant; these two give
// the templates one reader for each record type.
void ReadChallenge(const Json& root, Challenge& challenge) { ChallengeSerializer::Deserialize(root, challenge); }
void ReadStats(const Json& root, ChallengeStats& stats) { ChallengeSerializer::Deserialize(root, stats); }

// Only the id is filled in, which is all that StartChallenge sends about a player.
std::shared_ptr<PlayerSocial> PlayerWithId(const std::string& id) {
  auto player = std::make_shared<PlayerSocial>();
  player->PlayerId = id;
  return player;
}

std::shared_ptr<Match> MatchWithData(const std::string& data) {
  auto match = std::make_shared<Match>();
  match->RawData = data;
  return match;
}

}  // namespace

// The page in file decides whether an active or a finished challenge is asked for; the rest of the
// request is the same.
void ChallengeHttpClient::RequestChallenge(const std::string& file, const std::string& challangeId,
                                           ChallengeCallback callback) {
  SignedRecord<Challenge>(
      Verb::Get, file, [&](HttpRequest& r) { r.Parameter("challenge_id", challangeId); }, ReadChallenge,
      std::move(callback));
}

void ChallengeHttpClient::RequestPlayerChallenges(const std::string& file, const std::string& playerId, int from,
                                                  int count, ChallengeListCallback callback) {
  // Goes to the same pages as RequestChallenge; player_id in place of challenge_id asks for a
  // list, read from "challenge_list". from and count are sent as they come, with no range check.
  SignedList<Challenge>(
      Verb::Get, file,
      [&](HttpRequest& r) {
        r.Parameter("player_id", playerId).Parameter("from", std::to_string(from)).Parameter("count", std::to_string(count));
      },
      "challenge_list", ReadChallenge, std::move(callback));
}

void ChallengeHttpClient::RequestFinishedChallenge(const std::string& challangeId, ChallengeCallback callback) {
  RequestChallenge(m_requestChallengeResultUrl, challangeId, std::move(callback));
}

void ChallengeHttpClient::RequestPlayerFinishedChallenges(const std::string& playerId, int from, int count,
                                                          ChallengeListCallback callback) {
  RequestPlayerChallenges(m_requestChallengeResultUrl, playerId, from, count, std::move(callback));
}

void ChallengeHttpClient::RequestActiveChallenge(const std::string& challangeId, ChallengeCallback callback) {
  RequestChallenge(m_requestActiveChallengeUrl, challangeId, std::move(callback));
}

void ChallengeHttpClient::RequestPlayerActiveChallenges(const std::string& playerId, int from, int count,
                                                        ChallengeListCallback callback) {
  RequestPlayerChallenges(m_requestActiveChallengeUrl, playerId, from, count, std::move(callback));
}

void ChallengeHttpClient::StartChallenge(const std::string& playerSenderId, const std::string& playerReceiverId,
                                         const std::string& customData, const std::string& matchData, int status,
                                         ChallengeCallback callback) {
  // The run goes in as Player1Match because the sender is Player1. The reply is later read into
  // this same record.
  auto challenge = std::make_shared<Challenge>();
  challenge->Player1 = PlayerWithId(playerSenderId);
  challenge->Player2 = PlayerWithId(playerReceiverId);
  challenge->Player1Match = MatchWithData(matchData);
  challenge->Status = status;
  challenge->CustomData = customData;
  StartChallenge(std::move(challenge), std::move(callback));
}

void ChallengeHttpClient::StartChallenge(std::shared_ptr<Challenge> challange, ChallengeCallback callback) {
  // These pointers are followed below without further tests. A refusal sends nothing and calls
  // back before StartChallenge returns, with the record as it was passed, possibly null, and code
  // -1.
  if (!challange || !challange->Player1 || !challange->Player2 || !challange->Player1Match) {
    engine::Debug::LogError("ChallengeHttpClient: StartChallenge needs both players and the sender's match");
    if (callback) callback(challange, OrvError{"challenge without its players or match", -1});
    return;
  }
  // A reference is enough: SendChallenge runs the lambda before it returns, while challange is
  // still held here.
  const Challenge& c = *challange;
  SendChallenge(m_startChallengeUrl, challange,
                [&](HttpRequest& r) {
                  r.Parameter("sender_id", c.Player1->PlayerId)
                      .Parameter("receiver_id", c.Player2->PlayerId)
                      .Parameter("match_data", c.Player1Match->RawData)
                      .Parameter("status", std::to_string(c.Status))
                      .Parameter("custom_data", c.CustomData);
                },
                std::move(callback));
}

void ChallengeHttpClient::EndChallenge(const std::string& challangeId, const std::string& customData,
                                       const std::string& matchData, const std::string& result, int status,
                                       ChallengeCallback callback) {
  // Only what the request sends is set; the players stay null, as the challenge is named by its
  // id.
  auto challenge = std::make_shared<Challenge>();
  challenge->ChallangeId = challangeId;
  challenge->Player2Match = MatchWithData(matchData);
  challenge->Result = result;
  challenge->Status = status;
  challenge->CustomData = customData;
  EndChallenge(std::move(challenge), std::move(callback));
}

void ChallengeHttpClient::EndChallenge(std::shared_ptr<Challenge> challange, ChallengeCallback callback) {
  // Player2Match is tested because its RawData is read below; the players are not used here and
  // may be null.
  if (!challange || !challange->Player2Match) {
    engine::Debug::LogError("ChallengeHttpClient: EndChallenge needs the receiver's match");
    if (callback) callback(challange, OrvError{"challenge without its match", -1});
    return;
  }
  const Challenge& c = *challange;
  SendChallenge(m_endChallengeUrl, challange,
                [&](HttpRequest& r) {
                  r.Parameter("challenge_id", c.ChallangeId)
                      .Parameter("match_data", c.Player2Match->RawData)
                      .Parameter("result", c.Result)
                      .Parameter("status", std::to_string(c.Status))
                      .Parameter("custom_data", c.CustomData);
                },
                std::move(callback));
}

void ChallengeHttpClient::SendChallenge(const std::string& file, std::shared_ptr<Challenge> challange,
                                        const OwnParameters& own, ChallengeCallback callback) {
  // When Admit refuses, its error reaches the callback through this lambda and the request is
  // never built.
  if (!Admit(file, [&](const OrvError& e) { if (callback) callback(nullptr, e); })) return;
  HttpRequest request(Address(file));
  // The caller's parameters go in before SignFull, so that the request is complete when it is
  // signed.
  own(request);
  SignFull(request);
  // Capturing the shared pointer keeps the record alive until the reply comes. Without a root it
  // goes back as sent; a reply of only {"challenge_id": "7"} sets ChallangeId to 7 and leaves the
  // custom data and the matches alone.
  Send(Verb::Post, file, request, [challange, callback](const Json* root, const std::optional<OrvError>& error) {
    if (root) ChallengeSerializer::Deserialize(*root, *challange);
    if (callback) callback(challange, error);
    return error;
  });
}

void ChallengeHttpClient::LogChallengeStats(const std::string& playerId, const std::string& oponentId,
                                            ChallengeResultType result, StatsCallback callback) {
  SignedRecord<ChallengeStats>(
      Verb::Post, m_logChallengeStats,
      [&](HttpRequest& r) {
        // The enum goes out as its number in text: Win is sent as "1".
        r.Parameter("player_id", playerId)
            .Parameter("oponent_id", oponentId)
            .Parameter("result", std::to_string(static_cast<int>(result)));
      },
      ReadStats, std::move(callback));
}

void ChallengeHttpClient::RequestChallangeStats(const std::string& player1Id, const std::string& player2Id,
                                                StatsCallback callback) {
  // Asks about one pair of players; RequestChallangeStatList uses the same page with player_id
  // alone to get a list.
  SignedRecord<ChallengeStats>(
      Verb::Get, m_requestChallengeStatsUrl,
      [&](HttpRequest& r) { r.Parameter("player_id", player1Id).Parameter("player2_id", player2Id); }, ReadStats,
      std::move(callback));
}

void ChallengeHttpClient::RequestChallangeStatList(const std::string& playerId, StatListCallback callback) {
  if (!Admit(m_requestChallengeStatsUrl, [&](const OrvError& e) { if (callback) callback(std::nullopt, e); })) return;
  HttpRequest request(Address(m_requestChallengeStatsUrl));
  request.Parameter("player_id", playerId);
  SignFull(request);
  Send(Verb::Get, m_requestChallengeStatsUrl, request,
       [callback](const Json* root, const std::optional<OrvError>& error) {
         // Stays empty without a root, so the callback can tell a failed request from a player who
         // has no statistics.
         std::optional<RecordList<ChallengeStats>> list;
         // A new player has no "stat_list": an empty list, so the lobby need
         // not wait for its time-out.
         if (root) list = ReadList<ChallengeStats>(Member(*root, "stat_list"), ReadStats);
         if (callback) callback(std::move(list), error);
         return error;
       });
}

void ChallengeHttpClient::AcknowledgeChallengeResult(const std::string& challengeId, const std::string& playerId,
                                                     ChallengeCallback callback) {
  // Both ids are sent because a challenge has a separate acknowledged flag for each of its
  // players.
  SignedRecord<Challenge>(
      Verb::Post, m_acknowledgeChallengeResultUrl,
      [&](HttpRequest& r) { r.Parameter("player_id", playerId).Parameter("challenge_id", challengeId); },
      ReadChallenge, std::move(callback));
}

void ChallengeHttpClient::RequestServiceInfo(ServiceInfoCallback callback) {
  Send(Verb::Get, m_serviceInfoUrl, HttpRequest(Address(m_serviceInfoUrl)),
       [callback](const Json* root, const std::optional<OrvError>& error) {
         std::optional<ServiceInfo> info;
         if (root) {
           // Created before the loop, so a reply of {} gives an empty map and not a missing one.
           info.emplace();
           // Storing text lets members of different types share one map; a JSON true is kept as
           // "True".
           for (const auto& [key, value] : root->items()) (*info)[key] = AsText(value);
         }
         if (callback) callback(std::move(info), error);
         return error;
       });
}

}  // namespace Orv::ChallangeMatchmaking
