// The options screen of the menu and the pause screen of a race: which
// buttons each race shows, the switches and what they write, the language
// button, leaving by spender category, and the cloud save's answers.
#include "game/ui/UiGameOptions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/config/Settings.h"
#include "engine/platform/GamesService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/race/SavedGamesManager.h"
#include "game/services/GooglePlayServicesCloud.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/PushiapManager.h"
#include "game/store/UiPushIap.h"
#include "game/ui/UIGenericPopUp.h"
#include "tests/game/race/RaceFixture.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/GameTestAccess.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;
using engine::UiTestDriver;
using racetest::Mode;

// Runs the real options screen in a test world and judges it by what a player could see or what is
// stored: children under the screen's panel, PlayerPrefs keys, the configuration and the state of
// the race. The fixture reaches the screen in two ways, over the main menu or by pausing a running
// race, and the tests then press its controls or call its methods directly. Preferences, the
// advert wrapper and the games service are shared by the whole process, so table rows and cloud
// cases clear them before they start. The cloud tests reuse the same fixture with a parameter for
// each answer.
constexpr const char* kScreen = "Canvas/UiGameOptions";

// A hidden child and a missing one both read as false, so a misspelt name would satisfy an
// EXPECT_FALSE without a word.
bool Shown(const char* child) { return UiTestDriver::Find(std::string(kScreen) + "/Panel/" + child) != nullptr; }

class UiGameOptionsTest : public racetest::RaceFixture {
 protected:
  // The wrapper is a singleton that outlives the fixture, and PauseRace initialises it; the reset
  // keeps one test's advert state out of the next.
  ~UiGameOptionsTest() override { QzoWrapper::Instance().ResetForTests(); }

  // The menu scene with the options screen open over the main menu.
  UiGameOptions* OpenInMenu() {
    // The persistent root comes before the scene, and the main menu must be up before the options
    // open over it. A menu that does not appear in time gives null, which the callers catch with
    // ASSERT_NE.
    content::BuildPersistentRoot();
    world().loadSceneNow("SceneMenu", engine::LoadSceneMode::Single);
    if (!RunUntil([] { return GameObject::Find("Canvas/UiPlay") != nullptr; }, 120)) return nullptr;
    return Open();
  }
  // Returns null when the manager adds no screen. The pause table calls this directly, after
  // building the root and a canvas itself.
  static UiGameOptions* Open() {
    GameObject* screen = GuiManager::Instance()->AddGui("UiGameOptions");
    return screen ? screen->GetComponent<UiGameOptions>() : nullptr;
  }
  // A race in play, paused: the pause screen is open.
  UiGameOptions* PauseRace(const Mode& mode, ePlayerStatType category = ePlayerStatType::churner) {
    // Null means the race did not start or the pause opened no screen. The category is set before
    // the pause, so it is in place by the time a test leaves the screen.
    Game* game = StartAndPlay(mode);
    if (!game) return nullptr;
    SetCategory(category);
    QzoWrapper::Instance().Init();  // as the start-up does: it hears the adverts close
    game->setGameState(eGameState::pause);
    // The state change asks for the screen; it is looked up only after a frame has passed.
    world().RunFrames(1);
    GameObject* screen = GameObject::Find(kScreen);
    return screen ? screen->GetComponent<UiGameOptions>() : nullptr;
  }
  // Returns the driver's answer, and callers assert it so that a test stops at a control that
  // could not be pressed.
  bool Press(const std::string& child) {
    UiTestDriver driver(world());
    return driver.Press(std::string(kScreen) + "/Panel/" + child);
  }
  // The category sits in the handler's statistics, not in the race, so a test can change it
  // halfway through without starting another race.
  static void SetCategory(ePlayerStatType type) {
    GooglePlayServicesHandler::Instance()->PlayerStats->setPlayerStatType(type);
  }
};

// The buttons and title of the pause screen by race, with a screen opened
// over an idle race controller of that mode.
TEST_F(UiGameOptionsTest, ThePauseShowsTheButtonsOfItsRace) {
  struct Case {
    const char* name;
    Mode mode;
    // Training stands in the table twice, and this flag is the only difference: with it set, the
    // restart button goes too, leaving resume and menu.
    bool firstRace;
    bool restart, surrender, pauseTitle;
  };
  const Case cases[] = {
      {"endless run", racetest::kOneWay, false, true, false, true},
      {"two-way run", racetest::kTwoWay, false, true, false, true},
      {"training", racetest::kTraining, false, true, false, true},
      {"quick match", racetest::kQuickmatch, false, false, true, false},
      {"sending a friend challenge", racetest::kChallenge, false, false, false, false},
      {"first race ever", racetest::kTraining, true, false, false, true},
  };
  // Builds the singletons that Open() and the mode choice rely on; no scene is loaded in this
  // test.
  content::BuildPersistentRoot();
  // The screens' canvas alone: the race scene would bring its own race.
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  LanguageSettings::InitLanguage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before ChooseMode, so each row starts without what the row before stored and keeps
    // what its own choice writes.
    PlayerPrefs::DeleteAll();
    ChooseMode(c.mode, c.firstRace);
    // The idle controller runs no race, so its mode is set by hand on the next line to agree with
    // the chosen one.
    Game* game = GameTestAccess::MakeIdle();
    GameTestAccess::SetMode(*game, c.mode.game, c.mode.race);
    UiGameOptions* screen = Open();
    ASSERT_NE(screen, nullptr);
    world().RunFrames(1);
    EXPECT_TRUE(screen->inGame());
    EXPECT_TRUE(Shown("btnResume"));
    EXPECT_TRUE(Shown("goMenu"));
    EXPECT_EQ(Shown("btnRrestart"), c.restart);
    EXPECT_EQ(Shown("btnSurrender"), c.surrender);
    EXPECT_EQ(Shown("TitlePause"), c.pauseTitle);
    // Exactly one of the two titles shows. A quick match, for example, has pauseTitle false, so it
    // carries the options title although it is opened from a race.
    EXPECT_EQ(Shown("TitleOptions"), !c.pauseTitle);
    EXPECT_FALSE(Shown("cloudOptions"));
    EXPECT_FALSE(Shown("consentButton"));
    // Both go at once, not at the end of a frame; otherwise the next row's lookups by path could
    // find this row's screen.
    engine::DestroyImmediate(screen->gameObject());
    engine::DestroyImmediate(game->gameObject());
  }
}

TEST_F(UiGameOptionsTest, TheMenuShowsTheCloudGroupOnceTheTutorialIsDone) {
  // State 0 is a tutorial not yet done and 3 a finished one. The state is set before the screen
  // opens, and the second pass loads the menu scene anew.
  for (int tutorial : {0, 3}) {
    SCOPED_TRACE(tutorial);
    config().SetTutorialState(tutorial);
    UiGameOptions* screen = OpenInMenu();
    ASSERT_NE(screen, nullptr);
    world().RunFrames(1);
    EXPECT_FALSE(screen->inGame());
    EXPECT_TRUE(Shown("TitleOptions"));
    for (const char* raceOnly : {"TitlePause", "btnResume", "btnRrestart", "btnSurrender", "goMenu"})
      EXPECT_FALSE(Shown(raceOnly)) << raceOnly;
    EXPECT_EQ(Shown("cloudOptions"), tutorial == 3);
    EXPECT_FALSE(Shown("consentButton")) << "no consent given";
  }
}

TEST_F(UiGameOptionsTest, TheLanguageButtonCyclesTheSevenLanguages) {
  struct Case {
    SystemLanguage from, to;
  };
  // The first seven rows form a closed ring from English round to German and back. The last two
  // start from languages outside the ring, which both lead to English.
  const Case cases[] = {
      {SystemLanguage::English, SystemLanguage::Spanish},  {SystemLanguage::Spanish, SystemLanguage::Portuguese},
      {SystemLanguage::Portuguese, SystemLanguage::Russian}, {SystemLanguage::Russian, SystemLanguage::Italian},
      {SystemLanguage::Italian, SystemLanguage::French},   {SystemLanguage::French, SystemLanguage::German},
      {SystemLanguage::German, SystemLanguage::English},   {SystemLanguage::Indonesian, SystemLanguage::English},
      {SystemLanguage::Japanese, SystemLanguage::English},
  };
  // The step is a static function, so no scene or screen is needed. The enum's number is printed
  // because a failure would not otherwise tell which row it was.
  for (const Case& c : cases) EXPECT_EQ(UiGameOptions::NextLanguage(c.from), c.to) << static_cast<int>(c.from);
}

// Opening shows the device's language and keeps following it; only the
// button stores a language.
TEST_F(UiGameOptionsTest, OpeningWritesNothingAndTheButtonStoresTheNextLanguage) {
  // Set before the menu opens, because the German button expected below comes from this locale and
  // not from a stored choice.
  uitest::ScopedEnv device("LC_ALL", "de_DE.UTF-8");
  UiGameOptions* screen = OpenInMenu();
  ASSERT_NE(screen, nullptr);
  world().RunFrames(1);
  EXPECT_TRUE(Shown("changeLenguage/btnDe"));
  EXPECT_FALSE(Shown("changeLenguage/btnEn"));
  EXPECT_FALSE(PlayerPrefs::HasKey("currentLanguage"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Controls"));

  ASSERT_TRUE(Press("changeLenguage"));
  EXPECT_EQ(PlayerPrefs::GetString("currentLanguage"), "English") << "German is followed by English";
  EXPECT_TRUE(Shown("changeLenguage/btnEn"));
  ASSERT_TRUE(Press("changeLenguage"));
  EXPECT_EQ(PlayerPrefs::GetString("currentLanguage"), "Spanish");
  EXPECT_TRUE(Shown("changeLenguage/btnEs"));
  EXPECT_FALSE(Shown("changeLenguage/btnEn"));
  // The text table has changed as well as the button: the same key now gives the Spanish word.
  EXPECT_EQ(LanguageSettings::GetString("txtOptions"), "Opciones");
}

TEST_F(UiGameOptionsTest, ControlsAreWrittenOnLeavingOnlyWhenChanged) {
  struct Case {
    const char* name;
    std::vector<const char*> presses;
    bool written;
  };
  // The comparison is between the state on opening and the state on leaving, not a count of
  // presses. Controls 2 then 1 ends where it began and writes nothing; controls 2 alone ends
  // elsewhere, so the key appears and reads back as Buttons.
  const Case cases[] = {
      {"changed and changed back", {"Controls/changeControls2", "Controls/changeControls1"}, false},
      {"changed once", {"Controls/changeControls2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both rows expect the first control scheme to be on at opening and no key before leaving, so
    // nothing may remain from the row before.
    PlayerPrefs::DeleteAll();
    UiGameOptions* screen = OpenInMenu();
    ASSERT_NE(screen, nullptr);
    world().RunFrames(1);
    EXPECT_TRUE(Shown("Controls/changeControls1/btnInput1On"));
    EXPECT_TRUE(Shown("Controls/changeControls2/btnInput2Off"));
    for (const char* press : c.presses) ASSERT_TRUE(Press(press));
    EXPECT_FALSE(PlayerPrefs::HasKey("Controls")) << "nothing before leaving";
    ASSERT_TRUE(Press("goBack"));
    EXPECT_EQ(PlayerPrefs::HasKey("Controls"), c.written);
    if (c.written) {
      EXPECT_EQ(config().getControls(), eControls::Buttons);
    }
    EXPECT_NE(GameObject::Find("Canvas/UiPlay"), nullptr) << "back to the main menu";
  }
}

TEST_F(UiGameOptionsTest, SoundAndMusicSwitchTheirVolumesAtOnce) {
  UiGameOptions* screen = OpenInMenu();
  ASSERT_NE(screen, nullptr);
  // An empty asset list is enough to have the MusicSource object that is looked up below under
  // Main.
  PrefabsList::Instance()->LoadAssets({});  // the start-up's music source
  world().RunFrames(1);
  engine::Transform* musicObject = Main::Instance()->transform()->Find("MusicSource");
  ASSERT_NE(musicObject, nullptr);
  auto* music = musicObject->gameObject()->GetComponent<engine::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(Shown("changeSound/btnSoundEnabled"));

  ASSERT_TRUE(Press("changeSound"));
  // Sound works on the listener, which scales everything heard, while music has the volume of its
  // own source. That is why the source still reads 1 here although nothing can be heard.
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(config().getSound());
  EXPECT_TRUE(Shown("changeSound/btnSoundDisabled"));
  EXPECT_FALSE(Shown("changeSound/btnSoundEnabled"));
  EXPECT_FLOAT_EQ(music->volume(), 1.0f) << "the music is its own switch";

  ASSERT_TRUE(Press("changeMusic"));
  EXPECT_FLOAT_EQ(music->volume(), 0.0f);
  EXPECT_FALSE(config().getMusic());
  EXPECT_TRUE(Shown("changeMusic/btnMusicDisabled"));

  // A second press brings the listener back from 0 to 1.
  ASSERT_TRUE(Press("changeSound"));
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

// Resume, then give up: each leaves once, however often it is pressed.
TEST_F(UiGameOptionsTest, ResumeAndSurrenderActOnce) {
  UiGameOptions* screen = PauseRace(racetest::kTraining);
  ASSERT_NE(screen, nullptr);
  Game* game = Game::Instance();
  // The two calls come with no frame between them, while the closing screen still exists. A second
  // resume that got through would make the countdown count 3 instead of 2.
  screen->goBack();
  screen->goBack();
  EXPECT_EQ(game->getGameState(), eGameState::countdown) << "training comes back through a countdown";
  EXPECT_EQ(TraceCount("state countdown "), 2) << "the race's own countdown and one after the pause";
  world().RunFrames(1);
  EXPECT_EQ(GameObject::Find(kScreen), nullptr);
  ASSERT_TRUE(RunUntilState(game, eGameState::play, 200));

  game->setGameState(eGameState::pause);
  world().RunFrames(1);
  // The pause opened a new screen, so it is looked up again; the earlier pointer belongs to the
  // one that closed.
  screen = GameObject::Find(kScreen)->GetComponent<UiGameOptions>();
  screen->goSurrender();
  screen->goSurrender();
  EXPECT_TRUE(game->getFinishRace());
  EXPECT_EQ(TraceCount("state play "), 3) << "once after each countdown, once for the surrender";
}

// Restart and menu by spender category: spenders with an offer due see it
// after one real second, everyone else the advert, then the action.
TEST_F(UiGameOptionsTest, LeavingShowsTheAdvertOrTheOfferFirst) {
  {
    SCOPED_TRACE("non-spender restart");
    UiGameOptions* screen = PauseRace(racetest::kOneWay, ePlayerStatType::noSpender);
    ASSERT_NE(screen, nullptr);
    // Capture starts after the pause, so the count below covers only what the two restart calls
    // log.
    engine::LogCapture log;
    screen->goRestart();
    screen->goRestart();  // a double tap
    EXPECT_EQ(log.count("QzoAds.OnLose()"), 1) << "one advert";
    // The plugin's advert closes on the next frame, and the restart follows.
    ASSERT_TRUE(RunUntil([] { return Game::Instance()->getGameState() == eGameState::countdown; }, 120));
    EXPECT_EQ(GameObject::Find(kScreen), nullptr);
    EXPECT_EQ(Game::Instance()->PaidCoins(), 0);
  }
  {
    SCOPED_TRACE("spender menu, then the offer");
    // Carries on with the race the first block restarted, so the two blocks must stay in this
    // order.
    ASSERT_TRUE(RunUntilState(Game::Instance(), eGameState::play, 200));
    SetCategory(ePlayerStatType::lowNPSpenders);
    Game::Instance()->setGameState(eGameState::pause);
    world().RunFrames(1);
    // At this scale one second of game time would take 100,000 real seconds, so the wait for the
    // offer has to be measured on the unscaled clock.
    ASSERT_EQ(Time::timeScale(), 0.00001f);
    const double pressed = Time::unscaledTimeAsDouble();
    ASSERT_TRUE(Press("goMenu"));
    // The buttons are gone as soon as the press is handled, so nothing else can be chosen during
    // the second before the offer.
    EXPECT_FALSE(Shown("btnResume"));
    EXPECT_FALSE(GuiManager::Instance()->FromIngame()) << "the menu waits for the offer";
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("Canvas/UiPushIap") != nullptr; }, 120));
    EXPECT_NEAR(Time::unscaledTimeAsDouble() - pressed, 1.0, 0.1);
    GameObject::Find("Canvas/UiPushIap")->GetComponent<UiPushIap>()->Close();
    world().RunFrames(1);
    EXPECT_TRUE(GuiManager::Instance()->FromIngame()) << "a refused offer lets the menu action run";
  }
}

// A granted starter pack ends the race and opens the menu on the garage.
TEST_F(UiGameOptionsTest, AGrantedStarterPackOpensTheMenuOnTheBikes) {
  UiGameOptions* screen = PauseRace(racetest::kOneWay, ePlayerStatType::highNPSpenders);
  ASSERT_NE(screen, nullptr);
  // The spenders' cycle is at the starter packs, and the store offers them.
  PlayerPrefs::SetInt(PushiapManager::kNextPushPackKey, 5);
  config().Pushiap().SetStoreStarterPackLimitTime(72);
  screen->goRestart();
  ASSERT_TRUE(RunUntil([] { return GameObject::Find("Canvas/UiPushIap") != nullptr; }, 120));
  UiPushIap* offer = GameObject::Find("Canvas/UiPushIap")->GetComponent<UiPushIap>();
  // Stops the test if another pack came up, since the checks after the purchase hold for the
  // starter pack.
  ASSERT_EQ(offer->packType(), eStoreId::StarterPack1);
  offer->Buy();
  // The purchase's result popup closes the offer.
  ASSERT_TRUE(RunUntil([] { return GameObject::Find("Canvas/UiGenericPopUp") != nullptr; }, 60));
  GameObject::Find("Canvas/UiGenericPopUp")->GetComponent<UIGenericPopUp>()->Accept();
  // The screen was left through restart, yet the grant sends the player to the menu: this flag
  // turns true and the first screen becomes the bike selection.
  ASSERT_TRUE(RunUntil([] { return GuiManager::Instance()->FromIngame(); }, 60));
  EXPECT_EQ(GuiManager::Instance()->FirstGui(), "UiMotoSelection");
  EXPECT_NE(Game::Instance()->getGameState(), eGameState::countdown) << "no restart";
}

// The cloud save and load from the options: each answer's popup, a refused
// sign-in, and an answer that comes once the screen is gone. Each case runs
// in a fresh game: the games service keeps its sign-in.
struct CloudCase {
  // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  const char* signIn;
  // The control's name inside the cloud group. The case that closes the screen early does not
  // press it and calls OpenSavedGame() directly.
  const char* button;
  bool closeBeforeAnswer;
  const char* title;  // of the last popup; "" for none
  const char* description;
};

// The base already derives from the test class of GoogleTest, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class UiGameOptionsCloudTest : public UiGameOptionsTest, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(UiGameOptionsCloudTest, CloudSaveAndLoadTellHowTheyEnded) {
  const CloudCase& c = GetParam();
  {
    engine::GamesService::Instance().ResetForTests();
    // The answer to the sign-in is chosen before anything below can ask for it.
    engine::Settings::Instance().SetOverride(engine::GamesService::kSignInSetting, c.signIn);
    // The cloud group shows only from this tutorial state on, and its buttons are pressed below.
    config().SetTutorialState(3);
    UiGameOptions* screen = OpenInMenu();
    ASSERT_NE(screen, nullptr);
    // As the start-up does.
    GooglePlayServicesHandler::Instance()->Init();
    GooglePlayServicesCloud::Instance()->Init();
    world().RunFrames(1);
    // Looked up on each call, because the question and the answer are separate popups and a kept
    // pointer could outlive the first.
    auto popup = [] {
      GameObject* go = GameObject::Find("Canvas/UiGenericPopUp");
      return go ? go->GetComponent<UIGenericPopUp>() : nullptr;
    };
    if (c.closeBeforeAnswer) {
      // The sign-in answers on a later frame, when the screen is gone.
      engine::GamesService::Instance().SignOut();
      screen->OpenSavedGame();
      ASSERT_EQ(popup(), nullptr) << "not signed in yet";
      engine::DestroyImmediate(screen->gameObject());
      // Time enough for the answer to arrive. The check after it proves that it did, so finding no
      // popup later means the answer was dropped and not merely still on its way.
      world().RunFrames(30);
      EXPECT_TRUE(engine::GamesService::Instance().IsAuthenticated());
    } else {
      ASSERT_TRUE(Press(std::string("cloudOptions/") + c.button));
      ASSERT_TRUE(RunUntil([&] { return popup() != nullptr; }, 60));
    }
    // A refused sign-in goes straight to its error popup, with no question to accept.
    if (std::string(c.signIn) == "ok" && !c.closeBeforeAnswer) {
      // The question first; yes starts the request.
      popup()->Accept();
      // One frame lets the accepted question go, so the wait below finds the answer's popup. That
      // wait's result is not checked here; a popup that never comes fails at the ASSERT_NE further
      // down.
      world().RunFrames(1);
      RunUntil([&] { return popup() != nullptr; }, 120);
    }
    UIGenericPopUp* last = popup();
    if (*c.title == '\0') {
      EXPECT_EQ(last, nullptr) << "a late answer is dropped";
    } else {
      ASSERT_NE(last, nullptr);
      EXPECT_EQ(last->title->text(), LanguageSettings::GetString(c.title));
      EXPECT_EQ(last->description->text(), LanguageSettings::GetString(c.description));
      EXPECT_EQ(GameObject::Find("Canvas/UiWaiting"), nullptr);
    }
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the label begins with the last-save text and a space. What follows it is left open.
    if (std::string(c.title) == "txtSavedSucces") {
      EXPECT_EQ(UiTestDriver::Find(std::string(kScreen) + "/Panel/cloudOptions/txtSave")
                    ->GetComponent<engine::Text>()
                    ->text()
                    .rfind(LanguageSettings::GetString("txtLastSave") + " ", 0),
                0u);
    }
  }
  // Leaves no sign-in for the next case. A failed ASSERT returns before this line, and the reset
  // at the top of the next case then does the work.
  engine::GamesService::Instance().ResetForTests();
}

// With the sign-in refused, a save says that the player is not logged in, while a load gives the
// general error, the same one an empty slot gives.
INSTANTIATE_TEST_SUITE_P(
    Answers, UiGameOptionsCloudTest,
    ::testing::Values(
        CloudCase{"save", "ok", "SaveGame", false, "txtSavedSucces", "txtSavedSuccesDescription"},
        CloudCase{"load_of_an_empty_slot", "ok", "OpenSavedGame", false, "txtError", "txtErrorDescription"},
        CloudCase{"sign_in_answered_after_the_screen_closed", "ok", "OpenSavedGame", true, "", ""},
        CloudCase{"save_sign_in_refused", "fail", "SaveGame", false, "txtError", "txtNotLogged"},
        CloudCase{"load_sign_in_refused", "fail", "OpenSavedGame", false, "txtError", "txtErrorDescription"}),
    [](const ::testing::TestParamInfo<CloudCase>& info) { return std::string(info.param.name); });

}  // namespace
