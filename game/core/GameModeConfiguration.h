#pragma once
// The mode part of the player's configuration: the mode chosen on the mode
// map (kept apart for the story map and the free map), story progress, the
// first-play and demo-race modes the remote properties pick for new players,
// the quick-match opponents, the traffic seed of local ghost races and the
// race counters. Read from the preferences on every call, except the
// computer bike's level and the races of this app run, which live in memory.
#include "game/core/SGameMode.h"
#include "game/core/eBikeCategory.h"
#include "game/core/eGameMode.h"
#include "game/core/eIALevel.h"
#include "game/core/eRaceMode.h"

class GameModeConfiguration {
 public:
  // The mode map shows the story levels ("story_mode", 1 or 0).
  void SetStoryMode(int storyMode);
  bool GetStoryMode() const;
  // eStoryLevelState of story level `level` (0-based).
  int GetStoryModeLevelState(int level) const;
  void SetStoryModeLevelState(int level, int state);

  // The stored selection, always active.
  SGameMode GetGameMode() const;
  // Under "GameMode_story" while story mode is on, else "GameMode".
  eGameMode getGameMode() const;
  void setGameMode(eGameMode mode);
  eRaceMode getRaceMode() const;
  void setRaceMode(eRaceMode mode);

  eIALevel getIALevel() const { return _IALevel; }
  void setIALevel(eIALevel level) { _IALevel = level; }

  // Category of the next quick match's or challenge's opponents.
  eBikeCategory GetQuickmatchLevel() const;
  void SetQuickmatchLevel(eBikeCategory level);
  // 1 against a local challenge, else the remote "quickmatch_opponents":
  // below 1 it reads as 3, above kMaxQuickmatchOpponents as that (logged).
  int GetQuickmatchOpponentNumber() const;
  static constexpr int kMaxQuickmatchOpponents = 4;

  // The mode of a new player's demo race, from the remote "demo_race_mode".
  SGameMode GetDemoGameMode() const;
  // The mode forced on a new player's first play, from the remote
  // "first_play_mode"; inactive once the first play has been used. Asking
  // may itself mark the first play as used (see the .cpp).
  SGameMode GetFirstPlayMode();
  void SetFirstPlayModePlayed();

  // Steps the stored traffic seed up or down within 0..9, wrapping, and
  // answers the new seed.
  int SetNextTrafficsSeed(bool increment);

  // Races started in this app run; the race controller counts them.
  int GamesPlayedInSession() const { return _GamesPlayedSession; }
  void setGamesPlayedInSession(int count) { _GamesPlayedSession = count; }

  // Races and quick matches started, all time.
  void AddGamePlayed();
  int GetGamesPlayed() const;
  void AddQuickMatchPlayed();
  int getQuickMatchPlayed() const;

  bool GetDemoRaceFinished();
  void SetDemoRaceFinished();

 private:
  eIALevel _IALevel = eIALevel::Easy;
  int _GamesPlayedSession = 0;
};
