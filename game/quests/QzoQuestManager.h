#pragma once
// The quest list of a scene (one in the menu, one in the race): it
// evaluates every quest's week rule when it starts and whenever the quests
// are asked for, feeds game events to the open quests, claims completed
// ones and shows the completion notice "UiQuestComplete" for a quest that a
// report completed. Notices wait in turn: while one shows, the next opens
// as soon as it has gone.
//
// Claims: a quest pays what ClaimMilestone answers, once. A quest of the
// day All stays completed for good; its claim is recorded, and after it the
// quest answers "" and pays nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/quests/Quest.h"

class UiQuestComplete;

class QzoQuestManager : public engine::MonoBehaviour {
 public:
  static constexpr const char* kNoticeScreen = "UiQuestComplete";

  // ---- authored ----
  std::vector<std::shared_ptr<Quest>> _quests;

  QzoQuestManager() = default;
  // A copy gets its own quests and no notice.
  QzoQuestManager(const QzoQuestManager& other);

  // The scene's manager, found on first use and cached.
  static QzoQuestManager* Instance();

  void reloadQuest();
  // Evaluates every quest, then answers the list.
  const std::vector<std::shared_ptr<Quest>>& getQuesets();
  // Feeds the event to every quest; answers whether one was completed by it
  // (its notice is shown or queued).
  bool IncrementEvent(std::string_view pEvent, int pPoints);
  // Claims the completed quests of that id; the reward text of the last
  // one, or "" when there was nothing to claim.
  std::string ClaimMilestone(std::string_view pId);
  std::shared_ptr<Quest> getQuest(std::string_view pQuestKey) const;

  // The notice open now, if any.
  UiQuestComplete* OpenNotice() const { return _uqc.get(); }

  void Start() override;

 private:
  void ShowNotice(const std::shared_ptr<Quest>& quest);
  engine::Routine iNoticeWhenFree(std::shared_ptr<Quest> quest);

  engine::Ref<UiQuestComplete> _uqc;
  static engine::Ref<engine::Component> _instance;
};
