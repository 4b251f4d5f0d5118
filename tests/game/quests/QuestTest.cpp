// Weekly quests: the week rule on the calendar clock, goals, claims and the
// reward text codec.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/quests/MilestoneSerializer.h"
#include "game/quests/QzoQuestManager.h"
#include "tests/game/quests/QuestFixture.h"

namespace {

using engine::PlayerPrefs;
using State = Quest::QuestState;
using Day = Quest::eDay;

// Puts weekly quests through openings, goals and claims on a clock set by hand, and compares the
// state in memory with what PlayerPrefs holds. Stored keys are the quest id followed by a field
// name, so quests sharing an id share a record. MakeQuest already runs Init, which applies the
// week rule, so the clock has to be set with At before a quest is built. After that, a move of the
// clock is followed by Init or the manager's reloadQuest to bring the quest up to date.
class QuestTest : public questtest::QuestFixture {};

// A window starts at midnight of the start day, and its end still counts as open: Monday 72 h runs
// from 03/01 00:00:00 to 03/04 00:00:00 and fails one second later. A first look inside the window
// opens it late, with the start set back to that midnight.
TEST_F(QuestTest, WeekRuleOpensOnItsDaysAndFailsWhenItsHoursRunOut) {
  struct Look {
    const char* now;
    State state;
    const char* start;  // the stored opening's start
  };
  struct Case {
    const char* name;
    Day day;
    int hours;
    std::vector<Look> looks;  // one quest, evaluated at each in turn
  };
  // The looks of a case build on each other, because the result depends on what is stored: at
  // 13:00 on its Tuesday the 12 h quest is Failed if it was open before, but Upcoming if never
  // seen. With the clock set back from 03/08 to Friday 02/26, before the stored start, the window
  // begins again at that Friday's midnight. Its 72 h then end at 03/01 00:00:00, and a second
  // later it is Failed although that is a Monday.
  const std::vector<Case> cases = {
      {"Monday 72 h on Monday, then past its hours",
       Day::Monday,
       72,
       {{"03/01/2027 10:00:00", State::Actived, "03/01/2027 00:00:00"},
        {"03/04/2027 00:00:00", State::Actived, "03/01/2027 00:00:00"},
        {"03/04/2027 00:00:01", State::Failed, "03/01/2027 00:00:00"},
        {"03/05/2027 12:00:00", State::Failed, "03/01/2027 00:00:00"},
        {"03/08/2027 08:00:00", State::Actived, "03/08/2027 00:00:00"}}},
      {"Monday 72 h seen first on Wednesday", Day::Monday, 72,
       {{"03/03/2027 23:59:00", State::Actived, "03/01/2027 00:00:00"}}},
      {"Monday 72 h seen first on Thursday", Day::Monday, 72, {{"03/04/2027 09:00:00", State::Upcoming, ""}}},
      {"Saturday 48 h seen on Sunday", Day::Saturday, 48,
       {{"03/07/2027 18:00:00", State::Actived, "03/06/2027 00:00:00"}}},
      {"Saturday 48 h seen on Monday", Day::Saturday, 48, {{"03/08/2027 01:00:00", State::Upcoming, ""}}},
      {"12 h on the day before, on its day, and after its hours",
       Day::Tuesday,
       12,
       {{"03/01/2027 20:00:00", State::Upcoming, ""},
        {"03/02/2027 11:00:00", State::Actived, "03/02/2027 00:00:00"},
        {"03/02/2027 13:00:00", State::Failed, "03/02/2027 00:00:00"},
        {"03/02/2027 14:00:00", State::Failed, "03/02/2027 00:00:00"}}},
      {"12 h seen first after its hours on its day", Day::Tuesday, 12, {{"03/02/2027 13:00:00", State::Upcoming, ""}}},
      {"clock moved forward 10 days", Day::Monday, 72,
       {{"03/01/2027 10:00:00", State::Actived, "03/01/2027 00:00:00"},
        {"03/11/2027 10:00:00", State::Failed, "03/01/2027 00:00:00"},
        {"03/15/2027 10:00:00", State::Actived, "03/15/2027 00:00:00"}}},
      {"clock moved back 10 days", Day::Monday, 72,
       {{"03/08/2027 10:00:00", State::Actived, "03/08/2027 00:00:00"},
        {"02/26/2027 10:00:00", State::Actived, "02/26/2027 00:00:00"},
        {"03/01/2027 00:00:01", State::Failed, "02/26/2027 00:00:00"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases all use the id "q", so a record left by the case before would decide the first
    // look.
    PlayerPrefs::DeleteAll();
    At(c.looks.front().now);
    auto quest = MakeQuest("q", c.day, c.hours);
    for (const Look& look : c.looks) {
      SCOPED_TRACE(look.now);
      At(look.now);
      quest->Init();
      EXPECT_EQ(quest->State(), look.state);
      EXPECT_EQ(PlayerPrefs::GetString("qDateTimeActive"), look.start);
      EXPECT_EQ(PlayerPrefs::GetInt("qState"), static_cast<int>(look.state));
    }
  }
}

TEST_F(QuestTest, OpeningStoresItsWindowAndCountsItself) {
  At("03/02/2027 09:30:00");
  auto quest = MakeQuest("make_50_overtakes", Day::Monday, 72);
  EXPECT_EQ(PlayerPrefs::GetString("make_50_overtakesDateTimeActive"), "03/01/2027 00:00:00");
  EXPECT_EQ(PlayerPrefs::GetString("make_50_overtakesDateTimeExpiration"), "03/04/2027 00:00:00");
  EXPECT_EQ(quest->ExpirationTime().ToString(Quest::kDateFormat), "03/04/2027 00:00:00");
  EXPECT_EQ(PlayerPrefs::GetInt("make_50_overtakesActivedTimesCount"), 1);

  // With a maximum of one opening, the next week stays closed.
  quest->_maxTimesRepeated = 1;
  At("03/08/2027 09:30:00");
  quest->Init();
  EXPECT_EQ(quest->State(), State::Failed);
  // The first Init only ends the window that ran out on 03/04, which gives Failed with or without
  // a limit. The second meets a Failed quest on an open Monday, where only the limit keeps it from
  // opening again.
  quest->Init();
  EXPECT_EQ(quest->State(), State::Failed);
  EXPECT_EQ(PlayerPrefs::GetInt("make_50_overtakesActivedTimesCount"), 1);
}

TEST_F(QuestTest, UnreadableStoredDatesCountAsNeverOpened) {
  At("03/02/2027 09:30:00");
  // The record is written before the quest is built, since the Init inside MakeQuest reads it.
  PlayerPrefs::SetInt("qState", static_cast<int>(State::Actived));
  PlayerPrefs::SetString("qDateTimeActive", "yesterday");
  auto quest = MakeQuest("q", Day::Monday, 72);
  EXPECT_EQ(quest->State(), State::Actived);
  EXPECT_EQ(PlayerPrefs::GetString("qDateTimeActive"), "03/01/2027 00:00:00");

  // Out of its days, an open quest with no readable start waits.
  PlayerPrefs::SetString("qDateTimeActive", "13/45/2027 00:00:00");
  At("03/05/2027 09:30:00");
  quest->Init();
  EXPECT_EQ(quest->State(), State::Upcoming);

  // A missing end is the start plus the hours.
  PlayerPrefs::DeleteAll();
  At("03/01/2027 09:30:00");
  // The wipe also removed the stored expiration, so only the state and start are put back and the
  // end has to be worked out: 03/01 plus 72 h gives 03/04.
  PlayerPrefs::SetInt("qState", static_cast<int>(State::Actived));
  PlayerPrefs::SetString("qDateTimeActive", "03/01/2027 00:00:00");
  quest->Init();
  EXPECT_EQ(quest->ExpirationTime().ToString(Quest::kDateFormat), "03/04/2027 00:00:00");
}

TEST_F(QuestTest, IncrementalGoalsAddUpAndSingleReportGoalsNeedOneReport) {
  struct Case {
    bool incremental;
    bool afterFirst;
    bool afterSecond;
    int points;
  };
  // Reports of 60 and 50 meet a target of 100: added up they reach 110, stored uncapped, while on
  // their own both fall short and leave 0 stored.
  for (const Case& c : {Case{true, false, true, 110}, Case{false, false, false, 0}}) {
    SCOPED_TRACE(c.incremental ? "incremental" : "single report");
    PlayerPrefs::DeleteAll();
    At("03/01/2027 10:00:00");
    auto quest = MakeQuest("q", Day::Monday, 168, "drive", 100, c.incremental);
    EXPECT_EQ(quest->addPoints("drive", 60), c.afterFirst);
    // Event names match whatever their case, and the points still go under the goal's own
    // spelling, "qdrivePoints".
    EXPECT_EQ(quest->addPoints("DRIVE", 50), c.afterSecond);
    EXPECT_EQ(quest->State(), c.afterSecond ? State::Completed : State::Actived);
    EXPECT_EQ(PlayerPrefs::GetInt("qdrivePoints"), c.points);
  }
  // A single report that reaches the target stores the target.
  auto single = MakeQuest("s", Day::Monday, 168, "checkpointn5", 1, false);
  EXPECT_TRUE(single->addPoints("checkpointn5", 3));
  EXPECT_EQ(PlayerPrefs::GetInt("scheckpointn5Points"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("scheckpointn5Complete"), 1);
}

TEST_F(QuestTest, AMetGoalStaysMetAndOtherEventsChangeNothing) {
  At("03/01/2027 10:00:00");
  auto quest = MakeQuest("q", Day::Monday, 168);
  quest->_events.front().initEvent("q");
  EXPECT_TRUE(quest->_events.front().addPoints(100));
  // A met goal answers true to later reports but adds nothing, so the points stay at 100 instead
  // of 101.
  EXPECT_TRUE(quest->_events.front().addPoints(1));
  EXPECT_EQ(quest->_events.front().getActualPoints(), 100);

  auto other = MakeQuest("o", Day::Monday, 168);
  EXPECT_FALSE(other->addPoints("overtake", 500));
  EXPECT_EQ(other->getProgress(), 0.0f);
  EXPECT_FALSE(other->addPoints("drive", 40));
  EXPECT_FLOAT_EQ(other->getProgress(), 0.4f);
  // Progress never passes 1.
  auto full = MakeQuest("f", Day::Monday, 168);
  full->addPoints("drive", 250);
  EXPECT_EQ(full->getProgress(), 1.0f);
}

TEST_F(QuestTest, ClaimsPayOnceAndTheQuestWaitsForItsNextWeek) {
  At("03/01/2027 10:00:00");
  auto* manager = engine::GameObject::Create("Quests")->AddComponent<QzoQuestManager>();
  manager->_quests = {MakeQuest("week", Day::Monday, 72, "drive", 10, true, "coin1:2500"),
                      MakeQuest("all", Day::All, 0, "versus", 2, true, "coin1:10000")};
  world().Frame(1.0f / 60.0f);
  // The answer is the reward text to pay out; an empty one means there is nothing to pay, be it an
  // unfinished quest or an unknown id.
  EXPECT_EQ(manager->ClaimMilestone("week"), "") << "not complete yet";
  EXPECT_EQ(manager->ClaimMilestone("nobody"), "");

  manager->_quests[0]->addPoints("drive", 10);
  manager->_quests[1]->addPoints("versus", 2);
  EXPECT_EQ(manager->ClaimMilestone("week"), "coin1:2500");
  EXPECT_EQ(manager->ClaimMilestone("week"), "");
  // The claim itself sends the weekly quest back to Upcoming and clears its points, ready for the
  // next opening.
  EXPECT_EQ(manager->_quests[0]->State(), State::Upcoming);
  EXPECT_EQ(PlayerPrefs::GetInt("weekdrivePoints"), 0);

  // The All quest stays completed, and is paid once.
  EXPECT_EQ(manager->ClaimMilestone("all"), "coin1:10000");
  EXPECT_EQ(manager->ClaimMilestone("all"), "");
  manager->reloadQuest();
  EXPECT_EQ(manager->_quests[1]->State(), State::Completed);
  // A paid All quest still reads Completed, so this stored flag is what marks it as paid.
  EXPECT_EQ(PlayerPrefs::GetInt("allClaimed"), 1);
  EXPECT_EQ(manager->ClaimMilestone("all"), "");

  // Claimed on its day, the weekly quest stays closed until next Monday.
  for (const char* now : {"03/02/2027 10:00:00", "03/04/2027 10:00:00", "03/07/2027 23:59:00"}) {
    At(now);
    manager->reloadQuest();
    EXPECT_EQ(manager->_quests[0]->State(), State::Upcoming) << now;
  }
  // A clock set back keeps it waiting; nothing is claimable.
  At("02/25/2027 10:00:00");
  // An open quest would restart its window on the earlier day; a claimed one does not.
  manager->reloadQuest();
  EXPECT_EQ(manager->_quests[0]->State(), State::Upcoming);
  EXPECT_EQ(manager->ClaimMilestone("week"), "");
  At("03/08/2027 00:30:00");
  manager->reloadQuest();
  EXPECT_EQ(manager->_quests[0]->State(), State::Actived);
  EXPECT_EQ(PlayerPrefs::GetString("weekDateTimeActive"), "03/08/2027 00:00:00");
}

TEST_F(QuestTest, MilestoneTextsRoundTripAndRefuseWhatTheyCannotHold) {
  EXPECT_EQ(MilestoneSerializer::Serialize("id", "win_10_races"), "\"id\":\"win_10_races\"");
  const std::string text = MilestoneSerializer::Serialize("win_10_races", "coin1", "500");
  EXPECT_EQ(text, "\"id\":\"win_10_races\",\"coin1\":\"500\"");

  std::vector<unsigned char> block = MilestoneSerializer::SerializeToByteArray(text);
  ASSERT_EQ(block.size(), MilestoneSerializer::kBlockSize);
  const std::string back = MilestoneSerializer::DeserializeFromByteArray(block);
  EXPECT_EQ(back.size(), MilestoneSerializer::kBlockSize);
  auto values = MilestoneSerializer::DesSerializeFromString(back);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values["id"], "win_10_races");
  EXPECT_EQ(values["coin1"].substr(0, 3), "500");  // the block's zeros stay on the last value

  // A text longer than the block is cut, never written past it.
  std::vector<unsigned char> cut = MilestoneSerializer::SerializeToByteArray(std::string(1500, 'x'));
  ASSERT_EQ(cut.size(), MilestoneSerializer::kBlockSize);
  // A cut text fills the block to its last byte with no closing zero, so a reader has to go by the
  // block size.
  EXPECT_EQ(cut.back(), 'x');

  // A repeated key empties the whole result rather than letting one value win, while a piece with
  // no value, like "junk" below, is skipped and its neighbours are kept.
  EXPECT_TRUE(MilestoneSerializer::DesSerializeFromString("\"id\":\"a\",\"id\":\"b\"").empty());
  EXPECT_TRUE(MilestoneSerializer::DesSerializeFromString("").empty());
  EXPECT_EQ(MilestoneSerializer::DesSerializeFromString("\"a\":\"1\",\"junk\",\"b\":\"2\"").size(), 2u);
}

}  // namespace
