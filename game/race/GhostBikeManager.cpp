/*
 * Carries the ghosts of a race from menu to finish: a set-up method fixes the flags, GetGhostBikes
 * fills the field of opponents, and the end-of-race message runs FinishRace. Opponents come from a
 * time window built on the player's stored times, or from the slowest runs while few times are
 * stored. FinishRace stores the time, reports a played challenge and asks the recorder for the
 * run, which returns through FinishRecordCallback and goes to the web service or to a file.
 * Service answers arrive in callbacks that first check that the manager still exists.
 */
#include "game/race/GhostBikeManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/format/NumberFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Common.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/online/ChallengeCustomData.h"
#include "game/race/Game.h"
#include "game/race/GhostBikeNameGenerator.h"
#include "game/race/GhostBikeRecorder.h"
#include "game/race/RaceTrace.h"
#include "game/riding/CarController.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

constexpr int kTimeSlots = 10;
// With fewer saved runs than this, GetGhostBikes builds no window and asks for the slowest ghosts
// instead.
constexpr int kTimesForWindow = 4;

// The category's number is part of the stored key: category 1, slot 0 gives "player_time_1_0".
// Renumbering eBikeCategory would cut players off from their saved times or give them those of
// another category.
std::string TimeKey(eBikeCategory c, int i) {
  return "player_time_" + std::to_string(static_cast<int>(c)) + "_" + std::to_string(i);
}
std::string BestKey(eBikeCategory c) { return "player_best_time_" + std::to_string(static_cast<int>(c)); }
std::string SavedKey(eBikeCategory c) { return "player_times_saved_" + std::to_string(static_cast<int>(c)); }

// The riders a made-up identity rides with.
constexpr std::array<eDriver, 10> kGhostRiders = {
    eDriver::DriverMale1,   eDriver::DriverMale2,   eDriver::DriverMale3,   eDriver::DriverMale4,
    eDriver::DriverMale5,   eDriver::DriverFemale1, eDriver::DriverFemale2, eDriver::DriverFemale3,
    eDriver::DriverFemale4, eDriver::DriverFemale5,
};

void SendAnalytics(const char* event) {
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull()) analytics->SendEvent(event);
}

}  // namespace

// ---- finders -------------------------------------------------------------------------

GhostBikeFilesList* GhostBikeManager::FilesList() {
  // An empty reference is searched for again at each call, so null now need not mean null later.
  // Callers that use the result test it first.
  if (!_GhostBikeFilesList) _GhostBikeFilesList = FindObjectOfType<GhostBikeFilesList>();
  return _GhostBikeFilesList.get();
}

// Goes through Main, which may not exist yet; as long as the reference is empty, each call tries
// again.
ChallengesWebService* GhostBikeManager::WebService() {
  if (!_ChallengesWebService) {
    Main* main = Main::Instance();
    _ChallengesWebService = main ? main->ChallengesWebService() : nullptr;
  }
  return _ChallengesWebService.get();
}

void GhostBikeManager::Start() {
  FilesList();
  WebService();
  // Both listeners capture a bare `this`, so OnDestroy has to remove them before the manager goes
  // away.
  _initListener = GameMessenger::AddListener(GameMessageType::initIngame, [this] { onInitIngame(); });
  _endListener = GameMessenger::AddListener(GameMessageType::endIngame, [this] { onEndIngame(); });
}

void GhostBikeManager::OnDestroy() {
  if (_initListener) GameMessenger::RemoveListener(_initListener);
  if (_endListener) GameMessenger::RemoveListener(_endListener);
}

// ---- set-ups -------------------------------------------------------------------------

void GhostBikeManager::SetSendChallenge(const std::string& friendFBid, bool isRandomPlayer) {
  _playChallenge = false;
  // Drops a received challenge, so FinishRace cannot take the coming race for a played one.
  _challenge.reset();
  _friendId_FB = friendFBid;
  _PlayChallengeLocal = false;
  // Both this flag and _sendChallenge are needed: this one makes FinishRace ask for the run, the
  // other turns the recording into a challenge rather than a file.
  _recordGhostBike = true;
  _sendChallenge = true;
  _isRandomPlayer = isRandomPlayer;
}

void GhostBikeManager::SetPlayChallenge(const std::string& friendFBid, std::shared_ptr<ChallengeRecord> challenge,
                                        SpritePtr friendAvatar) {
  _recordGhostBike = false;
  _sendChallenge = false;
  // The challenge is shared with the caller, not copied: FinishRace later writes the result into
  // its CustomData.
  _challenge = std::move(challenge);
  _friendId_FB = friendFBid;
  _friendAvatar = std::move(friendAvatar);
  _playChallenge = true;
  _PlayChallengeLocal = false;
}

// The manager outlives the race, so flags left from an earlier set-up would make an ordinary race
// record a run or report a challenge.
void GhostBikeManager::SetNoChallenge() {
  _recordGhostBike = false;
  _sendChallenge = false;
  _playChallenge = false;
  _challenge.reset();
  _friendId_FB.clear();
  _PlayChallengeLocal = false;
}

// ---- opponents -----------------------------------------------------------------------

const std::vector<GhostBike>& GhostBikeManager::GetGhostBikes(int opponentsNumber, eBikeCategory Category,
                                                              float time) {
  // The list is reused, so a reference returned by an earlier call shows the new opponents from
  // here on.
  _ghostBikesList.clear();
  GhostBikeFilesList* files = FilesList();
  if (!files) {
    Debug::LogError("GhostBikeManager: no ghost index in the scene");
    return _ghostBikesList;
  }
  // Starts a new selection. It belongs before the loop: run for each opponent, it would let the
  // same file be drawn twice.
  files->InitAuxFileList();
  // Drawn once for the whole field, because all ghosts of a race must have been recorded on the
  // same traffic.
  const int seed = GetRandomGhostFileTrafficSeed();
  float min = 0.0f;
  float max = 0.0f;
  bool worst = false;
  // Exactly 0 means the caller has no time to match. Any other value opens a window of ten from
  // that time: 62 gives 62 to 72.
  if (time != 0.0f) {
    min = time;
    max = time + 10.0f;
  } else if (GetPlayerTimesSaved(Category) >= kTimesForWindow) {
    // The margin widens the span from best to average on both sides, least for gold. With a best
    // of 60 and an average of 66, gold searches 56 to 70 and silver 53 to 73.
    const float d = Category == eBikeCategory::gold ? 4.0f : Category == eBikeCategory::silver ? 7.0f : 10.0f;
    min = GetPlayerBestTime(Category) - d;
    max = GetPlayerAverageTime(Category) + d;
  } else {
    worst = true;
  }

  const bool demoFinished = Configuration::Instance().GameMode().GetDemoRaceFinished();
  GhostBikeNameGenerator* names = GhostBikeNameGenerator::Instance();
  for (int i = 0; i < opponentsNumber; ++i) {
    std::optional<GhostBike> ghost = GetGhostBikeLocal(Category, max, min, worst, seed);
    // A failed draw is not repeated. With five asked for and one file unreadable, the list holds
    // four and the shortfall is logged after the loop.
    if (!ghost) continue;
    Debug::Log("Ghost Time " + std::to_string(ghost->TrafficSeed()) + " - " + std::to_string(ghost->Time()) + " - " +
               std::string(ToString(ghost->Category())) + " - " + std::string(ToString(ghost->Bike())) + " ");
    // The country is set first because the name is drawn to suit it. Before the demo race is
    // finished, or without a generator, each ghost gets the default country and the same name.
    if (demoFinished && names) {
      ghost->Country(names->GetRandomCountryCode());
      ghost->PlayerName(names->getFullName(ghost->Country()));
    } else {
      ghost->Country(Common::DefaultCountry);
      ghost->PlayerName("Demo_Player");
    }
    ghost->Driver(kGhostRiders[static_cast<size_t>(Random::Range(0, static_cast<int>(kGhostRiders.size())))]);
    _ghostBikesList.push_back(std::move(*ghost));
  }
  if (static_cast<int>(_ghostBikesList.size()) < opponentsNumber)
    Debug::LogError("GhostBikeManager: " + std::to_string(_ghostBikesList.size()) + " of " +
                    std::to_string(opponentsNumber) + " ghosts found for category " +
                    std::string(ToString(Category)));
  return _ghostBikesList;
}

// Finds a file name, then takes the ghost from _readFiles or reads and parses it once. No service,
// no matching file and unreadable text all give an empty result.
std::optional<GhostBike> GhostBikeManager::GetGhostBikeLocal(eBikeCategory Category, float max, float min, bool worst,
                                                             int trafficseed) {
  GhostBikeFilesList* files = FilesList();
  GhostBikeSerializerAbstract* parser = GhostBikeParser();
  if (!files || !parser) return std::nullopt;
  const std::string name =
      worst ? files->GetWorstGhostFileName(Category, 2, trafficseed) : files->GetFileName(Category, max, min, trafficseed);
  if (name.empty()) return std::nullopt;
  auto cached = _readFiles.find(name);
  if (cached == _readFiles.end()) {
    std::optional<std::string> text = files->LoadFile(name);
    std::optional<GhostBike> ghost = text ? parser->Deserialize(*text) : std::nullopt;
    // Failures are not put in the cache, so a bad file is read and logged again the next time it
    // is drawn.
    if (!ghost) {
      Debug::LogError("GhostBikeManager: the ghost file " + name + " cannot be read");
      return std::nullopt;
    }
    cached = _readFiles.emplace(name, std::move(*ghost)).first;
  }
  // Copied out of the cache, so the identity GetGhostBikes puts on the result never reaches the
  // stored ghost. The last ghost drawn is also what GetGhostBikeChallengeLocal returns.
  _oponentGhostBike = cached->second;
  return _oponentGhostBike;
}

std::optional<GhostBike> GhostBikeManager::GetGhostBikeWebService(bool change) {
  // The field is shared with SetGhostBike and GetGhostBikeLocal, so without `change` the answer is
  // whichever ghost was set last. Pass true to read the current challenge.
  if (!change && _oponentGhostBike) return _oponentGhostBike;
  GhostBikeSerializerAbstract* parser = GhostBikeParser();
  const ChallengeRecord* challenge = _challenge.get();
  if (!parser || !challenge || !challenge->Player1Match) {
    Debug::LogError("GhostBikeManager: no received challenge to read a ghost from");
    return std::nullopt;
  }
  std::optional<GhostBike> ghost = parser->Deserialize(challenge->Player1Match->RawData);
  // Text that cannot be parsed leaves the previous opponent in place, though the caller gets none.
  if (ghost) _oponentGhostBike = ghost;
  return ghost;
}

int GhostBikeManager::GetRecordTrafficSeed() const { return PlayerPrefs::GetInt("_trafficSeed", 0); }

int GhostBikeManager::GetRandomGhostFileTrafficSeed() const {
  return Random::Range(0, Common::MaxGhostLocalTrafficSeeds);
}

// 0 stands for a missing parser. The value travels with each sent challenge as match_version.
float GhostBikeManager::GetMatchVersion() const {
  GhostBikeSerializerAbstract* parser = GhostBikeParser();
  return parser ? parser->GetMatchVersion() : 0.0f;
}

// ---- recording -----------------------------------------------------------------------

void GhostBikeManager::InitRecord(GameObject* playerbike, int trafficSeed) {
  if (!playerbike) return;
  GhostBikeRecorder* recorder = playerbike->GetComponent<GhostBikeRecorder>();
  // A recorder already on the bike is reused, so repeated calls do not stack up components.
  if (!recorder) recorder = playerbike->AddComponent<GhostBikeRecorder>();
  recorder->SetRecord(playerbike, trafficSeed);
}

// ---- player times --------------------------------------------------------------------

int GhostBikeManager::GetPlayerTimesSaved(eBikeCategory category) const {
  return PlayerPrefs::GetInt(SavedKey(category), 0);
}

// Slots holding 0 are unused and left out, so 60, 66 and 72 in three slots average 66, not a tenth
// of their sum. With no times at all the result is 0.
float GhostBikeManager::GetPlayerAverageTime(eBikeCategory category) const {
  float sum = 0.0f;
  int count = 0;
  for (int i = 0; i < kTimeSlots; ++i) {
    const float t = PlayerPrefs::GetFloat(TimeKey(category, i), 0.0f);
    if (t > 0.0f) {
      sum += t;
      ++count;
    }
  }
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

float GhostBikeManager::GetPlayerBestTime(eBikeCategory category) const {
  return PlayerPrefs::GetFloat(BestKey(category), 0.0f);
}

void GhostBikeManager::UpdateTimes(float time, eBikeCategory category) {
  // Runs from the oldest slot down so that each time is moved before it is overwritten; counting
  // upwards would copy slot 0 into every slot. Storing 65 over 70, 68 leaves 65, 70, 68.
  for (int i = kTimeSlots - 1; i >= 1; --i)
    PlayerPrefs::SetFloat(TimeKey(category, i), PlayerPrefs::GetFloat(TimeKey(category, i - 1), 0.0f));
  PlayerPrefs::SetFloat(TimeKey(category, 0), time);
  const float best = GetPlayerBestTime(category);
  // A stored best of 0 means none yet, so the first time is taken whatever it is.
  if (time < best || best == 0.0f) PlayerPrefs::SetFloat(BestKey(category), time);
  // Counts runs, not filled slots, and so keeps growing past ten.
  PlayerPrefs::SetInt(SavedKey(category), GetPlayerTimesSaved(category) + 1);
}

// Not a dry run: the time goes into the player's stored times before the average is read back.
float GhostBikeManager::TestUpdateTimes(float time, eBikeCategory category) {
  UpdateTimes(time, category);
  return GetPlayerAverageTime(category);
}

// ---- end of race ---------------------------------------------------------------------

void GhostBikeManager::onInitIngame() { _timesUpdated = false; }

// _timesUpdated lets a repeated end message through only once; onInitIngame opens it again for the
// next race. FinishRace has no such guard, so a direct call stores the time again.
void GhostBikeManager::onEndIngame() {
  Game* game = Game::Instance();
  if (_timesUpdated || !game || game->GameModeConfig().Game != eGameMode::Race) return;
  FinishRace();
  _timesUpdated = true;
}

void GhostBikeManager::FinishRace() {
  const SGameMode mode = Configuration::Instance().GameMode().GetGameMode();
  Game* game = Game::Instance();
  // Story races leave the stored times alone and neither report nor record anything.
  if (mode.Game != eGameMode::Race || mode.StoryMode || !game) return;
  CarController* player = game->getPlayerBikeController();
  const eBikeCategory category = player ? player->BikeCategory() : eBikeCategory::initial;
  const bool finished = game->getFinishRace() && game->getFinishRaceTime() > 0.0f;
  float time = game->getFinishRaceTime();
  // An unfinished race still takes a slot, at the category's worst time, so giving up raises the
  // average and with it the upper end of the next window.
  if (!finished) {
    GhostBikeFilesList* files = FilesList();
    time = files ? files->GetWorstTime(category) : 0.0f;
  }
  UpdateTimes(time, category);

  if (mode.Race == eRaceMode::RaceFBChallenge && _playChallenge && _challenge) {
    SendAnalytics("ChallengesJugados");
    const bool won = game->getFinishRace() && game->getWinRace();
    ChallengeCustomDataSerializer serializer;
    // The existing data is read back and only the p2 fields are changed, which keeps the first
    // rider's bike, time and match version.
    ChallengeCustomData data = serializer.Deserialize(_challenge->CustomData);
    data.p2_bike = static_cast<int32_t>(Configuration::Instance().Bike().GetBike());
    data.p2_time = game->getFinishRace() ? game->getFinishRaceTime() : 0.0f;
    _challenge->CustomData = serializer.Serialize(data);
    if (ChallengesWebService* service = WebService()) {
      // The callback holds its own share of the challenge, so a set-up that resets _challenge
      // before the answer comes does not take it away.
      std::shared_ptr<ChallengeRecord> challenge = _challenge;
      Ref<GhostBikeManager> self(this);
      // Raised before the call, so that an answer given at once still finds it set and can lower
      // it.
      _handOffPending = true;
      const float p2Time = data.p2_time;
      service->FinishChallange(challenge, won, [self, challenge, won, p2Time](bool ok) {
        GhostBikeManager* manager = self.get();
        if (!manager) return;
        manager->_handOffPending = false;
        RaceTrace::Write("challenge finished id=" + challenge->ChallangeId + " won=" + (won ? "1" : "0") +
                         " p2_time=" + FormatInvariant(p2Time, "F2") + " stored=" + (ok ? "1" : "0"));
        // Without a stored result there is nothing for the other rider to look at, so no push
        // follows.
        if (!ok) {
          Debug::LogError("GhostBikeManager: the result of challenge " + challenge->ChallangeId +
                          " was not stored; nobody is notified");
          return;
        }
        manager->OnChallengeFinished(challenge);
      });
    }
  }

  // Only a won race is recorded and sent.
  if (_recordGhostBike && _sendChallenge) {
    // Raised ahead of the recording, so the wait covers both the recorder and the service.
    // OnChallengeStarted lowers it.
    if (game->getFinishRace() && game->getWinRace())
      _handOffPending = true;
    else
      RaceTrace::Write("challenge not sent");
  }

  if (_recordGhostBike) {
    if (GhostBikeRecorder* recorder = FindObjectOfType<GhostBikeRecorder>()) {
      Ref<GhostBikeManager> self(this);
      recorder->FinishRecord([self](const GhostBike& ghost) {
        if (GhostBikeManager* manager = self.get()) manager->FinishRecordCallback(ghost);
      });
    }
  }
}

// Receives the finished recording. A run meant for a friend goes to the service and never to a
// file; otherwise it is written only when SaveGhostFile is on.
void GhostBikeManager::FinishRecordCallback(const GhostBike& ghost) {
  GhostBikeSerializerAbstract* parser = GhostBikeParser();
  if (!parser) return;
  const std::string matchdata = parser->Serialize(ghost);
  if (_sendChallenge) {
    ChallengeCustomData data;
    data.p1_bike = static_cast<int32_t>(Configuration::Instance().Bike().GetBike());
    Game* game = Game::Instance();
    // The race's own finish time comes first; the recording's time serves when the Game object is
    // already gone.
    data.p1_time = game ? game->getFinishRaceTime() : ghost.Time();
    data.match_version = GetMatchVersion();
    if (ChallengesWebService* service = WebService()) {
      Ref<GhostBikeManager> self(this);
      service->StartChallange(_friendId_FB, ChallengeCustomDataSerializer().Serialize(data), matchdata,
                              [self](std::shared_ptr<ChallengeRecord> challenge) {
                                if (GhostBikeManager* manager = self.get()) manager->OnChallengeStarted(challenge);
                              });
    }
    return;
  }
  if (SaveGhostFile) {
    GhostBikeFilesList* files = FilesList();
    // The seed moves on only after a successful write, so a failed save leaves the same traffic to
    // record again.
    if (files && files->SaveFile(matchdata)) Configuration::Instance().GameMode().SetNextTrafficsSeed(true);
  }
}

void GhostBikeManager::OnChallengeStarted(std::shared_ptr<ChallengeRecord> challenge) {
  // Lowered before the null check, so a failed send also ends the wait.
  _handOffPending = false;
  SendAnalytics("ChallengesEnviados");
  if (!challenge) {
    RaceTrace::Write("challenge not sent");
    Debug::LogError("GhostBikeManager: the challenge to " + _friendId_FB + " was not sent");
    return;
  }
  // The data is parsed again only for the trace line, hence the test before the work.
  if (RaceTrace::Enabled()) {
    const ChallengeCustomData sent = ChallengeCustomDataSerializer().Deserialize(challenge->CustomData);
    RaceTrace::Write("challenge sent id=" + challenge->ChallangeId + " to=" + _friendId_FB +
                     " p1_bike=" + std::to_string(sent.p1_bike) + " p1_time=" + FormatInvariant(sent.p1_time, "F2"));
  }
  ChallengesWebService* service = WebService();
  if (!service) return;
  Ref<GhostBikeManager> self(this);
  // The push needs the friend's token and language, which only the player record holds, so it
  // waits for this lookup.
  service->GetPlayerByFacebookId(_friendId_FB, [self](std::shared_ptr<ChallengesWebService::PlayerSocial> player) {
    if (GhostBikeManager* manager = self.get()) manager->NotifyChallenged(player);
  });
}

void GhostBikeManager::NotifyChallenged(std::shared_ptr<ChallengesWebService::PlayerSocial> player) {
  if (!player) {
    Debug::Log("Friend by facebook id = null!!");
    return;
  }
  SendPush(player.get(), Common::NotificationChallenged, "txtChallengeReceivedTitle", "txtChallengeReceivedDesc");
}

// The one told is Player1, whose recorded run was the opponent in this race.
void GhostBikeManager::OnChallengeFinished(std::shared_ptr<ChallengeRecord> challenge) {
  SendPush(challenge ? challenge->Player1.get() : nullptr, Common::NotificationChallengeFinished,
           "txtChallengePlayedTitle", "txtChallengePlayedDesc");
}

// Each missing piece ends the push. A player without a token is passed over silently, while an
// unreadable language number is logged.
void GhostBikeManager::SendPush(const ChallengesWebService::PlayerSocial* player, const char* notificationType,
                                const char* titleKey, const char* bodyKey) {
  if (!player) return;
  auto token = player->PlayerIdCollection.Ids.find(kPushTokenId);
  if (token == player->PlayerIdCollection.Ids.end() || token->second.empty()) return;
  const PlayerCustomData data = PlayerCustomDataSerializer().Deserialize(player->Data);
  std::optional<int32_t> number = data.language ? ParseInt(*data.language) : std::nullopt;
  // Unknown closes the range: the cast below is made only for numbers from 0 up to the one before
  // it.
  if (!number || *number < 0 || *number >= static_cast<int>(SystemLanguage::Unknown)) {
    Debug::LogError("GhostBikeManager: no push to " + player->PlayerId + ": no readable language number in \"" +
                    data.language.value_or("") + "\"");
    return;
  }
  const auto language = static_cast<SystemLanguage>(*number);
  Debug::Log(std::string("GhostBikeManager: push ") + notificationType + " to " + player->PlayerId);
  FirebaseManager* backend = FirebaseManager::Instance();
  FirebaseMessagingManager* messaging = backend ? backend->Messaging.get() : nullptr;
  if (!messaging) return;
  // Title and body use the receiver's language, not this device's; the local player's name goes in
  // front of the body.
  const std::string title = LanguageSettings::GetStringByLanguage(titleKey, language);
  const std::string body =
      Configuration::Instance().GetPlayerName() + " " + LanguageSettings::GetStringByLanguage(bodyKey, language);
  messaging->SendNotification(PushData{{"NotificationType", notificationType}}, token->second, title, body, "",
                              !_isRandomPlayer);
}
