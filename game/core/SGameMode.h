#pragma once
// A mode selection: endless one-way or two-way, or a race of some kind, in
// or out of story mode. `Active` tells a real selection from "none"; the
// predicates below do not look at it.
#include "game/core/eGameMode.h"
#include "game/core/eRaceMode.h"

struct SGameMode {
  bool Active = false;
  bool StoryMode = false;
  eGameMode Game = eGameMode::OneWay;
  eRaceMode Race = eRaceMode::RaceIA;

  bool Quickmatch() const { return Game == eGameMode::Race && Race == eRaceMode::Quickmatch && !StoryMode; }
  bool Training() const { return Game == eGameMode::Race && Race == eRaceMode::RaceIA && !StoryMode; }
  bool EndlessOneWay() const { return Game == eGameMode::OneWay && !StoryMode; }
  bool EndlessTwoWay() const { return Game == eGameMode::TwoWay && !StoryMode; }

  bool operator==(const SGameMode&) const = default;
};
