// The daily gift: when it is due, what each day gives, what it stores, and
// how it stands up to a server clock that jumps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/config/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/format/DateTime.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DailyGiftManager.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/online/DateTimeWebServiceClient.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UiScript.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "tests/game/store/StoreFixture.h"

namespace {

using engine::DateTime;
using engine::GameObject;
using engine::PlayerPrefs;

// In milliseconds, the unit Clock::Advance takes. The clock test multiplies it by fractions of a
// day: 1.9 days are 164160000.
constexpr int64_t kDayMs = 24 * storetest::kHourMs;

// The server's answers as a test gives them; with `real` it answers at
// once with the calendar clock's UTC time, to the second, as a service
// whose clock is the calendar clock would.
class FakeServerTime : public DateTimeWebServiceClient {
 public:
  // Has two modes. By default the callback waits in `pending`, so a test can look at the state
  // between request and answer or let requests overlap; with `real` set the callback runs before
  // GetTime returns.
  void GetTime(TimeCallback callback) override {
    if (real) {
      std::optional<DateTime> now = DateTime::FromUnixTimeSeconds(engine::Clock::NowUtcMs() / 1000);
      // Only the ticks are passed on. A time that can't be converted is answered with the minimum
      // date and no error, which the manager has to treat as no answer.
      callback(now ? DateTime(now->Ticks()) : DateTime::MinValue(), std::nullopt);
      return;
    }
    pending.push_back(std::move(callback));
  }
  void Answer(const DateTime& date, std::optional<OrvError> error = std::nullopt) {
    // The list is moved out before any callback runs. A callback that asks for the time again then
    // adds to the emptied `pending` and not to the vector being walked. Callbacks waiting together
    // all get the same date and error, in the order they were asked.
    std::vector<TimeCallback> answering = std::move(pending);
    pending.clear();
    for (auto& callback : answering) callback(date, error);
  }

  bool real = false;
  std::vector<TimeCallback> pending;
};

// Dereferences the result without a check, so pass only dates that exist.
DateTime At(int year, int month, int day, int hour, int minute) {
  return *DateTime::Make(year, month, day, hour, minute);
}

// Builds the scene the gift needs: language, Main, the prefab registry, a canvas with the GUI, the
// store, and the manager beside its time service. The table tests run many cases in one such world
// and call Forget between them.
class DailyGiftTest : public storetest::StoreFixture {
 protected:
  DailyGiftTest() {
    LanguageSettings::ResetForTests();
    LanguageSettings::InitLanguage();
    GameObject::Create("Main")->AddComponent<Main>();
    // The rider that a tie of the fifth day must not pick is loaded first,
    // so the registry's list order would pick it.
    GameObject::Create("PrefabsList")->AddComponent<PrefabsList>()->getDriver(eDriver::DriverFemale1);
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    gui = GameObject::Create("GuiManager")->AddComponent<GuiManager>();
    store = MakeStore();
    GameObject* go = GameObject::Create("DailyGiftManager");
    // The fake is on the object before the manager is added, and the manager's requests land in
    // its `pending` list.
    server = go->AddComponent<FakeServerTime>();
    gift = go->AddComponent<DailyGiftManager>();
    Frame();
    server->pending.clear();  // the early request of its start
    // Counts the announcements. The subscription is kept in a member, so the listener stays with
    // the fixture for the whole test.
    given_ = GameMessenger::AddListener(GameMessageType::give_dailygift, [this] { ++announced; });
  }
  ~DailyGiftTest() override { LanguageSettings::ResetForTests(); }

  void Frame() { world().Frame(1.0f / 60.0f); }
  double Coins() const { return store->FindCurrency(eCurrency::coin1)->stock(); }
  bool Owns(eBike bike) const { return store->FindCar(bike)->IsBought(); }
  bool Owns(eDriver driver) const { return store->FindDriver(driver)->IsBought(); }
  bool GiftScreenShown() const {
    std::vector<std::string> screens = UiScriptRunner::OpenScreens();
    // The emptiness check must come first, as front() on an empty vector is undefined.
    return !screens.empty() && screens.front() == "UiDailyGift";
  }
  // A fresh player of the same app run.
  void Forget() {
    // Undoes what a case may have changed: open screens, preferences, store stock, the
    // configuration's memory, the debug switch and the counter. A case that touches anything else
    // has to have it reset here, or the next case inherits it. The time service keeps its `real`
    // setting.
    gui->DestroyAllGui();
    Frame();
    PlayerPrefs::DeleteAll();
    store->Reset();
    Configuration::Instance().ResetForTests();
    Main::Instance()->setDebugTools(false);
    announced = 0;
  }
  void Store(eDailyGift day, std::optional<DateTime> next, bool riderCycle = false) {
    PlayerPrefs::SetInt(DailyGiftManager::kIndexKey, static_cast<int>(day));
    // Without a time the key stays absent, which is how the manager sees a player who never had a
    // gift. A given time goes through the manager, so it is stored in the manager's own format.
    if (next) gift->SetNextTime(*next);
    PlayerPrefs::SetInt(DailyGiftManager::kDriverKey, riderCycle ? 1 : 0);
  }

  GuiManager* gui = nullptr;
  MyStore* store = nullptr;
  FakeServerTime* server = nullptr;
  DailyGiftManager* gift = nullptr;
  int announced = 0;

 private:
  engine::Subscription given_;
};

TEST_F(DailyGiftTest, WhenItIsDueWhatItGivesAndWhatItStores) {
  enum class Answer { Time, Error, MinDate };
  struct Case {
    const char* name;
    eDailyGift day;
    // With the answer at 10:00, -60 means due since 09:00 and 1 means due at 10:01.
    std::optional<int> nextInMinutes;  // stored next time minus the answer; none: no gift was ever given
    // The player's state.
    int tutorialState = 3;
    int racesThisRun = 0;
    bool riderCycle = false;
    bool ownGiftBikes = false;  // every coin bike of 13000 and more
    bool ownFirstRider = false;
    bool debugTools = false;
    Answer answer = Answer::Time;
    // What follows; no gift leaves everything as it was.
    bool gives = true;
    int coins = 0;
    std::optional<eBike> bike{};
    std::optional<eDriver> rider{};
    // The stored index counts from 0 and names the gift to come, so day 3 leaves 3, and day 5
    // wraps round to 0.
    int nextIndex = 0;
    // Counted from the server's answer, not from the time the gift fell due: one due at 09:00 and
    // taken at 10:00 puts the next at 10:00 tomorrow.
    int nextAfterMinutes = 24 * 60;
    bool riderCycleAfter = false;
  };
  const DateTime now = At(2027, 3, 1, 10, 0);
  // Fields a case leaves out keep the defaults above. Designated initializers must follow the
  // order in which the fields are declared, so a new field needs its place in both.
  const std::vector<Case> cases = {
      {.name = "no gift before the tutorial ends", .day = eDailyGift::day3, .nextInMinutes = -60, .tutorialState = 2,
       .gives = false},
      {.name = "the first gift waits for a race of this run", .day = eDailyGift::day1, .nextInMinutes = std::nullopt,
       .gives = false},
      {.name = "the first gift after a race", .day = eDailyGift::day1, .nextInMinutes = std::nullopt,
       .racesThisRun = 1, .coins = 1500, .nextIndex = 1},
      {.name = "not due yet", .day = eDailyGift::day3, .nextInMinutes = 1, .gives = false},
      {.name = "day 3", .day = eDailyGift::day3, .nextInMinutes = -1, .coins = 6000, .nextIndex = 3},
      {.name = "day 5 gives the cheapest gift bike", .day = eDailyGift::day5, .nextInMinutes = -60,
       .bike = eBike::HondaVt750, .nextIndex = 0, .riderCycleAfter = true},
      {.name = "the next cycle's day 5 gives a rider; a tie goes to the lower number", .day = eDailyGift::day5,
       .nextInMinutes = -60, .riderCycle = true, .ownFirstRider = true, .rider = eDriver::DriverMale2,
       .nextIndex = 0, .riderCycleAfter = false},
      {.name = "every gift bike owned: coins, and the cycle still flips", .day = eDailyGift::day5,
       .nextInMinutes = -60, .ownGiftBikes = true, .coins = 60000, .nextIndex = 0, .riderCycleAfter = true},
      {.name = "debug tools: the next gift a minute later", .day = eDailyGift::day2, .nextInMinutes = -60,
       .debugTools = true, .coins = 3000, .nextIndex = 2, .nextAfterMinutes = 1},
      {.name = "an error changes nothing", .day = eDailyGift::day3, .nextInMinutes = -60, .answer = Answer::Error,
       .gives = false},
      {.name = "the minimum date changes nothing", .day = eDailyGift::day1, .nextInMinutes = std::nullopt,
       .racesThisRun = 1, .answer = Answer::MinDate, .gives = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    std::optional<DateTime> next;
    if (c.nextInMinutes) next = now.AddMinutes(*c.nextInMinutes);
    Store(c.day, next, c.riderCycle);
    PlayerPrefs::SetInt("LastTutorialState", c.tutorialState);
    // Only the very first gift depends on this count; the later days in the table are given with
    // no race in this run.
    Configuration::Instance().GameMode().setGamesPlayedInSession(c.racesThisRun);
    Main::Instance()->setDebugTools(c.debugTools);
    if (c.ownGiftBikes)
      for (ProductCar* car : store->cars())
        if (car->Price().Currency() != eCurrency::IapCash && car->Price().Quantity() >= 13000) car->setStock(1);
    // With the first rider owned, the fifth day has to choose among the rest, where DriverMale2
    // and DriverFemale1 tie.
    if (c.ownFirstRider) store->FindDriver(eDriver::DriverMale1)->setStock(1);
    // Taken after the player's state is set up, so the checks below measure the gift alone.
    const double coins = Coins();
    const std::string storedNext = PlayerPrefs::GetString(DailyGiftManager::kNextTimeKey, "");

    gift->ShowDailyGift();
    if (c.tutorialState != 3) {
      EXPECT_TRUE(server->pending.empty()) << "the server is not even asked";
    } else {
      // Fatal: without exactly one waiting request the answers below would reach nobody or more
      // than one.
      ASSERT_EQ(server->pending.size(), 1u);
      if (c.answer == Answer::Time) server->Answer(now);
      if (c.answer == Answer::MinDate) server->Answer(DateTime::MinValue());
      if (c.answer == Answer::Error) server->Answer(DateTime::MinValue(), OrvError{"unreachable", -1});
    }
    Frame();

    // Refusing a gift must leave no trace: coins, announcement, screen, day, next time and the
    // bike or rider turn are all compared with their values before the call.
    if (!c.gives) {
      EXPECT_EQ(Coins(), coins);
      EXPECT_EQ(announced, 0);
      EXPECT_FALSE(GiftScreenShown());
      EXPECT_EQ(PlayerPrefs::GetInt(DailyGiftManager::kIndexKey), static_cast<int>(c.day));
      EXPECT_EQ(PlayerPrefs::GetString(DailyGiftManager::kNextTimeKey, ""), storedNext);
      EXPECT_EQ(gift->GetIsDriverGift(), c.riderCycle);
      continue;
    }
    // Checked for bikes and riders as well, where the expected difference is 0: a fifth day gives
    // either the product or the coins, not both.
    EXPECT_EQ(Coins() - coins, c.coins);
    if (c.bike) {
      EXPECT_TRUE(Owns(*c.bike));
    }
    if (c.rider) {
      EXPECT_TRUE(Owns(*c.rider));
      EXPECT_FALSE(Owns(eDriver::DriverFemale1));
    }
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(GiftScreenShown());
    EXPECT_EQ(PlayerPrefs::GetInt(DailyGiftManager::kIndexKey), c.nextIndex);
    EXPECT_EQ(gift->GetNextTime(), now.AddMinutes(c.nextAfterMinutes));
    // The turn between bike and rider changes only on the fifth day, even when coins replace the
    // bike.
    EXPECT_EQ(gift->GetIsDriverGift(), c.riderCycleAfter);
  }
}

TEST_F(DailyGiftTest, OverlappingRequestsGrantOnce) {
  PlayerPrefs::SetInt("LastTutorialState", 3);
  const DateTime now = At(2027, 3, 1, 10, 0);
  Store(eDailyGift::day2, now.AddHours(-1));
  gift->ShowDailyGift();
  // Both requests leave before either is answered, so both have passed the checks made before
  // asking. The due time must therefore be checked again when the answer arrives.
  gift->ShowDailyGift();
  ASSERT_EQ(server->pending.size(), 2u);
  // Both callbacks run with the same time. The first moves the schedule to 2 March 10:00, and the
  // second must respect that; a second grant would give day 3 as well, 3000 + 6000 = 9000 coins,
  // and leave index 3.
  server->Answer(now);
  EXPECT_EQ(Coins(), 3000);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(DailyGiftManager::kIndexKey), 2);
}

TEST_F(DailyGiftTest, TheScheduleReachesTheDiskWithTheGrant) {
  PlayerPrefs::SetInt("LastTutorialState", 3);
  // Flushes the preferences before the schedule is set, so the new index and next time can reach
  // the file only through a later flush.
  PlayerPrefs::Save();
  const DateTime now = At(2027, 3, 1, 10, 0);
  Store(eDailyGift::day4, now.AddHours(-1));
  gift->ShowDailyGift();
  server->Answer(now);
  ASSERT_EQ(Coins(), 10000);

  // What a stop right after the grant would leave: no flush but the store's.
  engine::PrefsStore disk;
  // A second store reads the file itself, so values still held in the first one's memory don't
  // show up here.
  ASSERT_TRUE(disk.Open(dataDir() / engine::PrefsStore::kFileName));
  EXPECT_EQ(disk.GetInt(DailyGiftManager::kIndexKey), 4);
  // Year, month, day, hour and minute without separators: one day after the answer. Index, time
  // and coins must be on disk together, or a restart could pay the same day twice.
  EXPECT_EQ(disk.GetString(DailyGiftManager::kNextTimeKey), "202703021000");
  EXPECT_EQ(disk.GetString("crrycoin1Stock"), "10000");
}

// The server time of the stand-in follows the calendar clock; the clock is
// moved between menu openings.
TEST_F(DailyGiftTest, AServerClockThatJumpsPaysAtMostOneGiftADay) {
  struct Move {
    // Relative to the previous move, not to the start, and it may be negative or 0; 0 opens the
    // menu again at the same moment.
    double days;
    bool gives;
  };
  struct Case {
    const char* name;
    std::vector<Move> moves;
  };
  // In the first case the clock goes back from 1 March to 30 January 10:00, so the stored 2 March
  // is 31 days off and is pulled in to 1 February 10:00. After 1.9 days it is 07:36 on that day,
  // too early; 0.2 days later it is 12:24 and the gift is due. In the last case the step back
  // leaves the next gift just over two days ahead, so it is pulled in as well.
  const std::vector<Case> cases = {
      {"back 30 days: re-based two days ahead, then due",
       {{0, true}, {-30, false}, {1.9, false}, {0.2, true}, {0, false}}},
      {"forward 10 days: one gift, one step", {{0, true}, {10, true}, {0, false}, {0.5, false}}},
      {"forward, back and forward again", {{0, true}, {1.01, true}, {-1.01, false}, {1.01, false}, {1, true}}},
  };
  server->real = true;
  PlayerPrefs::SetInt("LastTutorialState", 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    // Set again for each case because Forget deletes all preferences; without it the manager
    // wouldn't even ask for the time.
    PlayerPrefs::SetInt("LastTutorialState", 3);
    engine::Clock::SetFixed(1803895200000);  // 2027-03-01 10:00 UTC
    // Due an hour before the clock's start, so the first opening, with a move of 0 days, pays.
    Store(eDailyGift::day1, At(2027, 3, 1, 9, 0));
    int step = 0;
    int gifts = 0;
    for (const Move& move : c.moves) {
      SCOPED_TRACE("move " + std::to_string(step++));
      engine::Clock::Advance(static_cast<int64_t>(move.days * kDayMs));
      // The counter runs on through the whole case, so each opening is judged by its difference.
      const int before = announced;
      gift->ShowDailyGift();
      Frame();
      Frame();
      EXPECT_EQ(announced - before, move.gives ? 1 : 0);
      gifts += announced - before;
      // Holds after each move, paid or not: a clock that was ahead for a while can't lock the
      // player out for longer than this limit.
      EXPECT_LE(gift->GetNextTime(), gift->Now().AddDays(DailyGiftManager::kMaxDaysAhead));
      // Closes the gift screen, so the next opening starts from an empty GUI.
      gui->DestroyAllGui();
    }
    // However far the clock jumps, the day moves on only with a gift. Ten days forward is still
    // one step, so the second case ends at index 2 after two gifts.
    EXPECT_EQ(PlayerPrefs::GetInt(DailyGiftManager::kIndexKey), gifts % kDailyGiftDays) << "one step per gift";
  }
}

}  // namespace
