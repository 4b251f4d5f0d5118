/*
 * Runs a quest through its weekly openings, with state, dates and repeat count kept in the
 * preferences. Init comes first: it gives the goals their keys and loads the state. addPoints
 * feeds the matching goals and getIsComplete turns a quest whose goals are all met into a
 * completed one, while updateState opens and fails quests by the clock. An all-days quest is
 * exempt from the clock, and a completed one waits for claimReward or resetQuest.
 */
#include "game/quests/Quest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/TimeConfiguration.h"

using namespace engine;

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

// updateState comes last because it judges the loaded state and may reset goals, which need their
// keys by then.
void Quest::Init() {
  initEvents();
  getQuestState();
  updateState();
}

void Quest::initEvents() {
  for (EventQuest& goal : _events) goal.initEvent(_id);
}

void Quest::getQuestState() {
  const int fallback = static_cast<int>(IsAllDays() ? QuestState::Actived : QuestState::Upcoming);
  const int stored = PlayerPrefs::GetInt(StateKey(), fallback);
  // Failed serves as the highest valid number. The bad value is not overwritten here, only
  // ignored.
  if (stored < 0 || stored > static_cast<int>(QuestState::Failed)) {
    Debug::LogWarning("Quest " + _id + ": unknown stored state " + std::to_string(stored) + ", read as the default");
    _state = static_cast<QuestState>(fallback);
    return;
  }
  _state = static_cast<QuestState>(stored);
}

std::optional<DateTime> Quest::StoredDate(const std::string& key) const {
  const std::string text = PlayerPrefs::GetString(key, "");
  if (text.empty()) return std::nullopt;
  std::optional<DateTime> date = DateTime::ParseExact(text, kDateFormat);
  if (!date) Debug::LogWarning("Quest " + _id + ": " + key + " \"" + text + "\" is not a date; read as never opened");
  return date;
}

// Both dates are written together, so that LoadExpiration, which prefers the stored end, does not
// pick up the end of an earlier opening.
void Quest::StoreWindow(const DateTime& start) {
  _expirationTime = start.AddHours(_durationHours);
  PlayerPrefs::SetString(ActiveKey(), start.ToString(kDateFormat));
  PlayerPrefs::SetString(ExpirationKey(), _expirationTime.ToString(kDateFormat));
}

void Quest::updateState() {
  if (!IsAllDays() && _state != QuestState::Completed) {
    const DateTime now = TimeConfiguration::Now();
    std::optional<DateTime> start = StoredDate(ActiveKey());
    if (start && *start > now) {
      // The clock went back before the opening: the opening starts today.
      Debug::Log("Quest " + _id + ": start " + start->ToString(kDateFormat) + " is after now, moved to today");
      // Midnight today is never after now, so the correction holds at once. A start on 10 May with
      // the clock at 8 May 15:00 becomes 8 May 00:00.
      start = now.Date();
      StoreWindow(*start);
    }
    // At exactly 48 hours, an opening of 48 hours has not run out yet.
    const bool hoursRunOut = start && (now - *start).TotalHours() > _durationHours;
    switch (_state) {
      case QuestState::Actived:
        // An active quest without a start date either gets its window now or goes back to waiting.
        if (!start) {
          if (!TryOpen(now)) setQuestState(QuestState::Upcoming);
        } else if (hoursRunOut) {
          setQuestState(QuestState::Failed);
        }
        break;
      case QuestState::Upcoming:
        // A quest claimed during its opening waits for its next week.
        if (!start || hoursRunOut) TryOpen(now);
        break;
      // A quest that fails in this call is tried again only at the next one.
      case QuestState::Failed:
        TryOpen(now);
        break;
      case QuestState::Completed:
        break;
    }
  }
  LoadExpiration();
}

// Looks for an opening that covers now and dates it back to its first day. With start day 5 and 72
// hours, days is 3: on day 6 it began 1 day ago; on day 0, which is below 3 + 5 - 7, it began 2
// days ago; on day 1 it is closed.
bool Quest::TryOpen(const DateTime& now) {
  const int w = static_cast<int>(now.DayOfWeek());
  const int s = static_cast<int>(_startDay);
  const int days = _durationHours / 24;
  int daysAgo = -1;
  // Tested apart from the day count, so an opening under 24 hours, where days is 0, is still found
  // on its start day.
  if (w == s) {
    daysAgo = 0;
  } else if (s < w && w - s < days) {
    daysAgo = w - s;
  } else if (w < s && w < days + s - 7) {
    daysAgo = w - s + 7;  // the opening runs over the week's end
  }
  if (daysAgo < 0) return false;
  const DateTime start = now.Date().AddDays(-daysAgo);
  // An opening of less than a day can have ended on its own day already.
  if (start.AddHours(_durationHours) <= now) return false;
  activeQuest(start);
  return _state == QuestState::Actived;
}

// Without a stored end it is worked out from the start; with neither, _expirationTime stays as it
// was.
void Quest::LoadExpiration() {
  if (std::optional<DateTime> end = StoredDate(ExpirationKey())) {
    _expirationTime = *end;
  } else if (std::optional<DateTime> start = StoredDate(ActiveKey())) {
    _expirationTime = start->AddHours(_durationHours);
  }
}

void Quest::setQuestState(QuestState pValue) {
  _state = pValue;
  PlayerPrefs::SetInt(StateKey(), static_cast<int>(pValue));
  // Failing discards the goals' points. Other states keep them, which is why resetQuest clears the
  // goals itself.
  if (pValue == QuestState::Failed)
    for (EventQuest& goal : _events) goal.resetEventQuest();
}

void Quest::activeQuest(const DateTime& pActiveDay) {
  const int times = PlayerPrefs::GetInt(TimesKey(), 0);
  // A maximum of 0 means no limit. Openings are counted, not completions: with a maximum of 2, the
  // third one is refused and nothing changes.
  if (_maxTimesRepeated != 0 && times >= _maxTimesRepeated) return;
  setQuestState(QuestState::Actived);
  StoreWindow(pActiveDay);
  PlayerPrefs::SetInt(TimesKey(), times + 1);
}

void Quest::resetQuest() {
  // An all-days quest is never reset, so it stays completed after its reward is claimed.
  if (IsAllDays()) return;
  setQuestState(QuestState::Upcoming);
  for (EventQuest& goal : _events) goal.resetEventQuest();
}

bool Quest::addPoints(std::string_view pEvent, int pPoints) {
  if (_state != QuestState::Actived) return false;
  const std::string event = Lower(pEvent);
  // The loop does not stop at the first match: every goal with this event name gets the points.
  for (EventQuest& goal : _events)
    if (Lower(goal.EventKey()) == event) goal.addPoints(pPoints);
  return getIsComplete();
}

// Not a plain query: it can store a new state. Completion is set before updateState runs, so goals
// just met count even if the hours have run out meanwhile. A quest without goals counts as met.
bool Quest::getIsComplete() {
  const bool allMet = std::all_of(_events.begin(), _events.end(), [](const EventQuest& g) { return g.Complete(); });
  if (allMet) setQuestState(QuestState::Completed);
  updateState();
  return _state == QuestState::Completed;
}

std::string Quest::claimReward() {
  resetQuest();
  return _reward;
}

// Points and targets are pooled over the goals: 10 of 10 and 0 of 30 give 10 / 40 = 0.25. Without
// a positive total target the progress is 1, which also avoids dividing by zero.
float Quest::getProgress() const {
  long long points = 0;
  long long targets = 0;
  for (const EventQuest& goal : _events) {
    points += goal.getActualPoints();
    targets += goal.PointsToComplete();
  }
  if (targets <= 0) return 1.0f;
  return std::min(1.0f, static_cast<float>(points) / static_cast<float>(targets));
}

// This flag stands apart from the state; claimReward neither reads nor sets it.
bool Quest::getClaimed() const { return PlayerPrefs::GetInt(ClaimedKey(), 0) == 1; }

void Quest::setClaimed() { PlayerPrefs::SetInt(ClaimedKey(), 1); }

std::string Quest::StateName(QuestState state) {
  switch (state) {
    case QuestState::Upcoming: return "Upcoming";
    case QuestState::Actived: return "Actived";
    case QuestState::Completed: return "Completed";
    case QuestState::Failed: return "Failed";
  }
  return "";
}
