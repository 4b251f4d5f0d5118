#pragma once
// "UiTest", the developers' menu over the main menu. It exists only while
// the debug tools are on (`redline --debug-tools`): the main menu puts it in
// front of itself at each opening. Its buttons shortcut game events, coins,
// offers, the traffic seed of the next race, consent, ghost recording and
// scene loads; results go to the debug log and to its own log panel.
//
// When first enabled it shows the next traffic seed ("SEED 3" in the scene
// object "TextIDGhostFile") and switches ghost recording off, so a developer
// recording is never left on by accident.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/services/ePlayerStatType.h"

class UiTest : public engine::MonoBehaviour {
 public:
  static constexpr const char* kSeedText = "TextIDGhostFile";
  static constexpr const char* kConsentText = "TextConsent";
  static constexpr int kTestCoins = 1000000;

  // ---- authored ----
  engine::Ref<engine::GameObject> _LOG;
  engine::Ref<engine::Text> _textDebug;
  engine::Ref<engine::InputField> _textPlayerName;
  engine::Ref<engine::InputField> _textPlayerCountry;
  engine::Ref<engine::InputField> _textFlagTest;
  engine::Ref<engine::Image> _imageFlag;

  // The category after `type` in the debug cycle: noSpender, lowNPSpenders,
  // highNPSpenders, churner, then noSpender again (uncategorized too); none
  // for a value outside the list.
  static std::optional<ePlayerStatType> NextPlayerStat(ePlayerStatType type);

  // ---- bound to the screen's buttons and fields ----
  void testChangePlayerStat();
  void testAchievementsGoogle();
  void testgLeaderboardGoogle();
  void test5km();
  void testCheckpoint();
  void testCoins();
  void testPush();
  void setStarsRate(int rate);
  void Close();
  void ShowLog();
  void setQuestEventString(const std::string& text);
  void setQuestScoreValue(const std::string& text);
  void IncrementEventQuest();
  void setPlayerRequestId(const std::string& text);
  void SetPlayerCountry();
  void SetTestFlag();
  void GoChallenge();
  void goDynamicLink();
  void DeleteSavedGames();
  void ShouldConsent();
  void ResetPlayerData();
  void SetCrashlyticsCrash();
  void SetCrashlyticsThrowNonFatal();
  void SetRecordGhostBike();
  void SetTrafficSeedP();
  void SetTrafficSeedN();
  // Kept as buttons of the menu; they do nothing.
  void testQuestsGoogle() {}
  void AddNotInactivity() {}
  void DelNotInactivity() {}
  void AddNotStarterPack() {}
  void DelNotStarterPack() {}
  void ShowDailyGift() {}
  void setDailyGiftNextDate() {}

  const std::string& questEvent() const { return _questEvent; }
  int questEventScore() const { return _questEventScore; }

  void Start() override;

 private:
  void ShowSeed(int seed);
  // Appends a line to the log panel's text.
  void AppendDebug(const std::string& line);

  std::string _questEvent;
  int _questEventScore = 0;
  std::string _userRequestId;
};
