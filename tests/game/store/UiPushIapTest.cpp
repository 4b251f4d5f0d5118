// The offer popup on its authored template: what it records, what it shows
// for each pack, and taking a pack by grant, subscription or video.
#include "game/store/UiPushIap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/format/TimeSpan.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/TimeConfiguration.h"
#include "game/store/StoreUi.h"
#include "game/store/UiPlay_StarterPacksButtons.h"
#include "tests/game/store/OfferFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::TimeSpan;
using enum eStoreId;

// The trailing slash lets a part's name be appended directly. Being a plain character pointer, it
// has to be wrapped in std::string before it can be joined to a literal.
constexpr const char* kWindow = "Canvas/UiPushIap/Window/";

// The fixture turns the popup's callback into a list. Tests compare the whole list, so one check
// catches a missing answer, a wrong one and a repeated one.
class UiPushIapTest : public storetest::OfferFixture {
 protected:
  // The popup given `pack`, its content built; its answers land in `answers`.
  UiPushIap* Open(eStoreId pack, bool fromBtn = true) {
    // The lambda writes to the fixture, so popups opened one after another in a test share one
    // list. A test that reuses it clears it first if an earlier answer would get in the way.
    UiPushIap* popup = UiPushIap::Show(pack, [this](bool bought) { answers.push_back(bought); }, fromBtn);
    Frames();
    return popup;
  }
  static bool ShownIn(const std::string& part) { return Shown(kWindow + part); }
  static void BackKey() { engine::InputInjector::KeyPress(engine::KeyCode::Escape); }
  static PushIapConfiguration& timing() { return Configuration::Instance().Pushiap(); }
  static engine::DateTime Now() { return TimeConfiguration::Now(); }

  std::vector<bool> answers;
};

// Show does the recording, so opening the popup is enough and nothing is taken. A pushed coin pack
// moves the general offer time. A pushed starter pack moves that time as well as its own 72-hour
// time and its counter, and a pushed subscription moves none of them.
TEST_F(UiPushIapTest, OnlyAPushedOfferIsRecorded) {
  struct Case {
    eStoreId pack;
    bool fromBtn;
    bool offerRecorded;    // next offer in 12 h
    bool starterRecorded;  // a starter-pack push
  };
  const Case cases[] = {
      {PackCoins3, false, true, false},  {PackCoins3, true, false, false}, {StarterPack2, false, false, true},
      {StarterPack2, true, false, false}, {Subscription, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.pack)) + (c.fromBtn ? " from a button" : " pushed"));
    // The recorded times and the counter live in the prefs, so they are wiped before each popup
    // opens. Without this the starter push of the third case would leave the counter at 1, and the
    // fourth case, which expects 0, would fail.
    PlayerPrefs::DeleteAll();
    Open(c.pack, c.fromBtn);
    // The comparison is exact, so Now() has to give the same instant here as when the offer was
    // recorded. Either flag is enough, because a starter push also delays the next general offer
    // by 12 hours.
    EXPECT_EQ(timing().getNextTimePushIap() == Now().AddHours(12), c.offerRecorded || c.starterRecorded);
    EXPECT_EQ(PlayerPrefs::GetInt("StarterPushedTimes", 0), c.starterRecorded ? 1 : 0);
    EXPECT_EQ(timing().GetNextTimeStarterPack() == Now().AddHours(72), c.starterRecorded);
    gui->DestroyGui(UiPushIap::kScreenName);
    Frames();
  }
}

// The asked and the shown pack differ in two rows. RemoveAds with ads already off and PackRewarded
// without a video both fall back to PackCoins1, so the title, the 15000 coins, the icon and the
// button must all be those of the coin pack.
TEST_F(UiPushIapTest, EachPackHasItsBodyTitleAndIcon) {
  struct Case {
    eStoreId asked;
    bool adsOn;
    bool videoReady;
    eStoreId shown;
    const char* body;
    const char* title;
    const char* coins;
    const char* button;  // the one action button shown
  };
  const Case cases[] = {
      {PackCoins2, true, true, PackCoins2, "bodyPushiap", "Bag of coins", "66000", "buttonBuy"},
      {RemoveAds, true, true, RemoveAds, "bodyRemoveAds", "", "0", "buttonBuy"},
      {RemoveAds, false, true, PackCoins1, "bodyPushiap", "Handful of coins", "15000", "buttonBuy"},
      {MultiplicadorCoins, true, true, MultiplicadorCoins, "bodyX2Coins", "", "0", "buttonBuy"},
      {Revives, true, true, Revives, "bodyPushiap", "", "0", "buttonBuy"},
      {PackRewarded, true, true, PackRewarded, "bodyPushiap", "Free coins", "150", "buttonWatch"},
      {PackRewarded, true, false, PackCoins1, "bodyPushiap", "Handful of coins", "15000", "buttonBuy"},
  };
  const char* bodies[] = {"bodyPushiap", "bodyStarterpack", "bodySuscription", "bodyRemoveAds", "bodyX2Coins"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.asked)) + (c.adsOn ? "" : " ads off") + (c.videoReady ? "" : " no video"));
    // Both switches are set before the popup opens, because they decide which pack it shows.
    PlayerPrefs::SetInt("AdsEnabled", c.adsOn ? 1 : 0);
    plugin().script().rewardedFill = c.videoReady;
    // The event log keeps growing from case to case, so the counts before opening are kept and
    // later checks look at the increase alone.
    const size_t available = Events("backend", "Reward_Available").size();
    const size_t missing = Events("backend", "Reward_Not_Available").size();
    UiPushIap* popup = Open(c.asked);
    EXPECT_EQ(popup->packType(), c.shown);
    // Each body is checked, not just the expected one, so a body left visible beside the right one
    // also fails.
    for (const char* body : bodies) EXPECT_EQ(ShownIn(body), std::string(body) == c.body) << body;
    EXPECT_EQ(Text(std::string(kWindow) + "title"), c.title);
    EXPECT_EQ(std::to_string(popup->coins()), c.coins);
    // Of the bodies used in this table, the amount label is read in bodyPushiap alone. Revives
    // uses that body too and brings no coins, so its label has to read "0".
    if (std::string(c.body) == "bodyPushiap") EXPECT_EQ(Text(std::string(kWindow) + "bodyPushiap/textCoins"), c.coins);
    for (const char* button : {"buttonBuy", "buttonWatch", "buttonsPremiumPack"})
      EXPECT_EQ(ShownIn(button), std::string(button) == c.button) << button;
    // The loop casts 0 to kStoreIdCount - 1 to the enum, so a pack added within that range is
    // covered without touching the test. After a fallback, the icon of the pack asked for must be
    // hidden as well.
    for (int i = 0; i < kStoreIdCount; ++i) {
      const std::string icon(ToString(static_cast<eStoreId>(i)));
      EXPECT_EQ(ShownIn("PackIcons/" + icon), static_cast<eStoreId>(i) == c.shown) << icon;
    }
    // This tests the pack asked for, not the one shown: the last row ends up as PackCoins1 and
    // still has to report the missing video once.
    if (c.asked == PackRewarded) {
      EXPECT_EQ(Events("backend", "Reward_Available").size(), available + (c.videoReady ? 1 : 0));
      EXPECT_EQ(Events("backend", "Reward_Not_Available").size(), missing + (c.videoReady ? 0 : 1));
    }
    if (c.asked == RemoveAds && c.adsOn) EXPECT_EQ(Text(std::string(kWindow) + "bodyRemoveAds/title"), "Remove ads!");
    gui->DestroyGui(UiPushIap::kScreenName);
    Frames();
  }
}

// The second case asks for RemoveAds with ads off, so the substitute pack is what must be granted.
// Coins carry over between the cases, hence the comparison with the balance taken just before:
// 66000 from the first case, then 15000 more.
TEST_F(UiPushIapTest, TakingACoinPackGrantsItsCoinsAndClosesWithTrueOnce) {
  struct Case {
    eStoreId asked;
    bool adsOn;
    eStoreId granted;
    double coins;
  };
  for (const Case& c : {Case{PackCoins2, true, PackCoins2, 66000}, Case{RemoveAds, false, PackCoins1, 15000}}) {
    SCOPED_TRACE(ToString(c.asked));
    PlayerPrefs::SetInt("AdsEnabled", c.adsOn ? 1 : 0);
    answers.clear();
    const double before = Coins();
    Open(c.asked);
    ASSERT_TRUE(ui.Press(std::string(kWindow) + "buttonBuy"));
    EXPECT_TRUE(Owned(c.granted));
    EXPECT_EQ(Coins(), before + c.coins);
    // No frame has run since the press, so the answer has to come within the press itself. The
    // popup's removal is checked after a frame.
    EXPECT_EQ(answers, std::vector<bool>{true});
    Frames();
    EXPECT_TRUE(Screens().empty()) << "no result popup";
  }
  // The pack that was asked for but replaced must not end up owned.
  EXPECT_FALSE(Owned(RemoveAds));
}

TEST_F(UiPushIapTest, TakingAStarterPackShowsItsContentsAndAnswersAtOnce) {
  BikeConfiguration& garage = Configuration::Instance().Bike();
  UiPushIap* popup = Open(StarterPack1);
  EXPECT_TRUE(ShownIn("bodyStarterpack/image1"));
  EXPECT_FALSE(ShownIn("bodyStarterpack/image2"));
  EXPECT_EQ(Text(std::string(kWindow) + "bodyStarterpack/title"), "Starter pack");
  EXPECT_EQ(Text(std::string(kWindow) + "bodyStarterpack/item1"), "1 x Bike");
  EXPECT_EQ(Text(std::string(kWindow) + "bodyStarterpack/item2"), "1 x Rider");
  EXPECT_EQ(Text(std::string(kWindow) + "bodyStarterpack/item3"), "25,000 Coins");

  // Buy is called directly here because a starter pack's answer does not depend on which control
  // was pressed.
  popup->Buy();
  EXPECT_EQ(PopupText(), "Purchase complete! / Bikes unlocked: 1. Riders unlocked: 1. Your coins have been added too!");
  EXPECT_EQ(answers, std::vector<bool>{true}) << "while the success popup is up";
  EXPECT_EQ(garage.GetFreeBikes(), 1);
  EXPECT_EQ(garage.GetFreeDrivers(), 1);
  EXPECT_EQ(Coins(), 25000);
  Frames();
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
  Frames();
  // The list still holds one entry, so dismissing the success popup does not answer a second time.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(Screens().empty());
}

// Unlike a starter pack, a subscription holds its answer back until the result popup is dismissed:
// the list is empty after the purchase and gets its true after ButtonOk.
TEST_F(UiPushIapTest, ASubscriptionClosesWhenItsResultIsAnswered) {
  Open(Subscription);
  EXPECT_TRUE(ShownIn("bodySuscription/notbuyed"));
  EXPECT_FALSE(ShownIn("bodySuscription/buyed"));
  ASSERT_TRUE(ui.Press(std::string(kWindow) + "buttonsPremiumPack/BuySubscriptionMonthly"));
  EXPECT_TRUE(store->IsMemberOfSubscription());
  EXPECT_EQ(PopupText(), "Premium pack / You are a premium rider! Enjoy your benefits.");
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
  Frames();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(Screens().empty());

  // A member sees the member's body and no duration buttons.
  Open(Subscription);
  // This half relies on the membership bought above; the same pack now opens with the other part
  // of the body showing.
  EXPECT_TRUE(ShownIn("bodySuscription/buyed"));
  EXPECT_FALSE(ShownIn("buttonsPremiumPack"));
  EXPECT_FALSE(ShownIn("buttonBuy"));
}

TEST_F(UiPushIapTest, AFailedGrantWarnsAndItsAnswerClosesWithFalse) {
  // The popup still opens and offers buttonBuy for this id, so the failure comes from the grant
  // and not from opening.
  Open(NoStoreId);  // no product of that name
  ASSERT_TRUE(ui.Press(std::string(kWindow) + "buttonBuy"));
  EXPECT_EQ(PopupText(), "Error / " + LanguageSettings::GetString("txtErrorDescription"));
  EXPECT_TRUE(answers.empty());
  // A failure uses the Warning part of the generic popup, whereas successful results use
  // Notification, so the button's path differs.
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Warning/ButtonOk"));
  Frames();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(Screens().empty());
}

TEST_F(UiPushIapTest, AFailedVideoLeavesTheOfferForAnotherTry) {
  Open(PackRewarded);
  // The video is made to fail after the popup has opened. The offer therefore remains PackRewarded
  // with its watch button, instead of falling back to a coin pack.
  plugin().script().rewarded = false;
  ASSERT_TRUE(ui.Press(std::string(kWindow) + "buttonWatch"));
  // The button has to vanish within the press, before any frame runs, so the same video cannot be
  // asked for twice.
  EXPECT_FALSE(ShownIn("buttonWatch"));
  Frames(3);
  EXPECT_EQ(PopupText(), "Free coins / No video is available right now. Please try again later.");
  EXPECT_EQ(Coins(), 0);

  // Backing out: the offer stays, its watch button comes back.
  const size_t available = Events("backend", "Reward_Available").size();
  BackKey();
  Frames(2);
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiPushIap"}) << "the back key closed only the result popup";
  EXPECT_TRUE(ShownIn("buttonWatch"));
  EXPECT_EQ(Events("backend", "Reward_Available").size(), available + 1);

  plugin().script().rewarded = true;
  ASSERT_TRUE(ui.Press(std::string(kWindow) + "buttonWatch"));
  Frames(3);
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(PopupText(), "Free coins / Here are your free coins!");
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
  Frames();
  EXPECT_TRUE(Screens().empty()) << "an accepted result closes the offer";
  // The single false also shows that the failed first try gave no answer of its own.
  EXPECT_EQ(answers, std::vector<bool>{false}) << "a video is not a purchase";
}

TEST_F(UiPushIapTest, AVideoThatEndsAfterThePopupIsGoneOnlyPaysItsCoins) {
  plugin().script().closeDelaySeconds = 0.5f;
  Open(PackRewarded);
  ASSERT_TRUE(ui.Press(std::string(kWindow) + "buttonWatch"));
  gui->DestroyGui(UiPushIap::kScreenName);
  // These frames must outlast the half-second delay set above. With fewer, the video would still
  // be running when the coins are checked.
  Frames(60);
  EXPECT_EQ(Coins(), 150);
  EXPECT_TRUE(Screens().empty()) << "no result popup over nothing";
  EXPECT_TRUE(answers.empty());
}

TEST_F(UiPushIapTest, CloseAndTheBackKeyReportOnceAndOnlyFromTheFront) {
  Open(PackCoins1);
  BackKey();
  Frames();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(Screens().empty());

  answers.clear();
  UiPushIap* popup = Open(PackCoins1);
  // A second popup is placed over the offer so that the back key has something else to close; the
  // offer must neither close nor answer.
  storeui::ShowPopup(ePopUpType::Notification, "txtError", "txtError");
  Frames();
  BackKey();
  Frames(2);
  EXPECT_TRUE(answers.empty()) << "the popup in front took the back key";
  popup->Close();
  // The repeated call must change nothing, so the list below holds one false rather than two.
  popup->Close();
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(UiPushIapTest, TheStarterCountdownShowsDaysHoursAndMinutesLeft) {
  struct Case {
    TimeSpan left;
    const char* expected;
  };
  // The first case is 1440 + 120 + 3 = 1563 minutes, which splits into 1 day, 2 hours and 3
  // minutes. The day part is left out when it is zero, hours and minutes stay even at zero, a time
  // already past reads as zero, and the trailing space belongs to the text.
  const Case cases[] = {
      {TimeSpan::FromMinutes(24 * 60 + 2 * 60 + 3), "1d 2h 3m "},
      {TimeSpan::FromHours(5), "5h 0m "},
      {TimeSpan::FromHours(-1), "0h 0m "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The limit is stored before opening and measured from Now(). If the clock moved on before the
    // text was built, "3m" would already read as "2m".
    PlayerPrefs::SetString("StoreStarterPackLimitTime", TimeConfiguration::Serialize(Now() + c.left));
    Open(StarterPack2);
    EXPECT_EQ(Text(std::string(kWindow) + "bodyStarterpack/textTime"), c.expected);
    EXPECT_EQ(Text(std::string(kWindow) + "bodyStarterpack/item1"), "2 x Bike");
    gui->DestroyGui(UiPushIap::kScreenName);
    Frames();
  }
}

// ---- the main menu's buttons ----

TEST_F(UiPushIapTest, TheMenuButtonsAskForTheirPacks) {
  gui->ChangeGui("UiPlay");
  Frames();
  const std::string menu = "Canvas/UiPlay/StarterPacksButtons/";
  EXPECT_FALSE(Shown(menu + "buttonSuscription")) << "the menu tutorial is not finished";
  Configuration::Instance().SetTutorialState(UiPlay_StarterPacksButtons::kTutorialFinished);
  // The screen is entered again because the first one was built before the tutorial state changed.
  gui->ChangeGui("UiPlay");
  Frames();
  EXPECT_TRUE(Shown(menu + "buttonSuscription"));

  ASSERT_TRUE(ui.Press(menu + "goStarterPack2"));
  UiPushIap* popup = engine::FindObjectOfType<UiPushIap>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->packType(), StarterPack2);
  EXPECT_EQ(PlayerPrefs::GetInt("StarterPushedTimes", 0), 0) << "asked for, not pushed";
  popup->Buy();
  Frames();
  // Screens are listed from the front backwards, so the last entry is the base screen, whatever
  // popup still lies over it.
  EXPECT_EQ(Screens().back(), "UiMotoSelection") << "a taken starter pack is tried out on the bikes";

  gui->ChangeGui("UiPlay");
  Frames();
  ASSERT_TRUE(ui.Press(menu + "buttonSuscription"));
  ASSERT_TRUE(ui.Press(std::string(kWindow) + "buttonsPremiumPack/BuySubscriptionWeekly"));
  ASSERT_TRUE(ui.Press("Canvas/UiGenericPopUp/Window/Notification/ButtonOk"));
  Frames();
  // With the result dismissed, the whole list is compared: both the offer and its result popup
  // must be gone.
  EXPECT_EQ(Screens(), std::vector<std::string>{"UiMotoSelection"});
  EXPECT_EQ(Configuration::Instance().Bike().LastViewedBike(), eBike::HusqvarnaVitpilen);

  gui->ChangeGui("UiPlay");
  Frames();
  EXPECT_FALSE(Shown(menu + "buttonSuscription")) << "a member is not offered it again";
}

}  // namespace
