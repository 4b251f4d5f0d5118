#pragma once
// One weekly quest: goals fed by named game events while it is open. A
// quest opens on its start day at 00:00 and stays open for its hours; when
// every goal is met it is Completed until the player claims it, and then it
// waits for its next week. A quest whose hours run out first is Failed (its
// goals start again) and opens again on its next start day. A quest of the
// day All is open from the start and, once completed and claimed, stays
// completed for good.
//
// Its state lives in the preferences under its id: "State",
// "DateTimeActive" and "DateTimeExpiration" (local dates as
// "MM/dd/yyyy HH:mm:ss"), "ActivedTimesCount", "Claimed" (All quests) and
// its goals' keys. Hours are counted on local wall-clock values, so a
// change of daylight saving time moves nothing. A clock set back before a
// stored start brings that start to today 00:00 (with its end), so the
// quest neither fails nor opens twice because of it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/format/DateTime.h"
#include "engine/render/Sprite.h"
#include "game/quests/EventQuest.h"

class Quest {
 public:
  enum class QuestState { Upcoming = 0, Actived = 1, Completed = 2, Failed = 3 };
  // The clock's week-day numbers, and All: always open.
  enum class eDay { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, All };

  static constexpr const char* kDateFormat = "MM/dd/yyyy HH:mm:ss";

  // ---- authored ----
  std::string _id;
  std::vector<EventQuest> _events;
  QuestState _state = QuestState::Upcoming;
  eDay _startDay = eDay::Monday;
  int _durationHours = 24;
  int _maxTimesRepeated = 0;  // 0: no limit
  std::string _keyStringName;
  std::string _keyStringDescription;
  engine::SpritePtr _iconSprite;
  std::string _reward;  // "coin1:500"

  const std::string& Id() const { return _id; }
  const std::vector<EventQuest>& Events() const { return _events; }
  QuestState State() const { return _state; }
  eDay StartDay() const { return _startDay; }
  const engine::SpritePtr& IconSprite() const { return _iconSprite; }
  const std::string& Reward() const { return _reward; }
  // The end of the current or last opening; the minimum date when the
  // quest never opened (and for All quests, which never end).
  const engine::DateTime& ExpirationTime() const { return _expirationTime; }
  bool IsAllDays() const { return _startDay == eDay::All; }

  void Init();
  void initEvents();
  void getQuestState();
  // The week rule: fails an opening whose hours ran out and opens the quest
  // on its days.
  void updateState();
  void setQuestState(QuestState pValue);
  void activeQuest(const engine::DateTime& pActiveDay);
  void resetQuest();
  bool addPoints(std::string_view pEvent, int pPoints);
  bool getIsComplete();
  // Resets the quest, then answers its reward.
  std::string claimReward();
  // Points gathered over points needed, at most 1.
  float getProgress() const;
  const std::string& getNameId() const { return _keyStringName; }
  const std::string& getDescriptionId() const { return _keyStringDescription; }

  // Whether an All quest's reward has been claimed.
  bool getClaimed() const;
  void setClaimed();

  static std::string StateName(QuestState state);

  std::string StateKey() const { return _id + "State"; }
  std::string ActiveKey() const { return _id + "DateTimeActive"; }
  std::string ExpirationKey() const { return _id + "DateTimeExpiration"; }
  std::string TimesKey() const { return _id + "ActivedTimesCount"; }
  std::string ClaimedKey() const { return _id + "Claimed"; }

 private:
  // A stored date, none when "" or unreadable (logged).
  std::optional<engine::DateTime> StoredDate(const std::string& key) const;
  void StoreWindow(const engine::DateTime& start);
  // Opens the quest when today lies within its days; answers whether it did.
  bool TryOpen(const engine::DateTime& now);
  void LoadExpiration();

  engine::DateTime _expirationTime;
};
