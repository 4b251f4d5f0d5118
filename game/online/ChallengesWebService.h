#pragma once
// The game's one way into the web-service client: players, friends,
// challenges, their statistics, the service's health and the internet
// check. Each operation turns the client's (result, error) pair into one
// plain answer for its caller (none, false or an empty list on failure) and
// logs the error. It remembers the local player's record once found and
// sends every player-specific request with that player's id.
//
// It lives under the persistent root (Main::ChallengesWebService), so the
// local player found in the lobby is still known when a challenge race
// ends. The clients are the OrvClient on its own object, else the first one
// in the loaded scenes.
//
// An operation that needs the local player before one is found answers
// none, false or an empty list at once (logged) and sends nothing.
//
// The operations are virtual so that tests answer for the service.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/online/webservice/ChallengeRecords.h"
#include "game/online/webservice/OrderedTextMap.h"
#include "game/online/webservice/OrvError.h"
#include "game/online/webservice/PlayerSocial.h"

namespace Orv {
class OrvClient;
}

// The service check's four answers, all false when made.
struct sServerState {
  bool no_conection = false;  // the device has no internet connection
  bool no_available = false;  // the service reports itself unhealthy
  bool no_compatible = false;  // its major version differs from the client's
  bool error = false;          // the request failed or its reply was unreadable
};

class ChallengesWebService : public engine::MonoBehaviour {
 public:
  using Challenge = Orv::ChallangeMatchmaking::Model::Challenge;
  using Match = Orv::ChallangeMatchmaking::Model::Match;
  using ChallengeStats = Orv::ChallangeMatchmaking::Model::ChallengeStats;
  using NotificationCount = Orv::ChallangeMatchmaking::Model::NotificationCount;
  using PlayerSocial = Orv::Social::Model::PlayerSocial;
  using ChallengeCallback = std::function<void(std::shared_ptr<Challenge>)>;
  using PlayerCallback = std::function<void(std::shared_ptr<PlayerSocial>)>;
  using BoolCallback = std::function<void(bool)>;
  using ChallengeList = std::vector<std::shared_ptr<Challenge>>;
  using PlayerList = std::vector<std::shared_ptr<PlayerSocial>>;
  using StatList = std::vector<std::shared_ptr<ChallengeStats>>;

  static constexpr const char* kPushTokenId = "firebase_messaging_token";
  // The texts sent in place of the receiver's run and result when a
  // challenge ends; the service keeps only the custom data's result.
  static constexpr const char* kSecondMatchData = "my_2nd_match_generated_game_data";
  static constexpr const char* kSecondMatchResult = "i_should_find_an_awesome_way_to_serialize_result";
  static constexpr int kStatusSent = 2;
  static constexpr int kStatusFinished = 4;
  static constexpr double kInternetTimeout = 3.0;  // seconds of wall time

  // ---- authored ----
  std::string _client_version = "1.0.0";
  float _timeout = 15.0f;
  bool _test_random_users = false;
  std::vector<std::string> _test_random_users_list;
  // The clients; found when left empty.
  engine::Ref<Orv::OrvClient> _client;

  float Timeout() const { return _timeout; }
  const std::shared_ptr<PlayerSocial>& LocalPlayer() const { return m_localMatchmakingPlayer; }

  virtual void Authenticate(const std::string& fbid, BoolCallback callback);
  virtual void AddFriend(const std::string& id, std::function<void()> callback);
  virtual void GetPlayerByFacebookId(const std::string& socialId, PlayerCallback callback);
  virtual void UpdatePlayer(std::shared_ptr<PlayerSocial> player, const std::string& nickname,
                            const std::string& firebaseID, const std::string& language, const std::string& country);
  virtual void UpdatePlayerInfo(std::shared_ptr<PlayerSocial> player, BoolCallback callback);
  virtual void StartChallange(const std::string& friendSocialId, const std::string& customData,
                              const std::string& matchData, ChallengeCallback callback);
  virtual void GetFinishedChallanges(std::function<void(ChallengeList)> callback);
  virtual void GetActiveChallanges(std::function<void(ChallengeList)> callback);
  // The sender's recorded run of `challenge`; none on an error.
  virtual void ChallangeReceiverPlayMatch(std::shared_ptr<Challenge> challenge,
                                          std::function<void(std::optional<std::string>)> callback);
  // True once the end was stored, false when ending failed.
  virtual void FinishChallange(std::shared_ptr<Challenge> challenge, bool challengedWon, BoolCallback callback);
  virtual void GetChallengeStatList(std::function<void(std::optional<StatList>)> callback);
  virtual void GetPlayerList(const std::vector<std::string>& ids, std::function<void(std::optional<PlayerList>)> callback);
  virtual void GetFriendList(std::function<void(std::optional<std::vector<std::string>>)> callback);
  virtual void GetNotifiactionsCount(std::function<void(std::shared_ptr<NotificationCount>)> callback);
  virtual void ClearNotifiactionsCount(BoolCallback callback);
  virtual void AcknowledgeChallengeResult(std::shared_ptr<Challenge> challenge, BoolCallback callback);
  // True when a page carrying the marker answered within 3 s of wall time,
  // false at 3 s. A call while a check runs joins it: every caller waiting
  // hears the same answer once.
  virtual void GetInternetConnectionAvailable(BoolCallback callback);
  // One state per call, on the main thread. The blocking connectivity test
  // runs on the worker pool, so no frame waits on the network.
  virtual void GetServiceInfo(std::function<void(sServerState)> callback);
  virtual void GetRandomPlayerList(int count, std::function<void(std::optional<PlayerList>)> callback);
  virtual void RemovePlayerData(std::shared_ptr<PlayerSocial> player, BoolCallback callback);

 protected:
  Orv::OrvClient* Client();
  // The local player's id; "" (with `operation` logged) before one is found.
  std::string LocalId(const char* operation) const;

 private:
  engine::Routine iCheckForTimeout();
  engine::Routine iWWW();
  engine::Routine iServiceInfo(std::function<void(sServerState)> callback);
  void AnswerInternet(bool reachable, engine::RoutineHandle& other);
  void ReadServiceInfo(const std::optional<Orv::Util::OrderedTextMap>& info,
                       const std::optional<OrvError>& error, const std::function<void(sServerState)>& callback);

  struct ConnectivityTest;

  std::shared_ptr<PlayerSocial> m_localMatchmakingPlayer;
  std::string _FacebookID;
  // Every caller of the running internet check.
  std::vector<BoolCallback> _callbackGetInternetConnectionAvailable;
  engine::RoutineHandle _wwwRoutine;
  engine::RoutineHandle _timeoutRoutine;
};
