// The daily gift screen: the large present, the row of days and closing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/core/PrefabsList.h"
#include "game/ui/UiDailyGift.h"
#include "game/ui/UiDailyGift_Item.h"
#include "game/ui/UiScript.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::UiTestDriver;

// Opens the daily gift for a given day, amount and optional bike, then checks the large present,
// the five day slots and the ways to close it. The fixture first builds the canvas, the screen
// manager and the prefab registry, which supplies the bikes and their icons. Each test passes its
// gift through Open and afterwards reads the objects by path or through the slot components.
// Closing is checked on the list of open screens, after enough frames for the input to be handled.
constexpr const char* kScreen = "Canvas/UiDailyGift";

class UiDailyGiftTest : public uitest::UiFixture {
 protected:
  UiDailyGiftTest() {
    gui = MakeScreens();
    registry = GameObject::Create("PrefabsList")->AddComponent<PrefabsList>();
  }

  // The screen as the daily gift opens it, after its first frame and the
  // frame in which its items colour themselves.
  UiDailyGift* Open(eDailyGift day, int coins, GameObject* bike) {
    // Init follows directly, before any frame runs, so the first frame already sees the day, coins
    // and bike. The result is null if the screen or its component is missing.
    GameObject* screen = gui->AddGui("UiDailyGift");
    auto* ui = screen ? screen->GetComponent<UiDailyGift>() : nullptr;
    if (ui) ui->Init(day, coins, bike, nullptr);
    world().RunFrames(2);
    return ui;
  }
  static GameObject* Slot(int day) {
    return UiTestDriver::Find(std::string(kScreen) + "/**/Day" + std::to_string(day) + "/UiDailyGift_Item");
  }
  static UiDailyGift_Item* Item(int day) {
    GameObject* slot = Slot(day);
    return slot ? slot->GetComponent<UiDailyGift_Item>() : nullptr;
  }
  // A missing object or text gives "(none)", which keeps it apart from a text that exists but is
  // empty.
  static std::string TextAt(const std::string& path) {
    GameObject* go = UiTestDriver::Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "(none)";
  }

  GuiManager* gui = nullptr;
  PrefabsList* registry = nullptr;
};

TEST_F(UiDailyGiftTest, DayFiveWithoutAPresentShowsItsCoinsLarge) {
  ASSERT_NE(Open(eDailyGift::day5, 60000, nullptr), nullptr);
  EXPECT_NE(UiTestDriver::Find("Canvas/UiDailyGift/**/GiftCoins/giftImgCoins"), nullptr);
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiDailyGift/**/GiftBike"), nullptr);
  EXPECT_EQ(TextAt("Canvas/UiDailyGift/**/coinsText"), "60,000");
  // The fifth slot is a coin slot, today's.
  UiDailyGift_Item* fifth = Item(5);
  ASSERT_NE(fifth, nullptr);
  EXPECT_TRUE(fifth->_imgCoins->gameObject()->activeInHierarchy());
  EXPECT_FALSE(fifth->_imgBike->gameObject()->activeInHierarchy());
  // The same amount is written in two ways: the slot puts an "x" before it, the large present does
  // not.
  EXPECT_EQ(TextAt("Canvas/UiDailyGift/**/Day5/**/textCoins"), "x60,000");
  EXPECT_EQ(TextAt("Canvas/UiDailyGift/**/Day5/**/textDay"), "Day 5");
}

TEST_F(UiDailyGiftTest, DayThreeShowsGivenTodayAndComingDays) {
  // The bike is handed over on day 3 as well, since the row already announces it in the fifth slot
  // while today's large present is coins.
  GameObject* bike = registry->getBike(eBike::HondaVt750);
  ASSERT_NE(Open(eDailyGift::day3, 6000, bike), nullptr);
  EXPECT_EQ(TextAt("Canvas/UiDailyGift/**/coinsText"), "6,000");
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiDailyGift/**/GiftBike"), nullptr) << "the bike waits for day 5";

  enum class Kind { Given, Today, Coming };
  const std::vector<Kind> kinds = {Kind::Given, Kind::Given, Kind::Today, Kind::Coming, Kind::Coming};
  for (int day = 1; day <= 5; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    UiDailyGift_Item* item = Item(day);
    ASSERT_NE(item, nullptr);
    // Days count from 1 and the list from 0, so day 3 reads entry 2, today.
    const Kind kind = kinds[static_cast<size_t>(day - 1)];
    // Given days and today share the active picture; they differ in fading, caption colour and
    // animation.
    EXPECT_EQ(item->_imgActive->activeInHierarchy(), kind != Kind::Coming);
    EXPECT_EQ(item->_imgInactive->activeInHierarchy(), kind == Kind::Coming);
    auto* caption = item->_textDay->GetComponent<engine::Text>();
    if (kind == Kind::Given) {
      // A gift already given is faded to a quarter, picture and caption alike.
      EXPECT_FLOAT_EQ(item->_imgCoins->color().a, 0.25f);
      EXPECT_FLOAT_EQ(caption->color().a, 0.25f);
    } else {
      EXPECT_FLOAT_EQ(item->_imgCoins->color().a, 1.0f);
    }
    const bool today = kind == Kind::Today;
    const engine::Color c = caption->color();
    // In 255ths the colour is 255, 235, 4. The tolerance covers the rounding of the parts, while
    // alpha must be exactly 1, so a faded caption never counts as yellow.
    const bool yellow = std::abs(c.r - 1.0f) < 1e-6f && std::abs(c.g - 0.9215686f) < 1e-6f &&
                        std::abs(c.b - 0.01568628f) < 1e-6f && c.a == 1.0f;
    // Comparing with today works both ways: today's caption must be yellow and the other four must
    // not be.
    EXPECT_EQ(yellow, today);
    EXPECT_EQ(item->GetComponent<engine::Animator>()->enabled(), today);
  }
  // The coming fifth day shows the bike it will give, without an amount.
  UiDailyGift_Item* fifth = Item(5);
  EXPECT_TRUE(fifth->_imgBike->gameObject()->activeInHierarchy());
  EXPECT_EQ(fifth->_imgBike->sprite(), registry->GetBikeIcon(eBike::HondaVt750));
  EXPECT_FALSE(fifth->_imgCoins->gameObject()->activeInHierarchy());
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiDailyGift/**/Day5/**/textCoins"), nullptr);
}

TEST_F(UiDailyGiftTest, DayFiveWithABikeShowsTheBikeLarge) {
  GameObject* bike = registry->getBike(eBike::HondaVt750);
  ASSERT_NE(Open(eDailyGift::day5, 60000, bike), nullptr);
  GameObject* large = UiTestDriver::Find("Canvas/UiDailyGift/**/GiftBike/giftImgBike");
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(large->GetComponent<engine::Image>()->sprite(), registry->GetBikeIcon(eBike::HondaVt750));
  EXPECT_EQ(UiTestDriver::Find("Canvas/UiDailyGift/**/GiftCoins"), nullptr);
  // An empty string, not "(none)": the amount's text object is still there but says nothing when
  // the present is a bike.
  EXPECT_EQ(TextAt("Canvas/UiDailyGift/**/coinsText"), "");
}

TEST_F(UiDailyGiftTest, TheBackKeyClosesItOnlyInFront) {
  ASSERT_NE(Open(eDailyGift::day1, 1500, nullptr), nullptr);
  // The popup is added after the gift and so lies in front of it, which makes it the one to take
  // the first key press.
  ASSERT_NE(gui->AddGui("UiGenericPopUp"), nullptr);
  world().RunFrames(1);

  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  world().RunFrames(2);
  EXPECT_EQ(UiScriptRunner::OpenScreens(), std::vector<std::string>{"UiDailyGift"}) << "only the popup in front went";

  // Each press closes one screen, so the gift needs a second press of its own.
  engine::InputInjector::KeyPress(engine::KeyCode::Escape);
  world().RunFrames(2);
  EXPECT_TRUE(UiScriptRunner::OpenScreens().empty());

  // The button closes it the same way.
  ASSERT_NE(Open(eDailyGift::day1, 1500, nullptr), nullptr);
  UiTestDriver driver(world());
  ASSERT_TRUE(driver.Press("Canvas/UiDailyGift/**/goBack"));
  world().RunFrames(1);
  EXPECT_TRUE(UiScriptRunner::OpenScreens().empty());
}

}  // namespace
