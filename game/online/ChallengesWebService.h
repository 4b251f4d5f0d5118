#pragma once
// The game's facade over the challenge service: internet check, sending and
// finishing friend challenges and finding players by their social id. It
// lives under the persistent root and is reached through
// Main::ChallengesWebService.
//
// Until the game speaks to the challenge service, StartChallange,
// FinishChallange and GetPlayerByFacebookId answer nothing on the next
// frame (StartChallange and GetPlayerByFacebookId call back with none,
// FinishChallange does not call back, as on a failed call) and log one line
// each. The operations are virtual so that tests answer for the service.
//
// GetInternetConnectionAvailable probes on a pool thread (the probe blocks)
// and calls back once on the main thread: true when the probe answered
// within 3 s of wall time, false otherwise. A new check replaces a pending
// callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/online/webservice/ChallengeRecords.h"
#include "game/online/webservice/PlayerSocial.h"

class ChallengesWebService : public engine::MonoBehaviour {
 public:
  using Challenge = Orv::ChallangeMatchmaking::Model::Challenge;
  using Match = Orv::ChallangeMatchmaking::Model::Match;
  using PlayerSocial = Orv::Social::Model::PlayerSocial;
  using ChallengeCallback = std::function<void(std::shared_ptr<Challenge>)>;
  using PlayerCallback = std::function<void(std::shared_ptr<PlayerSocial>)>;

  static constexpr double kInternetTimeout = 3.0;  // seconds of wall time

  virtual void GetInternetConnectionAvailable(std::function<void(bool)> callback);
  virtual void StartChallange(const std::string& friendSocialId, const std::string& customData,
                              const std::string& matchData, ChallengeCallback callback);
  virtual void FinishChallange(std::shared_ptr<Challenge> challenge, bool challengedWon,
                               std::function<void(bool)> callback);
  virtual void GetPlayerByFacebookId(const std::string& socialId, PlayerCallback callback);

  // The probe itself; tests put a quick one in its place.
  static void SetProbeForTests(std::function<bool()> probe);

 private:
  engine::Routine iWaitInternet(std::shared_ptr<struct InternetProbe> probe);
  engine::Routine iAnswerNothing(std::string operation, std::function<void()> answer);

  std::function<void(bool)> _internetCallback;
  engine::RoutineHandle _internetRoutine;
};
