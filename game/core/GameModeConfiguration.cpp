/*
 * Keeps the player's mode choices, counters and flags as integer preferences, and turns remote
 * numbers into modes and an opponent count. Getters fall back to a default when nothing is stored,
 * so a new player needs no set-up step. The story flag is read before the game mode is loaded or
 * saved, because it picks the key. GetFirstPlayMode and GetDemoRaceFinished may write as well as
 * read, so calling them can change what later calls answer.
 */
#include "game/core/GameModeConfiguration.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Common.h"
#include "game/core/Main.h"
#include "game/race/GhostBikeManager.h"

using namespace engine;

namespace {

constexpr const char* kStoryModeKey = "story_mode";
constexpr const char* kGameModeKey = "GameMode";
constexpr const char* kGameModeStoryKey = "GameMode_story";
constexpr const char* kRaceModeKey = "RaceMode";
constexpr const char* kQuickmatchLevelKey = "quickmatch_level";
constexpr const char* kFirstPlayPlayedKey = "first_play_blocked_played";
constexpr const char* kTrafficSeedKey = "_trafficSeed";
constexpr const char* kGamesPlayedKey = "games_played";
constexpr const char* kQuickMatchPlayedKey = "QuickMatchPlayed";
constexpr const char* kFirstRaceEndedKey = "FirstRaceEnded";

// Fills in an active mode for the remote-number switches below; only first-play value 5 passes
// true for story.
SGameMode Active(eGameMode game, eRaceMode race, bool story = false) {
  return SGameMode{.Active = true, .StoryMode = story, .Game = game, .Race = race};
}

}  // namespace

void GameModeConfiguration::SetStoryMode(int storyMode) { PlayerPrefs::SetInt(kStoryModeKey, storyMode); }

// Only a stored 1 means on; any other number given to SetStoryMode reads back as off.
bool GameModeConfiguration::GetStoryMode() const { return PlayerPrefs::GetInt(kStoryModeKey, 0) == 1; }

int GameModeConfiguration::GetStoryModeLevelState(int level) const {
  // Each level has its own key, the shared prefix followed by the number: level 12 ends in "12". A
  // level never written reads 0.
  return PlayerPrefs::GetInt(Common::keyStoryLevelState + std::to_string(level), 0);
}

void GameModeConfiguration::SetStoryModeLevelState(int level, int state) {
  PlayerPrefs::SetInt(Common::keyStoryLevelState + std::to_string(level), state);
}

SGameMode GameModeConfiguration::GetGameMode() const {
  return SGameMode{.Active = true, .StoryMode = GetStoryMode(), .Game = getGameMode(), .Race = getRaceMode()};
}

// The story map and the free map keep separate game modes.
eGameMode GameModeConfiguration::getGameMode() const {
  const char* key = GetStoryMode() ? kGameModeStoryKey : kGameModeKey;
  // The stored number is the enumerator's own value, so renumbering eGameMode would change what
  // existing saves mean.
  return static_cast<eGameMode>(PlayerPrefs::GetInt(key, static_cast<int>(eGameMode::Race)));
}

void GameModeConfiguration::setGameMode(eGameMode mode) {
  // The key depends on the story flag at this moment, so SetStoryMode has to come first when both
  // change.
  PlayerPrefs::SetInt(GetStoryMode() ? kGameModeStoryKey : kGameModeKey, static_cast<int>(mode));
}

eRaceMode GameModeConfiguration::getRaceMode() const {
  return static_cast<eRaceMode>(PlayerPrefs::GetInt(kRaceModeKey, static_cast<int>(eRaceMode::Quickmatch)));
}

void GameModeConfiguration::setRaceMode(eRaceMode mode) { PlayerPrefs::SetInt(kRaceModeKey, static_cast<int>(mode)); }

eBikeCategory GameModeConfiguration::GetQuickmatchLevel() const {
  return static_cast<eBikeCategory>(PlayerPrefs::GetInt(kQuickmatchLevelKey, 0));
}

void GameModeConfiguration::SetQuickmatchLevel(eBikeCategory level) {
  PlayerPrefs::SetInt(kQuickmatchLevelKey, static_cast<int>(level));
}

// A local challenge is raced against its one ghost.
int GameModeConfiguration::GetQuickmatchOpponentNumber() const {
  Main* main = Main::Instance();
  // Without a Main or a ghost manager there is no challenge to ask about, and the remote count
  // decides.
  GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr;
  if (ghosts && ghosts->PlayChallengeLocal()) return 1;
  const int remote =
      QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kQuickmatchOpponents, Common::QuickmatchOpponents);
  // The grid and the results table hold at most four opponents; a match
  // needs at least one.
  if (remote < 1) {
    Debug::LogWarning("GameModeConfiguration: quickmatch_opponents " + std::to_string(remote) + " is below 1; using " +
                      std::to_string(Common::QuickmatchOpponents));
    return Common::QuickmatchOpponents;
  }
  // The two limits act differently: a remote 7 is cut to the nearest bound, 4, while a 0 takes the
  // default count instead of 1.
  if (remote > kMaxQuickmatchOpponents) {
    Debug::LogWarning("GameModeConfiguration: quickmatch_opponents " + std::to_string(remote) + " is above " +
                      std::to_string(kMaxQuickmatchOpponents) + "; using " + std::to_string(kMaxQuickmatchOpponents));
    return kMaxQuickmatchOpponents;
  }
  return remote;
}

SGameMode GameModeConfiguration::GetDemoGameMode() const {
  int d = QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kDemoRaceMode, 3);
  switch (d) {
    case 1: return Active(eGameMode::Race, eRaceMode::Quickmatch);
    case 2: return Active(eGameMode::Race, eRaceMode::RaceIA);
    case 3: return Active(eGameMode::OneWay, eRaceMode::Quickmatch);
    case 4: return Active(eGameMode::TwoWay, eRaceMode::Quickmatch);
    default:
      // Zero and unlisted numbers both end here. Zero gives an inactive mode; 7 gives an active
      // one-way quick match, the same as 3.
      return SGameMode{.Active = d != 0, .StoryMode = false, .Game = eGameMode::OneWay, .Race = eRaceMode::Quickmatch};
  }
}

// Asking has a side effect, and it is intended: once the first play is
// used, or when the remote property forces no mode (0), the flag
// "first_play_blocked_played" is set here, so the first-play mode can never
// come back for this player. A forced mode leaves the flag alone until that
// play starts (SetFirstPlayModePlayed).
SGameMode GameModeConfiguration::GetFirstPlayMode() {
  if (PlayerPrefs::GetInt(kFirstPlayPlayedKey, 0) == 0) {
    // The numbers do not mean the same as in GetDemoGameMode: 4 is two-way in both, but against
    // RaceIA here and Quickmatch there.
    switch (QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kFirstPlayMode, 0)) {
      case 0: break;
      case 1: return Active(eGameMode::Race, eRaceMode::Quickmatch);
      case 2: return Active(eGameMode::Race, eRaceMode::RaceIA);
      case 4: return Active(eGameMode::TwoWay, eRaceMode::RaceIA);
      case 5: return Active(eGameMode::OneWay, eRaceMode::RaceIA, true);
      // Any nonzero number without a case, such as 3 or -1, still forces a mode.
      default: return Active(eGameMode::OneWay, eRaceMode::RaceIA);
    }
  }
  SetFirstPlayModePlayed();
  return SGameMode{};
}

void GameModeConfiguration::SetFirstPlayModePlayed() { PlayerPrefs::SetInt(kFirstPlayPlayedKey, 1); }

int GameModeConfiguration::SetNextTrafficsSeed(bool increment) {
  constexpr int kLastSeed = Common::MaxGhostLocalTrafficSeeds - 1;
  int seed = PlayerPrefs::GetInt(kTrafficSeedKey, 0);
  if (increment) {
    // With seeds 0 to 9, a step up from 9 gives 0 and a step down from 0 gives 9. The result is
    // stored, so the next call goes on from it.
    seed = seed >= kLastSeed ? 0 : seed + 1;
  } else {
    seed = seed <= 0 ? kLastSeed : seed - 1;
  }
  Debug::Log("Next TrafficSeed " + std::to_string(seed));
  PlayerPrefs::SetInt(kTrafficSeedKey, seed);
  return seed;
}

void GameModeConfiguration::AddGamePlayed() { PlayerPrefs::SetInt(kGamesPlayedKey, GetGamesPlayed() + 1); }

int GameModeConfiguration::GetGamesPlayed() const { return PlayerPrefs::GetInt(kGamesPlayedKey, 0); }

void GameModeConfiguration::AddQuickMatchPlayed() {
  PlayerPrefs::SetInt(kQuickMatchPlayedKey, getQuickMatchPlayed() + 1);
}

int GameModeConfiguration::getQuickMatchPlayed() const { return PlayerPrefs::GetInt(kQuickMatchPlayedKey, 0); }

// Players of older versions only have "FirstRaceEnded"; it counts as the
// demo race played.
bool GameModeConfiguration::GetDemoRaceFinished() {
  // The newer key is written before it is read below, so such a player gets true on this very
  // call. The older key stays, and the write is repeated on later calls.
  if (PlayerPrefs::GetInt(kFirstRaceEndedKey, 0) != 0) SetDemoRaceFinished();
  return PlayerPrefs::GetInt(Common::keyDemoRacePlayed, 0) == 1;
}

void GameModeConfiguration::SetDemoRaceFinished() { PlayerPrefs::SetInt(Common::keyDemoRacePlayed, 1); }
