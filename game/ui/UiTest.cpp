/*
 * Turns each debug button into a direct call on a game service, a stored preference or a broadcast
 * event. Most handlers look their manager up at the press and do nothing when it is absent, so the
 * menu also works where a service did not start. Input fields leave their values in members or are
 * read at the press, and results come back through scene labels, the debug log or the log panel.
 */
#include "game/ui/UiTest.h"

#include "engine/core/Log.h"
#include "engine/format/NumberFormat.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/core/TimeConfiguration.h"
#include "game/quests/QzoQuestManager.h"
#include "game/race/SavedGamesManager.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/MyStore.h"
#include "game/store/UiPushIap.h"
#include "game/ui/GuiManager.h"
#include "game/ui/NeighbourSeams.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

// Values are stored under these exact strings, so a renamed key no longer finds what was saved
// before.
constexpr const char* kRateKey = "RateConEstrellas";
constexpr const char* kCountryKey = "testCountryCode";
// Looked up by name at run time: a mismatch with the Java class still compiles and shows only when
// ResetPlayerData runs.
constexpr const char* kQuitHelperClass = "com.kyrel.quit.AN_QuitHelper";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The menu's own text of that name, else the scene's: a menu being replaced
// in this frame still has its texts in the scene.
void SetSceneText(GameObject* menu, const char* object, const std::string& text) {
  Text* label = nullptr;
  // The search does not stop at the first match, so of several texts with this name the last one
  // is changed.
  for (Text* t : menu->GetComponentsInChildren<Text>(true))
    if (t->gameObject()->name() == object) label = t;
  if (!label) {
    GameObject* go = GameObject::Find(object);
    label = go ? go->GetComponent<Text>() : nullptr;
  }
  // With no such text in the menu or the scene, nothing is written and no error is raised.
  if (label) label->setText(text);
}

std::string FieldText(const Ref<InputField>& field) { return field ? field->text() : std::string(); }

GameModeConfiguration& Modes() { return Configuration::Instance().GameMode(); }

}  // namespace

// A seed that was never stored shows as "SEED 0". Recording goes off here at each start of the
// menu, so SetRecordGhostBike has to turn it on again for every recording.
void UiTest::Start() {
  ShowSeed(PlayerPrefs::GetInt("_trafficSeed", 0));
  seams::SetGhostRecording(false);
}

void UiTest::ShowSeed(int seed) { SetSceneText(gameObject(), kSeedText, "SEED " + std::to_string(seed)); }

// Each line is added to the text already there, so the panel keeps growing while the menu is open.
void UiTest::AppendDebug(const std::string& line) {
  if (Text* text = _textDebug.get()) text->setText(text->text() + "\n " + line);
}

std::optional<ePlayerStatType> UiTest::NextPlayerStat(ePlayerStatType type) {
  switch (type) {
    case ePlayerStatType::noSpender: return ePlayerStatType::lowNPSpenders;
    case ePlayerStatType::lowNPSpenders: return ePlayerStatType::highNPSpenders;
    case ePlayerStatType::highNPSpenders: return ePlayerStatType::churner;
    case ePlayerStatType::uncategorized:
    case ePlayerStatType::churner: return ePlayerStatType::noSpender;
  }
  // Reached by a value that no case names. Without a default label the compiler can warn when a
  // new category has no case.
  return std::nullopt;
}

void UiTest::testChangePlayerStat() {
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  GooglePlayServicesPlayerStats* stats = games ? games->PlayerStats.get() : nullptr;
  if (!stats) {
    Debug::LogWarning("UiTest: no spender category here");
    return;
  }
  Ref<UiTest> self(this);
  Ref<GooglePlayServicesPlayerStats> held(stats);
  // The answer may come after the menu has closed, so the callback holds Refs and checks both
  // before use, instead of capturing raw pointers.
  stats->GetPlayerStatType([self, held](ePlayerStatType type) {
    UiTest* screen = self.get();
    GooglePlayServicesPlayerStats* s = held.get();
    if (!screen || !s) return;
    std::optional<ePlayerStatType> next = NextPlayerStat(type);
    if (!next) {
      // The cycle stops here: the stored category stays as it is and the panel gets a blank line.
      screen->AppendDebug("");
      return;
    }
    s->setPlayerStatType(*next);
    const std::string line = "ePlayerStatType." + std::string(ToString(*next));
    Debug::Log(line);
    screen->AppendDebug(line);
  });
}

void UiTest::testAchievementsGoogle() {
  if (GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance()) games->Achievements.ShowAchievements();
}

void UiTest::testgLeaderboardGoogle() {
  if (GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance()) games->Achievements.ShowLeaderboard();
}

void UiTest::test5km() { GameMessenger::Broadcast(GameMessageType::distancemts, 5000); }

// Sends both checkpoint events, so listeners to either one can be tested with one press.
void UiTest::testCheckpoint() {
  GameMessenger::Broadcast(GameMessageType::checkpoint);
  GameMessenger::Broadcast(GameMessageType::nightcheckpoint);
}

void UiTest::testCoins() {
  if (MyStore* store = MyStore::Instance()) store->GiveCoins(kTestCoins, eCurrency::coin1);
}

// Makes the offer due now and moves the starter pack ten days away, then counts one more game in
// the session. Show comes last, so whatever it reads of these is already up to date.
void UiTest::testPush() {
  const DateTime now = TimeConfiguration::Now();
  PlayerPrefs::SetString("NextPushIapTime", TimeConfiguration::Serialize(now));
  PlayerPrefs::SetString("NextStarterPackTime", TimeConfiguration::Serialize(now.AddDays(10)));
  Modes().setGamesPlayedInSession(Modes().GamesPlayedInSession() + 1);
  UiPushIap::Show(eStoreId::PackRewarded, {}, false);
}

// Keeps only whether a rating was given: 1 and 5 both store 1, and 0 stores 0.
void UiTest::setStarsRate(int rate) {
  const bool rated = rate != 0;
  PlayerPrefs::SetInt(kRateKey, rated ? 1 : 0);
  Debug::Log(std::string("Rate con estrellas: ") + TrueFalse(rated));
}

void UiTest::Close() { Destroy(gameObject()); }

void UiTest::ShowLog() {
  if (GameObject* log = _LOG.get()) log->SetActive(!log->activeSelf());
}

void UiTest::setQuestEventString(const std::string& text) { _questEvent = text; }

// Text that is not a whole number leaves the previous points in place, so the next
// IncrementEventQuest still sends those.
void UiTest::setQuestScoreValue(const std::string& text) {
  if (std::optional<int32_t> score = ParseInt(text)) {
    _questEventScore = *score;
  } else {
    Debug::LogWarning("UiTest: \"" + text + "\" is not a whole number of points");
  }
}

// Sends what the two setters last stored; before any input that is an empty name with 0 points.
void UiTest::IncrementEventQuest() {
  if (QzoQuestManager* quests = QzoQuestManager::Instance()) quests->IncrementEvent(_questEvent, _questEventScore);
}

void UiTest::setPlayerRequestId(const std::string& text) { _userRequestId = text; }

void UiTest::SetPlayerCountry() { PlayerPrefs::SetString(kCountryKey, FieldText(_textPlayerCountry)); }

void UiTest::SetTestFlag() {
  PrefabsList* registry = PrefabsList::Instance();
  // The sprite needs both the image and the registry, but the country below is stored even without
  // them.
  if (Image* flag = _imageFlag.get(); flag && registry) flag->setSprite(registry->GetCountryFlag(FieldText(_textFlagTest)));
  PlayerPrefs::SetString(kCountryKey, FieldText(_textPlayerCountry));
}

void UiTest::GoChallenge() {
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiChallenge");
}

// Only logs the Spanish text of one key; no link is opened.
void UiTest::goDynamicLink() {
  Debug::Log(LanguageSettings::GetStringByLanguage("txtLoginToGetReward", SystemLanguage::Spanish));
}

void UiTest::DeleteSavedGames() {
  Main* root = Main::Instance();
  if (SavedGamesManager* saves = root ? root->SavedGames() : nullptr) saves->DeleteSavedGames();
}

// Flips the stored consent and shows the new value, so two presses restore the first state.
void UiTest::ShouldConsent() {
  const bool accepted = !Main::DebugGDPR_isConsentAccepted();
  Main::setDebugGDPR_isConsentAccepted(accepted);
  SetSceneText(gameObject(), kConsentText, std::string("GDPRConsentAccepted ") + TrueFalse(accepted));
}

// Deletes every preference, not just those of this menu. The save must come before the exit call,
// because the process may end there with the deletion still unwritten.
void UiTest::ResetPlayerData() {
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  AndroidJavaClass(kQuitHelperClass).CallStatic<AndroidJavaObject>("Instance").Call("AN_Exit");
}

// This and the next handler only write a log line; neither raises an error.
void UiTest::SetCrashlyticsCrash() { Debug::Log("SetCrashlyticsCrash"); }

void UiTest::SetCrashlyticsThrowNonFatal() { Debug::Log("SetCrashlyticsThrowNonFatal"); }

// Everything the race needs is set before LoadScene, so the new scene starts with recording on and
// the right modes.
void UiTest::SetRecordGhostBike() {
  seams::SetGhostRecording(true);
  // A developer ghost is recorded against the computer bike.
  Modes().SetStoryMode(0);
  Modes().setGameMode(eGameMode::Race);
  Modes().setRaceMode(eRaceMode::RaceIA);
  if (GuiManager* gui = GuiManager::Instance()) gui->LoadScene(eScenes::SceneInGame);
}

// Changes the stored seed and shows the one that comes back, so the label matches what Modes() now
// holds.
void UiTest::SetTrafficSeedP() { ShowSeed(Modes().SetNextTrafficsSeed(true)); }

void UiTest::SetTrafficSeedN() { ShowSeed(Modes().SetNextTrafficsSeed(false)); }
