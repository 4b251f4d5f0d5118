#pragma once
// The game's achievements and its distance leaderboard as the games service
// knows them. Each achievement's identifier also names its picture
// ("Achievements/<id>.png"), so the progress reports, the achievement
// screens and the pictures all read this one table.
//
// Distance achievements take one step per kilometre; Paint takes one step
// per paint change reported; the others are only unlocked.
#include <array>
#include <string_view>

namespace engine {
class GamesService;
}

enum class eAchievement : int {
  Checkpoint1,
  Checkpoint2,
  Checkpoint3,
  Checkpoint4,
  Checkpoint5,
  Distance10km,
  Distance25km,
  Distance50km,
  Distance100km,
  Distance500km,
  FastOvertake,
  FastCrash,
  BikeBought,
  Paint,
};

struct AchievementInfo {
  eAchievement role;
  std::string_view id;
  int points;
  int totalSteps;  // 0 for an achievement that is only unlocked
  // As the games service shows them (its own pages are in English).
  std::string_view title;
  std::string_view description;
};

// In eAchievement order.
inline constexpr std::array<AchievementInfo, 14> kAchievements = {{
    {eAchievement::Checkpoint1, "achievement_checkpoint_1", 10, 0, "Checkpoint 1", "Pass 1 checkpoint in a single race."},
    {eAchievement::Checkpoint2, "achievement_checkpoint_2", 20, 0, "Checkpoint 2", "Pass 2 checkpoints in a single race."},
    {eAchievement::Checkpoint3, "achievement_checkpoint_3", 30, 0, "Checkpoint 3", "Pass 3 checkpoints in a single race."},
    {eAchievement::Checkpoint4, "achievement_checkpoint_4", 40, 0, "Checkpoint 4", "Pass 4 checkpoints in a single race."},
    {eAchievement::Checkpoint5, "achievement_checkpoint_5", 50, 0, "Checkpoint 5", "Pass 5 checkpoints in a single race."},
    {eAchievement::Distance10km, "achievement_distance_10km", 10, 10, "10 K", "Ride 10 km in total."},
    {eAchievement::Distance25km, "achievement_distance_25km", 20, 25, "25 K", "Ride 25 km in total."},
    {eAchievement::Distance50km, "achievement_distance_50km", 30, 50, "50 K", "Ride 50 km in total."},
    {eAchievement::Distance100km, "achievement_distance_100km", 50, 100, "100 K", "Ride 100 km in total."},
    {eAchievement::Distance500km, "achievement_distance_500km", 100, 500, "500 K", "Ride 500 km in total."},
    {eAchievement::FastOvertake, "achievement_fast_overtake", 20, 0, "Daredevil", "Overtake a car at more than 150 km/h."},
    {eAchievement::FastCrash, "achievement_fast_crash", 15, 0, "Spectacular crash", "Crash at extreme speed."},
    {eAchievement::BikeBought, "achievement_bike_bought", 10, 0, "New ride", "Buy a new bike."},
    {eAchievement::Paint, "achievement_paint", 10, 10, "Custom paint", "Paint your bike."},
}};

// The leaderboard of kilometres ridden.
inline constexpr std::string_view kLeaderboardDistance = "leaderboard_distance";

constexpr const AchievementInfo& Achievement(eAchievement role) { return kAchievements[static_cast<int>(role)]; }
constexpr std::string_view AchievementId(eAchievement role) { return Achievement(role).id; }

// Makes every achievement known to the games service, with its points and
// steps (the stand-in keeps no project of its own); progress already made
// stays.
void DefineAchievements(engine::GamesService& service);
