// The quest screen and the completion notice: order, page, texts, looks,
// claims and the notices' turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTestDriver.h"
#include "game/quests/QzoQuestManager.h"
#include "game/store/MyStore.h"
#include "game/ui/ButtonQuestObj.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/UiQuest.h"
#include "game/ui/UiQuestComplete.h"
#include "tests/game/quests/QuestFixture.h"

namespace {

using engine::GameObject;
using engine::TimeSpan;
using engine::UiTestDriver;
using State = Quest::QuestState;
using Day = Quest::eDay;

// Opens the quest screen on a hand-made quest list and checks the order, the texts and what a
// claim pays, then follows the completion notices over simulated seconds. Quests get their points
// before Open, and a second Open shows the list rebuilt from the manager's current state. Times
// left come from the fixed clock, while refreshes and the notices' turns go by the frames the
// world runs, so a test of the time left has to move both.
class UiQuestTest : public questtest::QuestFixture {
 protected:
  UiQuestTest() {
    gui = MakeScreens();
    At("03/01/2027 10:00:00");
    quests = GameObject::Create("Quests")->AddComponent<QzoQuestManager>();
  }

  UiQuest* Open() {
    GameObject* screen = gui->ChangeGui("UiQuest");
    // After two frames the list is built and the waiting overlay is gone.
    world().RunFrames(2);
    return screen ? screen->GetComponent<UiQuest>() : nullptr;
  }
  static engine::Text* TextAt(const std::string& path) {
    GameObject* go = UiTestDriver::Find("Canvas/UiQuest/**/" + path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
  }
  static std::string Shown(const std::string& path) {
    engine::Text* text = TextAt(path);
    // "(hidden)" means no such label was found; a label that is there but blank gives an empty
    // text, as the time left of an All quest does.
    return text ? text->text() : "(hidden)";
  }

  GuiManager* gui = nullptr;
  QzoQuestManager* quests = nullptr;
};

TEST_F(UiQuestTest, FailedAndWaitingQuestsComeFirstAndOpenOnesLast) {
  std::vector<std::shared_ptr<Quest>> list;
  for (State s : {State::Actived, State::Failed, State::Completed, State::Upcoming}) {
    list.push_back(std::make_shared<Quest>());
    // Setting the state directly skips Init, so neither the clock nor stored values affect the
    // order.
    list.back()->_state = s;
  }
  std::vector<State> order;
  for (const auto& q : UiQuest::DisplayOrder(list)) order.push_back(q->State());
  EXPECT_EQ(order, (std::vector<State>{State::Failed, State::Upcoming, State::Completed, State::Actived}));

  struct Case {
    int items;
    int page;
  };
  // Pages count from 0 and the screen starts on the last but one, never below 0: 5 items give 3,
  // and 1 or 0 items give 0.
  for (Case c : {Case{5, 3}, Case{10, 8}, Case{2, 0}, Case{1, 0}, Case{0, 0}})
    EXPECT_EQ(UiQuest::StartPage(c.items), c.page);
}

TEST_F(UiQuestTest, FiveQuestsOpenOnTheFourthWithTheirTextsAndLooks) {
  quests->_quests = {MakeQuest("drive_100_km", Day::Monday, 168, "drive", 100, true, "coin1:5000"),
                     MakeQuest("make_30_reverse_overtakes", Day::Thursday, 72, "overtakewrongway", 30),
                     MakeQuest("checkpoint_5", Day::Wednesday, 24, "checkpointn5", 1, false),
                     MakeQuest("win_10_races", Day::All, 0, "versus", 10),
                     MakeQuest("custom", Day::Monday, 72, "drive", 1, true, "coin1")};
  // One point meets this goal, so the quest is ready to claim before the screen opens and its item
  // gets a button.
  quests->_quests[4]->addPoints("drive", 1);  // completed
  UiQuest* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->Vsp(), nullptr);
  EXPECT_EQ(screen->Vsp()->pageCount(), 5);
  EXPECT_EQ(screen->Vsp()->CurrentPage(), 3);
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiQuest/itemPrefab"), nullptr) << "the template stays hidden";
  EXPECT_EQ(gui->getIsFrontGui(screen->gameObject()), true) << "the waiting overlay has gone";

  // Upcoming first: nothing but its texts and reward.
  EXPECT_EQ(Shown("make_30_reverse_overtakes/title"), "30 risky overtakes");
  EXPECT_EQ(Shown("make_30_reverse_overtakes/description"),
            "Overtake 30 cars in the opposite lane at more than 150 km/h.");
  EXPECT_EQ(Shown("make_30_reverse_overtakes/state"), "(hidden)");
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiQuest/**/make_30_reverse_overtakes/button"), nullptr);
  // A reward without a count reads as 0 and the list still builds.
  EXPECT_EQ(Shown("custom/**/prizeValue"), "0");
  EXPECT_NE(UiTestDriver::Find("Canvas/UiQuest/**/custom/button"), nullptr);
  EXPECT_EQ(Shown("custom/button/accept"), "Claim");

  engine::Text* accepted = TextAt("drive_100_km/state");
  ASSERT_NE(accepted, nullptr);
  EXPECT_EQ(accepted->text(), "Accepted");
  EXPECT_EQ(accepted->color().g, 1.0f);
  EXPECT_EQ(accepted->color().r, 0.0f);
  EXPECT_EQ(Shown("drive_100_km/**/prizeValue"), "5,000");
  // The 168 h end on 03/08 at midnight, 158 hours after 03/01 10:00, which is 6 days and 14 hours.
  EXPECT_EQ(Shown("drive_100_km/**/remainingTime"), "6d 14hs");
  EXPECT_EQ(Shown("win_10_races/title"), "Win 10 races");
  EXPECT_EQ(Shown("win_10_races/**/remainingTime"), "");
}

TEST_F(UiQuestTest, TimeLeftShowsDaysAndHoursElseCountsDown) {
  EXPECT_EQ(ButtonQuestObj::DaysHoursText(TimeSpan::FromHours(26)), "1d 2hs");
  // The days text is empty for 45 minutes, which leaves the short time to the countdown.
  EXPECT_EQ(ButtonQuestObj::DaysHoursText(TimeSpan::FromMinutes(45)), "");
  EXPECT_EQ(ButtonQuestObj::CountdownText(TimeSpan::FromMinutes(45)), "0:45:00");
  // Unlike the race HUD's notice, the countdown stops at zero.
  EXPECT_EQ(ButtonQuestObj::CountdownText(TimeSpan::FromSeconds(-3)), "0:00:00");

  At("03/01/2027 23:15:00");  // 45 minutes before a one-day quest ends
  quests->_quests = {MakeQuest("checkpoint_5", Day::Monday, 24, "checkpointn5", 1, false)};
  Open();
  EXPECT_EQ(Shown("checkpoint_5/**/remainingTime"), "0:45:00");
  At("03/01/2027 23:15:01");
  // The clock moved one second, and so does the label, although 61 frames ran: the frames only
  // bring on the refresh.
  world().RunFrames(61);
  EXPECT_EQ(Shown("checkpoint_5/**/remainingTime"), "0:44:59");
  At("03/02/2027 00:00:00");
  world().RunFrames(61);
  EXPECT_EQ(Shown("checkpoint_5/**/remainingTime"), "0:00:00");
}

TEST_F(UiQuestTest, AClaimPaysItsRewardOnce) {
  auto* store = GameObject::Create("Store")->AddComponent<MyStore>();
  world().RunFrames(1);
  Currency* coins = store->FindCurrency(eCurrency::coin1);
  ASSERT_NE(coins, nullptr);
  // The store's starting stock is taken as the base, so the checks hold for whatever amount it
  // begins with.
  const double before = coins->stock();

  quests->_quests = {MakeQuest("make_50_overtakes", Day::Monday, 72, "overtake", 50, true, "coin1:2500"),
                     MakeQuest("win_10_races", Day::All, 0, "versus", 10, true, "coin1:10000")};
  quests->_quests[0]->addPoints("overtake", 50);
  quests->_quests[1]->addPoints("versus", 10);
  Open();
  EXPECT_EQ(Shown("make_50_overtakes/**/prizeValue"), "2,500");
  UiTestDriver ui(world());
  ASSERT_TRUE(ui.Press("Canvas/UiQuest/**/make_50_overtakes/button"));
  world().RunFrames(1);
  EXPECT_DOUBLE_EQ(coins->stock(), before + 2500);
  // The open screen keeps the item as Claimed although the weekly quest is already back to
  // waiting; the list built again further down hides its state label.
  EXPECT_EQ(Shown("make_50_overtakes/state"), "Claimed");
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiQuest/**/make_50_overtakes/button"), nullptr);
  GameObject* popup = UiTestDriver::Find("Canvas/UiGenericPopUp");
  ASSERT_NE(popup, nullptr);
  bool said = false;
  // The message gives the plain number, without the separator the list uses for 2,500.
  for (engine::Text* text : popup->GetComponentsInChildren<engine::Text>())
    said = said || text->text() == "You have earned 2500 Coins";
  EXPECT_TRUE(said);
  popup->GetComponent<UIGenericPopUp>()->goBack();
  world().RunFrames(1);

  // The All quest pays once; built again, the list shows it claimed.
  ASSERT_TRUE(ui.Press("Canvas/UiQuest/**/win_10_races/button"));
  world().RunFrames(1);
  EXPECT_DOUBLE_EQ(coins->stock(), before + 12500);
  Open();
  EXPECT_EQ(Shown("win_10_races/state"), "Claimed");
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiQuest/**/win_10_races/button"), nullptr);
  EXPECT_EQ(Shown("make_50_overtakes/state"), "(hidden)") << "waiting for its next week";
  EXPECT_DOUBLE_EQ(coins->stock(), before + 12500);
}

TEST_F(UiQuestTest, ThreeCompletionsShowThreeNoticesInTurn) {
  quests->_quests = {MakeQuest("a", Day::All, 0, "versus", 1), MakeQuest("b", Day::All, 0, "overtake", 1),
                     MakeQuest("c", Day::All, 0, "drive", 1)};
  world().RunFrames(1);
  // All three quests complete before another frame runs, so the second and third notices have to
  // wait their turn.
  EXPECT_TRUE(quests->IncrementEvent("versus", 1));
  EXPECT_TRUE(quests->IncrementEvent("overtake", 1));
  EXPECT_TRUE(quests->IncrementEvent("drive", 1));
  // A report to a quest already completed answers false here, unlike a single goal, which keeps
  // answering true once met.
  EXPECT_FALSE(quests->IncrementEvent("drive", 1)) << "already completed";

  auto noticeOf = [&]() -> std::string {
    std::vector<GameObject*> open;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Gui"))
      if (go->name() == "UiQuestComplete") open.push_back(go);
    // Any count other than one is written into the sequence, so a gap or two overlapping notices
    // would show up in the comparison.
    if (open.size() != 1) return std::to_string(open.size()) + " notices";
    return open.front()->GetComponent<UiQuestComplete>()->quest()->Id();
  };
  std::vector<std::string> seen;
  // The samples fall at 0.5 s, 1.5 s and so on, clear of the changes at 5, 10 and 15 s.
  world().RunFrames(30);  // look in the middle of each second
  // Three notices of 5 s fill 15 samples, and the sixteenth shows that nothing follows.
  for (int second = 0; second < 16; ++second) {
    seen.push_back(noticeOf());
    world().RunFrames(60);
  }
  const std::vector<std::string> expected = {"a", "a", "a", "a", "a", "b", "b", "b", "b", "b",
                                             "c", "c", "c", "c", "c", "0 notices"};
  EXPECT_EQ(seen, expected);
}

}  // namespace
