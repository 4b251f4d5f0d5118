// The story campaign, a table for the designer: fifteen levels of rising
// difficulty over every landscape, weather and day or night.
//
// How the figures are chosen:
// - OneWay/TwoWay levels: the checkpoint at `distance` must be reached within
//   `time`, an average of 70-85 % of the top speed of a bike the player
//   likely owns by then (noted per row).
// - Race levels: `distance` is the race length and `time` the expected
//   winning time, about 80 % of the opponents' category top speed on
//   average; the mode map picks ghosts whose recorded time is close to it.
// - Rewards rise from 200 to 3000 coins; a finished level pays 10 % again.
#include "content/race/StoryLevels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {
namespace {

struct LevelRow {
  eGameMode mode;
  eRoadType road;
  eWeather weather;
  bool night;
  int distance;  // m
  int time;      // s
  int opponents;
  eBikeCategory category;
  int reward;  // coins
};

using enum eGameMode;
using enum eWeather;
using R = eRoadType;
using C = eBikeCategory;
constexpr bool kDay = false;
constexpr bool kNight = true;

constexpr LevelRow kLevels[] = {
    //  mode    road               weather  night   dist  time  opp  category      reward
    {OneWay, R::campo,        cleared, kDay,    800, 39, 0, C::initial, 200},   // 74 km/h, 70 % of 105 (scooter)
    {OneWay, R::bosque,       cleared, kDay,   1000, 48, 0, C::initial, 250},   // 75 km/h, 71 % of 105
    {TwoWay, R::ciudad,       fog,     kDay,   1200, 52, 0, C::initial, 300},   // 83 km/h, 72 % of 115
    {Race,   R::campo,        cleared, kDay,   2000, 60, 1, C::bronze,  400},
    {OneWay, R::canyon,       snow,    kDay,   1500, 55, 0, C::initial, 500},   // 98 km/h, 76 % of 130
    {TwoWay, R::tokio,        cleared, kNight, 1600, 55, 0, C::initial, 650},   // 105 km/h, 75 % of 140 (bronze)
    {OneWay, R::campo_bosque, storm,   kDay,   2000, 65, 0, C::initial, 800},   // 111 km/h, 76 % of 145
    {Race,   R::ciudad,       storm,   kNight, 2500, 73, 2, C::bronze,  1000},
    {TwoWay, R::bosque,       fog,     kNight, 2200, 66, 0, C::initial, 1200},  // 120 km/h, 77 % of 155
    {Race,   R::tokio,        snow,    kDay,   3000, 75, 2, C::silver,  1500},
    {OneWay, R::canyon_wallsB, fog,    kDay,   3000, 80, 0, C::initial, 1800},  // 135 km/h, 78 % of 172 (silver)
    {TwoWay, R::ciudad,       snow,    kNight, 3200, 78, 0, C::initial, 2100},  // 148 km/h, 80 % of 185
    {Race,   R::canyon,       storm,   kDay,   3500, 83, 3, C::silver,  2400},
    {OneWay, R::tokio,        cleared, kDay,   4000, 82, 0, C::initial, 2700},  // 176 km/h, 82 % of 215 (gold)
    {Race,   R::campo,        storm,   kDay,   4000, 78, 3, C::gold,    3000},
};

}  // namespace

std::vector<StoryModeLevel> StoryLevels() {
  std::vector<StoryModeLevel> levels;
  for (const LevelRow& row : kLevels) {
    StoryModeLevel level;
    level.GameMode = row.mode;
    level.RoadType = row.road;
    level.Weather = row.weather;
    level.Night = row.night;
    level.Distance = row.distance;
    level.Time = row.time;
    level.RaceOpponentsCount = row.opponents;
    level.RaceOpponentsCategory = row.category;
    level.Reward = row.reward;
    levels.push_back(level);
  }
  return levels;
}

StoryMode* AddStoryMode(engine::Transform* root) {
  auto* story = engine::GameObject::Create("StoryMode", root)->AddComponent<StoryMode>();
  story->SetLevels(StoryLevels());
  return story;
}

}  // namespace content
