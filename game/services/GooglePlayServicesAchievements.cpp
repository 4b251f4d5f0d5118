#include "game/services/GooglePlayServicesAchievements.h"

#include "engine/core/Log.h"
#include "game/core/Configuration.h"

using namespace engine;

namespace {
bool SignedIn() { return GamesService::Instance().IsAuthenticated(); }
}  // namespace

void GooglePlayServicesAchievements::ReportScore(std::int64_t score, const std::string& id) {
  if (!SignedIn()) return;
  GamesService::Instance().ReportScore(score, id, [](bool) {});
}

void GooglePlayServicesAchievements::IncrementAchievement(const std::string& id, int steps) {
  if (!SignedIn()) return;
  GamesService::Instance().IncrementAchievement(id, steps, [](bool) {});
}

void GooglePlayServicesAchievements::UnlockingAchievement(const std::string& id) {
  if (!SignedIn()) return;
  GamesService::Instance().ReportProgress(id, 100.0, [](bool) {});
}

void GooglePlayServicesAchievements::ShowAchievements() {
  GamesService::Instance().ShowAchievementsUI();
  Debug::Log("ShowAchievements");
}

void GooglePlayServicesAchievements::ShowLeaderboard() { GamesService::Instance().ShowLeaderboardUI(); }

void GooglePlayServicesAchievements::ShowAchievementsDescriptions(
    std::function<void(const std::vector<GamesAchievementDescription>&)> callback) {
  if (!SignedIn()) return;
  GamesService::Instance().LoadAchievementDescriptions(
      [callback = std::move(callback)](const std::vector<GamesAchievementDescription>& list) {
        for (const auto& a : list) Debug::Log("achievement[id= " + a.id + " ,title= " + a.title);
        if (callback) callback(list);
      });
}

std::optional<GamesAchievement> GooglePlayServicesAchievements::getAchievement(const std::string& id) {
  std::optional<GamesAchievement> found;
  GamesService::Instance().LoadAchievements([&](const std::vector<GamesAchievement>& list) {
    for (const auto& a : list)
      if (a.id == id) found = a;
  });
  return found;
}

void GooglePlayServicesAchievements::GetLeaderboardDescriptions(
    const std::string& leaderboardId, int rowCount,
    std::function<void(const std::vector<sLeaderboardUserInfo>&)> callback) {
  if (!Configuration::GetInternetConnectionAvailable() || !SignedIn()) return;
  Debug::Log("showLeaderboardDescriptions");
  const size_t n = rowCount > 0 ? static_cast<size_t>(rowCount) : 0;
  auto ids = std::make_shared<std::vector<std::string>>(n);
  auto rows = std::make_shared<std::vector<sLeaderboardUserInfo>>(n);
  GamesService& service = GamesService::Instance();
  service.LoadScores(
      leaderboardId, LeaderboardStart::PlayerCentered, rowCount, LeaderboardCollection::Public,
      LeaderboardTimeSpan::AllTime, [this, ids, rows, callback, &service](const std::vector<GamesScore>& scores) {
        ++key;
        Debug::Log("LoadScores: " + std::to_string(scores.size()));
        size_t i = 0;
        for (const auto& s : scores) {
          if (i >= rows->size()) break;  // never more rows than asked for
          (*ids)[i] = s.userId;
          (*rows)[i].points = s.value;
          (*rows)[i].rank = s.rank;
          (*rows)[i].key = key;
          ++i;
        }
        service.LoadUsers(*ids, [rows, callback](const std::vector<GamesUserProfile>& users) {
          Debug::Log("LoadUsers");
          size_t j = 0;
          for (const auto& u : users) {
            if (j >= rows->size()) break;
            (*rows)[j].name = u.userName;
            (*rows)[j].image = u.image;
            ++j;
          }
          if (callback) callback(*rows);
        });
      });
}
