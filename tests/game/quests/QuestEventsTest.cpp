// Quest events: ride events gathered in the race and reported to the quests
// at once, every 5 s of game time and at each race end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameMessenger.h"
#include "game/quests/QuestEventsManager.h"
#include "game/quests/QzoQuestManager.h"
#include "game/riding/CarController.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/support/GameTestAccess.h"

namespace {

using engine::GameObject;
using T = GameMessageType;

// Broadcasts ride messages and checks how many points reach the quests, and when.
// QuestEventsManager adds the messages up and passes them on in a report, which comes from the 5 s
// timer, from a race end or from a direct call to ReportEvents. QzoQuestManager then stores the
// points in PlayerPrefs, where the tests read them. Both managers must have started before a test
// broadcasts, so the fixture runs one frame first. Each name listed here gets a quest of its own,
// so points that land under the wrong event show up.
const std::vector<std::string> kEvents = {"drive",        "checkpointn5", "checkpoint", "checkpointnight",
                                          "overtake",     "overtakewrongway", "driveseconds", "wrongway",
                                          "versus",       "versusnight"};

// Holds one quest per event name and the two managers. There is no race until a test calls Ride,
// because some rules depend on whether one exists.
class QuestEventsTest : public questtest::QuestFixture {
 protected:
  QuestEventsTest() {
    At("03/01/2027 10:00:00");
    // One always-open quest per event name, too large to complete, so the
    // stored points are what was reported.
    quests = GameObject::Create("Quests")->AddComponent<QzoQuestManager>();
    // The id is "q_" plus the event name; Points relies on this form to find the stored value.
    for (const std::string& event : kEvents)
      quests->_quests.push_back(MakeQuest("q_" + event, Quest::eDay::All, 0, event, 1000000));
    events = GameObject::Create("QuestEvents")->AddComponent<QuestEventsManager>();
    world().Frame(1.0f / 60.0f);  // both start; the first report finds nothing
  }

  // A race whose player rides at `kph`.
  void Ride(float kph) {
    // The race and the bike are made on the first call and kept for the rest of the test; later
    // calls change only the speed.
    if (!game) {
      game = GameTestAccess::MakeIdle();
      bike = GameObject::Create("Player")->AddComponent<CarController>();
      GameTestAccess::SetPlayer(*game, bike);
    }
    GameTestAccess::SetKph(*bike, kph);
  }
  // The key is the quest id, the event name and "Points", for example "q_drivedrivePoints".
  // Nothing stored reads as 0.
  static int Points(const std::string& event) { return engine::PlayerPrefs::GetInt("q_" + event + event + "Points"); }

  QzoQuestManager* quests = nullptr;
  QuestEventsManager* events = nullptr;
  Game* game = nullptr;
  CarController* bike = nullptr;
};

TEST_F(QuestEventsTest, WholeKilometresAreReportedEveryFiveSecondsAndTheRestWaits) {
  // Of 2999 m the report passes on 2 whole kilometres and keeps 999 m. One more metre makes 1000,
  // so the next report adds 1 and leaves 0.
  GameMessenger::Broadcast(T::distancemts, 2999);
  world().RunFrames(4 * 60);
  EXPECT_EQ(Points("drive"), 0) << "the next report is 5 s after the first";
  // One more second reaches the 5 s mark, and two spare frames keep the check off the exact
  // boundary.
  world().RunFrames(60 + 2);
  EXPECT_EQ(Points("drive"), 2);
  EXPECT_EQ(events->_distanceMts, 999);
  GameMessenger::Broadcast(T::distancemts, 1);
  events->ReportEvents();
  EXPECT_EQ(Points("drive"), 3);
  EXPECT_EQ(events->_distanceMts, 0);
}

TEST_F(QuestEventsTest, SpeedGatesCountOnlyAboveTheirSpeeds) {
  struct Case {
    const char* name;
    bool race;
    float kph;
    T event;
    std::vector<int> sent;
    const char* quest;
    int points;
  };
  // The limits themselves do not count: 150 km/h gives no overtake and 200 km/h no seconds. A
  // single fast second is not reported, two are. Without a race there is no speed to judge, so the
  // overtake is dropped.
  const std::vector<Case> cases = {
      {"no race controller", false, 0.0f, T::overtake, {1}, "overtake", 0},
      {"overtake at exactly 150 km/h", true, 150.0f, T::overtake, {1}, "overtake", 0},
      {"overtakes above 150 km/h", true, 150.5f, T::overtake, {1, 1}, "overtake", 2},
      {"wrong-way overtake above 150 km/h", true, 160.0f, T::baddirectionovertake, {1}, "overtakewrongway", 1},
      {"one second above 200 km/h is held back", true, 210.0f, T::highspeedseconds, {1}, "driveseconds", 0},
      {"two seconds above 200 km/h", true, 210.0f, T::highspeedseconds, {1, 1}, "driveseconds", 2},
      {"seconds at 200 km/h", true, 200.0f, T::highspeedseconds, {1, 1}, "driveseconds", 0},
      {"wrong-way seconds above 200 km/h", true, 201.0f, T::baddirectionseconds, {1, 1, 1}, "wrongway", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Points are added to what is stored, so they must be cleared for each case to start from 0.
    engine::PlayerPrefs::DeleteAll();
    quests->reloadQuest();
    // Once made, the race stays for the cases that follow, so a case without one would no longer
    // test that if it came later.
    if (c.race) Ride(c.kph);  // the cases without a race come first
    for (int n : c.sent) GameMessenger::Broadcast(c.event, n);
    events->ReportEvents();
    // The case that holds one second back leaves it in the manager; if it were not cleared below,
    // the next case would report 1 + 2 = 3 seconds instead of 2.
    EXPECT_EQ(Points(c.quest), c.points);
    // What is held back stays for the next report.
    events->_highSpeedSeconds = 0;
  }
}

TEST_F(QuestEventsTest, CheckpointGroupsCountOncePerReportAndStartAgainAtTheRaceEnd) {
  // Seven checkpoints give 7 single points and one group of five, with two left over. Twelve night
  // checkpoints hold two groups, but a report takes only one, so the second group waits for the
  // next report. They do not add to the plain checkpoint count.
  for (int i = 0; i < 7; ++i) GameMessenger::Broadcast(T::checkpoint);
  for (int i = 0; i < 12; ++i) GameMessenger::Broadcast(T::nightcheckpoint);
  events->ReportEvents();
  EXPECT_EQ(Points("checkpoint"), 7);
  EXPECT_EQ(Points("checkpointn5"), 1);
  EXPECT_EQ(Points("checkpointnight"), 1);
  events->ReportEvents();
  EXPECT_EQ(Points("checkpointnight"), 2) << "ten night checkpoints need two reports";
  GameMessenger::Broadcast(T::endIngame);
  EXPECT_EQ(events->_checkpoints5, 0);
  EXPECT_EQ(events->_nightcheckpoints5, 0);
  // With the two left over, these three would have made a second group of five. The race end
  // cleared them, so only the single count grows, to 7 + 3 = 10.
  for (int i = 0; i < 3; ++i) GameMessenger::Broadcast(T::checkpoint);
  events->ReportEvents();
  EXPECT_EQ(Points("checkpoint"), 10);
  EXPECT_EQ(Points("checkpointn5"), 1) << "the two left over were dropped at the race end";
}

TEST_F(QuestEventsTest, ANightWinReportsBothWinsAtTheRaceEnd) {
  GameMessenger::Broadcast(T::winrace);
  GameMessenger::Broadcast(T::winnightrace);
  // The race end reports at once, so no call to ReportEvents is needed. The wins are used up by
  // that report, and the repeated end below therefore adds nothing.
  GameMessenger::Broadcast(T::endIngame);
  EXPECT_EQ(Points("versus"), 1);
  EXPECT_EQ(Points("versusnight"), 1);
  GameMessenger::Broadcast(T::endIngame);  // the second end of the same race
  EXPECT_EQ(Points("versus"), 1);
}

}  // namespace
