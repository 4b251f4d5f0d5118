// The developers' menus: the debug menu over the main menu, its seed and
// spender-category steps, the race's debug panel, and the "DEBUG" strip that
// stays above every screen; none of them without the debug tools.
#include "game/ui/UiTest.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiTestDriver.h"
#include "game/core/Main.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/ui/UiTestIngame.h"
#include "tests/game/race/RaceFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::UiTestDriver;

// Press and SeedText append a name to this path, so the slash at the end is needed.
constexpr const char* kMenu = "Canvas/UiTest/Panel/";

class DebugMenusTest : public racetest::RaceFixture {
 protected:
  // The menu scene, with the debug tools as asked, at its main menu.
  bool OpenMenu(bool debugTools) {
    // The order matters: Main must exist before the flag can be set on it, and the flag must be
    // set before the scene loads, because the main menu that looks for it opens during the load.
    content::BuildPersistentRoot();
    Main::Instance()->setDebugTools(debugTools);
    world().loadSceneNow("SceneMenu", engine::LoadSceneMode::Single);
    return RunUntil([] { return GameObject::Find("Canvas/UiPlay") != nullptr; }, 120);
  }
  bool Press(const std::string& button) {
    UiTestDriver driver(world());
    return driver.Press(kMenu + button);
  }
  static std::string SeedText() {
    GameObject* go = GameObject::Find(std::string(kMenu) + UiTest::kSeedText);
    // The placeholder makes a missing menu fail the text comparison with a readable value instead
    // of dereferencing null.
    return go ? go->GetComponent<engine::Text>()->text() : "(none)";
  }
};

TEST_F(DebugMenusTest, TheMenuStandsInFrontOfTheMainMenuOnlyWithTheDebugTools) {
  ASSERT_TRUE(OpenMenu(false));
  world().RunFrames(2);
  EXPECT_EQ(GameObject::Find("Canvas/UiTest"), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/UiTestBanner"), nullptr);

  // The flag changes while the menu scene is already running. The next opening of the main menu
  // must bring the debug menu without a reload of the scene.
  Main::Instance()->setDebugTools(true);
  // At every opening of the main menu, one debug menu in front of it.
  for (int opening = 0; opening < 2; ++opening) {
    GuiManager::Instance()->ChangeGui("UiPlay");
    world().RunFrames(2);
    GameObject* menu = GameObject::Find("Canvas/UiTest");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(GuiManager::Instance()->getIsFrontGui(menu));
    int count = 0;
    // Counting by name among the tagged screens catches a debug menu left over from the first
    // opening, which a plain Find would not show.
    for (GameObject* screen : GameObject::FindGameObjectsWithTag("Gui")) count += screen->name() == "UiTest" ? 1 : 0;
    EXPECT_EQ(count, 1);
  }
}

TEST_F(DebugMenusTest, TheSeedButtonsStepTheNextTrafficSeedAndWrap) {
  struct Case {
    int stored;
    const char* button;
    int next;
  };
  // Seeds run from 0 to 9. The P button steps up, so 9 wraps to 0 and 4 becomes 5; the N button
  // steps down, so 0 wraps to 9.
  const Case cases[] = {{9, "SetTrafficSeedP", 0}, {0, "SetTrafficSeedN", 9}, {4, "SetTrafficSeedP", 5}};
  ASSERT_TRUE(OpenMenu(true));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + std::to_string(c.stored));
    // Stored before the main menu reopens, because the label takes its seed when the debug menu
    // opens.
    PlayerPrefs::SetInt("_trafficSeed", c.stored);
    GuiManager::Instance()->ChangeGui("UiPlay");
    world().RunFrames(2);
    EXPECT_EQ(SeedText(), "SEED " + std::to_string(c.stored)) << "shown when it opens";
    engine::LogCapture log;
    ASSERT_TRUE(Press(c.button));
    // The fallback of -1 lies outside the seeds, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("_trafficSeed", -1), c.next);
    EXPECT_EQ(SeedText(), "SEED " + std::to_string(c.next));
    EXPECT_TRUE(log.contains("Next TrafficSeed " + std::to_string(c.next)));
  }
}

TEST_F(DebugMenusTest, TheSpenderCategoryStepsThroughItsCycle) {
  struct Case {
    ePlayerStatType from;
    std::optional<ePlayerStatType> to;
  };
  // Four categories form the cycle. An uncategorized player enters it at noSpender, and a number
  // outside the cycle has no next category, hence the empty optional.
  const Case cases[] = {
      {ePlayerStatType::noSpender, ePlayerStatType::lowNPSpenders},
      {ePlayerStatType::lowNPSpenders, ePlayerStatType::highNPSpenders},
      {ePlayerStatType::highNPSpenders, ePlayerStatType::churner},
      {ePlayerStatType::churner, ePlayerStatType::noSpender},
      {ePlayerStatType::uncategorized, ePlayerStatType::noSpender},
      {static_cast<ePlayerStatType>(7), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(UiTest::NextPlayerStat(c.from), c.to) << static_cast<int>(c.from);

  // The button asks the games service, stores the next and logs it.
  ASSERT_TRUE(OpenMenu(true));
  world().RunFrames(2);
  GooglePlayServicesPlayerStats* stats = GooglePlayServicesHandler::Instance()->PlayerStats.get();
  // Starting from churner, the press must wrap round to noSpender, so one press also tests the end
  // of the cycle.
  stats->setPlayerStatType(ePlayerStatType::churner);
  engine::LogCapture log;
  ASSERT_TRUE(Press("testChangePlayerStat"));
  // The answer of the service may take some frames, so the test waits for the log line before it
  // reads the stored category.
  ASSERT_TRUE(RunUntil([&] { return log.contains("ePlayerStatType."); }, 30));
  EXPECT_EQ(stats->PlayerStatType(), ePlayerStatType::noSpender);
  EXPECT_TRUE(log.contains("ePlayerStatType.noSpender"));
  engine::Text* shown = GameObject::Find("Canvas/UiTest")->GetComponent<UiTest>()->_textDebug.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->text().find("\n ePlayerStatType.noSpender"), std::string::npos) << "in the log panel";
}

TEST_F(DebugMenusTest, TheRatingSwitchStoresZeroOrOne) {
  ASSERT_TRUE(OpenMenu(true));
  world().RunFrames(2);
  UiTest* menu = GameObject::Find("Canvas/UiTest")->GetComponent<UiTest>();
  engine::LogCapture log;
  // The 5 shows that a value other than zero is stored as 1 and not as itself. With 1 and 5 both
  // on, the log holds two True lines and one False line.
  for (int value : {1, 0, 5}) {
    menu->setStarsRate(value);
    EXPECT_EQ(PlayerPrefs::GetInt("RateConEstrellas", -1), value != 0 ? 1 : 0) << value;
  }
  EXPECT_EQ(log.count("Rate con estrellas: True"), 2);
  EXPECT_EQ(log.count("Rate con estrellas: False"), 1);
}

// The strip stays the last of the canvas's children, so it is drawn above
// each new screen.
TEST_F(DebugMenusTest, TheBannerStaysAboveScreensAddedLater) {
  ASSERT_TRUE(OpenMenu(true));
  world().RunFrames(2);
  GameObject* banner = GameObject::Find("Canvas/UiTestBanner");
  ASSERT_NE(banner, nullptr);
  engine::Transform* canvas = banner->transform()->parent();
  for (const char* screen : {"UiQuest", "UiGameOptions", "UiWaiting"}) {
    SCOPED_TRACE(screen);
    ASSERT_NE(GuiManager::Instance()->AddGui(screen), nullptr);
    // Checked straight after AddGui with no frame between, so the strip must already be last when
    // the call returns and not be moved there later.
    EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), banner->transform());
  }
}

// The race's panel runs only with the debug tools; with them its arrows
// follow the controls.
TEST_F(DebugMenusTest, TheRacePanelIsHiddenAndOffWithoutTheDebugTools) {
  // The persistent root and the race are set up again for each value, since the panel has to find
  // the flag already set when the race starts.
  for (bool debugTools : {false, true}) {
    SCOPED_TRACE(debugTools);
    content::BuildPersistentRoot();
    Main::Instance()->setDebugTools(debugTools);
    ASSERT_NE(StartAndPlay(racetest::kTraining), nullptr);
    world().RunFrames(2);
    GameObject* controls = GameObject::Find("Canvas/UiJoystick");
    ASSERT_NE(controls, nullptr);
    UiTestIngame* panel = controls->GetComponent<UiTestIngame>();
    ASSERT_NE(panel, nullptr);
    // Without the tools the component is still present on the joystick screen but disabled, so a
    // lookup of the component alone does not tell whether the panel runs.
    EXPECT_EQ(panel->enabled(), debugTools);
    EXPECT_EQ(UiTestDriver::Find("Canvas/UiJoystick/UiTest") != nullptr, debugTools);
    if (debugTools) {
      engine::InputInjector::SetAxis("Horizontal", -1.0f);
      world().RunFrames(3);
      EXPECT_NE(UiTestDriver::Find("Canvas/UiJoystick/UiTest/Arrows/testL"), nullptr);
      EXPECT_EQ(UiTestDriver::Find("Canvas/UiJoystick/UiTest/Arrows/testR"), nullptr);
      // The injected axis is put back to rest so that the steering does not carry over into
      // whatever runs next.
      engine::InputInjector::SetAxis("Horizontal", 0.0f);
    }
  }
}

}  // namespace
