/*
 * Passes score and achievement calls on to the games service, checking the sign-in first wherever
 * a player's data is reported or a list is requested with a callback. The leaderboard read is the
 * long path: an internet probe on the worker pool, a hop back to the main thread, then
 * LoadLeaderboardRows, which loads the scores and after them the user profiles. Only when both
 * have answered does the caller get its rows.
 */
#include "game/services/GooglePlayServicesAchievements.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerPool.h"
#include "game/core/Configuration.h"
#include "game/services/GooglePlayServicesHandler.h"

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

// Reports progress 100.0 in one call, where IncrementAchievement adds steps.
void GooglePlayServicesAchievements::UnlockingAchievement(const std::string& id) {
  if (!SignedIn()) return;
  GamesService::Instance().ReportProgress(id, 100.0, [](bool) {});
}

// Once GooglePlayServicesHandler::Init has run, this request and ShowLeaderboard end in the game's
// own screens, which Init registers with the service.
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
        // Calling an empty std::function throws, so a caller that only wants the log may pass
        // none.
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
  if (!SignedIn()) return;
  // The internet probe blocks for up to its time-out: it runs on the pool,
  // and the request goes on on the main thread once it has answered, so no
  // frame waits for it.
  WorkerPool::Shared().Submit([leaderboardId, rowCount, callback = std::move(callback)]() mutable {
    const bool online = Configuration::GetInternetConnectionAvailable();
    MainThreadQueue::Instance().Post(
        [online, leaderboardId, rowCount, callback = std::move(callback)]() mutable {
          // Asked again because the player may have signed out while the probe was blocking. The
          // callback is not called in that case.
          if (!online || !SignedIn()) return;
          // Looked up afresh instead of capturing `this`: the handler that owns this object may
          // have been destroyed in the meantime.
          GooglePlayServicesHandler* handler = GooglePlayServicesHandler::Instance();
          if (!handler) return;
          handler->Achievements.LoadLeaderboardRows(leaderboardId, rowCount, std::move(callback));
        });
  });
}

void GooglePlayServicesAchievements::LoadLeaderboardRows(
    const std::string& leaderboardId, int rowCount,
    std::function<void(const std::vector<sLeaderboardUserInfo>&)> callback) {
  Debug::Log("showLeaderboardDescriptions");
  // A negative count would turn into a huge size_t, so it becomes 0 and the caller gets an empty
  // list.
  const size_t n = rowCount > 0 ? static_cast<size_t>(rowCount) : 0;
  // Both lists are shared because the two answers may come after this function has returned; the
  // second fills in the same rows as the first.
  auto ids = std::make_shared<std::vector<std::string>>(n);
  auto rows = std::make_shared<std::vector<sLeaderboardUserInfo>>(n);
  GamesService& service = GamesService::Instance();
  service.LoadScores(
      leaderboardId, LeaderboardStart::PlayerCentered, rowCount, LeaderboardCollection::Public,
      LeaderboardTimeSpan::AllTime, [this, ids, rows, callback, &service](const std::vector<GamesScore>& scores) {
        // Goes up once per scores answer, and the filled rows of that answer carry the same
        // number: with `key` at 4, the next answer marks its rows 5. getLeaderboardKey gives the
        // latest number to compare with.
        ++key;
        Debug::Log("LoadScores: " + std::to_string(scores.size()));
        size_t i = 0;
        for (const auto& s : scores) {
          // With rowCount 10 and 3 scores, rows 0 to 2 are filled and rows 3 to 9 keep their
          // defaults; with 12 scores the last 2 are dropped.
          if (i >= rows->size()) break;  // never more rows than asked for
          (*ids)[i] = s.userId;
          (*rows)[i].points = s.value;
          (*rows)[i].rank = s.rank;
          (*rows)[i].key = key;
          ++i;
        }
        service.LoadUsers(*ids, [rows, callback](const std::vector<GamesUserProfile>& users) {
          Debug::Log("LoadUsers");
          // Profiles are joined to rows by position, not by user id, so this relies on the users
          // coming in the order of `ids`.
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
