/*
 * Registers the achievement table with the games service, after checking at compile time that each
 * row sits at its role's index, which Achievement uses for lookup.
 */
#include "game/core/AchievementIds.h"

#include <string>

#include "engine/platform/GamesService.h"

static_assert([] {
  for (size_t i = 0; i < kAchievements.size(); ++i)
    if (static_cast<size_t>(kAchievements[i].role) != i) return false;
  return true;
}(), "kAchievements must be in eAchievement order");

void DefineAchievements(engine::GamesService& service) {
  for (const AchievementInfo& a : kAchievements)
    service.DefineAchievement({std::string(a.id), std::string(a.title), std::string(a.description), a.totalSteps,
                               a.points});
}
