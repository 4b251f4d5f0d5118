#pragma once
// Quests on a fixed calendar clock in UTC (local time = UTC), with fresh
// preferences, the source tree's assets and texts.
#include <memory>
#include <string>

#include "engine/config/Clock.h"
#include "engine/format/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/quests/Quest.h"
#include "tests/game/ui/UiFixture.h"

namespace questtest {

class QuestFixture : public uitest::UiFixture {
 protected:
  ~QuestFixture() override { engine::Clock::UseSystem(); }

  // The local clock at that date and time ("03/01/2027 10:00:00"; 2027-03-01
  // is a Monday).
  static void At(const std::string& local) {
    std::optional<engine::DateTime> when = engine::DateTime::ParseExact(local, Quest::kDateFormat);
    ASSERT_TRUE(when) << local;
    engine::Clock::SetFixed(when->ToUnixTimeMilliseconds());
  }

  static std::shared_ptr<Quest> MakeQuest(const std::string& id, Quest::eDay day, int hours,
                                          const std::string& event = "drive", int points = 100,
                                          bool incremental = true, const std::string& reward = "coin1:500") {
    auto quest = std::make_shared<Quest>();
    quest->_id = id;
    quest->_startDay = day;
    quest->_durationHours = hours;
    quest->_reward = reward;
    EventQuest goal;
    goal._eventKey = event;
    goal._pointsToComplete = points;
    goal._isIncrementalEvent = incremental;
    quest->_events.push_back(goal);
    quest->Init();
    return quest;
  }

  uitest::ScopedEnv tz_{"TZ", "UTC"};
};

}  // namespace questtest
