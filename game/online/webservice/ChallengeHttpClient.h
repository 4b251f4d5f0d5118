/*
 * Offers requests whose outcome goes to a callback: the data, if there is any, and an OrvError if
 * something failed. The public calls that take plain ids and texts build on the shared_ptr
 * overloads or on private helpers that are given the page name. Page names are fields, read at
 * each call.
 */
#pragma once
// Challenges between players, their statistics and the service's own health
// on the web service.
#include <string>

#include "game/online/webservice/ChallengeRecords.h"
#include "game/online/webservice/OrvHttpClient.h"

namespace Orv::ChallangeMatchmaking {

// Adds the challenge pages, their parameters and the reading of their replies to what
// OrvHttpClient does for requests in general.
class ChallengeHttpClient : public OrvHttpClient {
 public:
  using ChallengeCallback = RecordCallback<Model::Challenge>;
  using ChallengeListCallback = ListCallback<Model::Challenge>;
  using StatsCallback = RecordCallback<Model::ChallengeStats>;
  using StatListCallback = ListCallback<Model::ChallengeStats>;
  using ServiceInfo = Util::OrderedTextMap;
  using ServiceInfoCallback = std::function<void(std::optional<ServiceInfo>, std::optional<OrvError>)>;

  // The names pass through Address at each request, so a changed value applies from the next call
  // on.
  std::string m_startChallengeUrl = "StartChallenge.aspx";
  std::string m_endChallengeUrl = "ChallengeResult.aspx";
  // Serves both one challenge by id and a player's list; the parameters sent tell the two apart.
  std::string m_requestActiveChallengeUrl = "GetActiveChallenge.aspx";
  std::string m_requestChallengeResultUrl = "GetChallengeResult.aspx";
  // Shared by the statistics of one pair and the list for one player.
  std::string m_requestChallengeStatsUrl = "GetChallengeStats.aspx";
  std::string m_logChallengeStats = "LogChallengeStats.aspx";
  std::string m_acknowledgeChallengeResultUrl = "AcknowledgeChallengeResult.aspx";
  std::string m_serviceInfoUrl = "GetServiceInfo.aspx";

  void RequestFinishedChallenge(const std::string& challangeId, ChallengeCallback callback);
  // from and count go to the service as decimal text, unchecked.
  void RequestPlayerFinishedChallenges(const std::string& playerId, int from, int count, ChallengeListCallback callback);
  void RequestActiveChallenge(const std::string& challangeId, ChallengeCallback callback);
  void RequestPlayerActiveChallenges(const std::string& playerId, int from, int count, ChallengeListCallback callback);
  // Wraps the ids and the sender's run in a new record and passes it to the overload below.
  void StartChallenge(const std::string& playerSenderId, const std::string& playerReceiverId,
                      const std::string& customData, const std::string& matchData, int status,
                      ChallengeCallback callback);
  // Needs both players and Player1Match. Fills in `challange` from the reply;
  // on failure hands it back as sent.
  void StartChallenge(std::shared_ptr<Model::Challenge> challange, ChallengeCallback callback);
  // Sets no players in the record it builds: the challenge is named by its id alone.
  void EndChallenge(const std::string& challangeId, const std::string& customData, const std::string& matchData,
                    const std::string& result, int status, ChallengeCallback callback);
  // Needs Player2Match; as StartChallenge otherwise.
  void EndChallenge(std::shared_ptr<Model::Challenge> challange, ChallengeCallback callback);
  void LogChallengeStats(const std::string& playerId, const std::string& oponentId, ChallengeResultType result,
                         StatsCallback callback);
  void RequestChallangeStats(const std::string& player1Id, const std::string& player2Id, StatsCallback callback);
  // A reply without "stat_list" is an empty list; a failure none.
  void RequestChallangeStatList(const std::string& playerId, StatListCallback callback);
  void AcknowledgeChallengeResult(const std::string& challengeId, const std::string& playerId,
                                  ChallengeCallback callback);
  // Unsigned: every top-level member's text ("healthy" -> "True"). An error
  // object is reported as its OrvError.
  void RequestServiceInfo(ServiceInfoCallback callback);

 private:
  // file is the page for active or for finished challenges.
  void RequestChallenge(const std::string& file, const std::string& challangeId, ChallengeCallback callback);
  void RequestPlayerChallenges(const std::string& file, const std::string& playerId, int from, int count,
                               ChallengeListCallback callback);
  // Runs own before returning, so own may capture the caller's locals by reference. callback may
  // be empty.
  void SendChallenge(const std::string& file, std::shared_ptr<Model::Challenge> challange, const OwnParameters& own,
                     ChallengeCallback callback);
};

}  // namespace Orv::ChallangeMatchmaking
