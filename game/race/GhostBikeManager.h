#pragma once
// Decides which ghosts a race is run against and what happens with the
// player's run when the race ends. The menus set it up before the race
// scene loads (quick match, story race, local challenge, sending or playing
// a friend challenge, developer recording); the race set-up reads it; at
// the end of a race (`endIngame`, handled once a race) it keeps the player's
// last ten times per bike category, has the run recorded, and hands
// challenges to the challenge facade, followed by a push to the other rider.
// It lives under the persistent root (Main::GhostBikeManager).
//
// Player times, per bike category c: "player_time_<c>_<i>" (i 0..9, newest
// first), "player_best_time_<c>" and "player_times_saved_<c>".
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/eBikeCategory.h"
#include "game/online/ChallengesWebService.h"
#include "game/race/GhostBike.h"
#include "game/race/GhostBikeFilesList.h"
#include "game/race/GhostBikeSerializerAbstract.h"

class GhostBikeManager : public engine::MonoBehaviour {
 public:
  using ChallengeRecord = ChallengesWebService::Challenge;

  static constexpr const char* kPushTokenId = "firebase_messaging_token";

  // ---- authored ----
  engine::Ref<GhostBikeSerializerAbstract> _GhostBikeParser;
  // Found at first enable when left empty.
  engine::Ref<GhostBikeFilesList> _GhostBikeFilesList;
  engine::Ref<ChallengesWebService> _ChallengesWebService;
  bool SaveGhostFile = false;

  GhostBikeSerializerAbstract* GhostBikeParser() const { return _GhostBikeParser.get(); }
  GhostBikeFilesList* FilesList();
  ChallengesWebService* WebService();

  // ---- flags ----
  bool RecordGhostBike() const { return _recordGhostBike; }
  void RecordGhostBike(bool on) { _recordGhostBike = on; }
  bool SendChallenge() const { return _sendChallenge; }
  void SendChallenge(bool on) { _sendChallenge = on; }
  bool PlayChallenge() const { return _playChallenge; }
  void PlayChallenge(bool on) { _playChallenge = on; }
  bool IsRandomPlayer() const { return _isRandomPlayer; }
  void IsRandomPlayer(bool on) { _isRandomPlayer = on; }
  bool PlayChallengeLocal() const { return _PlayChallengeLocal; }
  void PlayChallengeLocal(bool on) { _PlayChallengeLocal = on; }
  const std::shared_ptr<ChallengeRecord>& Challenge() const { return _challenge; }
  const std::string& FriendId_FB() const { return _friendId_FB; }
  void FriendId_FB(const std::string& id) { _friendId_FB = id; }
  const engine::SpritePtr& FriendAvatar() const { return _friendAvatar; }

  // ---- set-ups ----
  void SetSendChallenge(const std::string& friendFBid, bool isRandomPlayer);
  void SetPlayChallenge(const std::string& friendFBid, std::shared_ptr<ChallengeRecord> challenge,
                        engine::SpritePtr friendAvatar);
  void SetNoChallenge();
  void SetGhostBike(const GhostBike& gbike) { _oponentGhostBike = gbike; }

  // ---- opponents ----
  // Up to `opponentsNumber` authored ghosts of the category, all on one
  // traffic seed, with made-up identities. Fewer (logged) when the index
  // runs out or a file cannot be read.
  const std::vector<GhostBike>& GetGhostBikes(int opponentsNumber, eBikeCategory Category, float time);
  const std::vector<GhostBike>& GetGhostBikes(int opponentsNumber, eBikeCategory Category) {
    return GetGhostBikes(opponentsNumber, Category, 0.0f);
  }
  const std::vector<GhostBike>& GetGhostBikes() const { return _ghostBikesList; }
  std::optional<GhostBike> GetGhostBikeLocal(eBikeCategory Category, float max, float min, bool worst,
                                             int trafficseed);
  // The received challenge's ghost (cached unless `change`); none when its
  // text cannot be read.
  std::optional<GhostBike> GetGhostBikeWebService(bool change);
  const std::optional<GhostBike>& GetGhostBikeChallengeLocal() const { return _oponentGhostBike; }
  int GetRecordTrafficSeed() const;
  int GetRandomGhostFileTrafficSeed() const;
  float GetMatchVersion() const;
  bool GetChallengeModeActive() const { return true; }

  // ---- recording ----
  void InitRecord(engine::GameObject* playerbike, int trafficSeed);

  // ---- player times ----
  int GetPlayerTimesSaved(eBikeCategory category) const;
  float GetPlayerAverageTime(eBikeCategory category) const;
  float GetPlayerBestTime(eBikeCategory category) const;
  void UpdateTimes(float time, eBikeCategory category);
  float TestUpdateTimes(float time, eBikeCategory category);

  // ---- end of race ----
  // A challenge of the race just ended is on its way to the service: a won
  // run waiting for its recording or for the service's answer, or a played
  // challenge's result waiting for its answer.
  bool ChallengeHandOffPending() const { return _handOffPending; }
  void onInitIngame();
  void onEndIngame();
  void FinishRace();
  void FinishRecordCallback(const GhostBike& ghost);

  void Start() override;
  void OnDestroy() override;

 private:
  void OnChallengeStarted(std::shared_ptr<ChallengeRecord> challenge);
  void NotifyChallenged(std::shared_ptr<ChallengesWebService::PlayerSocial> player);
  void OnChallengeFinished(std::shared_ptr<ChallengeRecord> challenge);
  // A push to `player` in their language; none (logged) without a token or
  // a readable language number.
  void SendPush(const ChallengesWebService::PlayerSocial* player, const char* notificationType, const char* titleKey,
                const char* bodyKey);

  bool _recordGhostBike = false;
  bool _sendChallenge = false;
  bool _playChallenge = false;
  bool _isRandomPlayer = false;
  std::shared_ptr<ChallengeRecord> _challenge;
  bool _PlayChallengeLocal = false;
  std::string _friendId_FB;
  engine::SpritePtr _friendAvatar;
  std::optional<GhostBike> _oponentGhostBike;
  std::vector<GhostBike> _ghostBikesList;
  bool _timesUpdated = false;
  bool _handOffPending = false;

  // Authored ghost files never change: each is read once.
  std::map<std::string, GhostBike> _readFiles;
  engine::Subscription _initListener;
  engine::Subscription _endListener;
};
