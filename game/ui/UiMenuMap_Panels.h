#pragma once
// The panels of the mode map: the options of endless and training runs,
// the multiplayer choice, the story progress and the figures of one story
// level; and the cover over the mode buttons while a first-play mode is
// imposed.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SGameMode.h"
#include "game/core/eGameMode.h"
#include "game/core/eIALevel.h"
#include "game/core/eRaceMode.h"
#include "game/core/eWeather.h"
#include "game/race/StoryMode.h"

class UiMenuMap_Panel_Configurations : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _IaLevels_group;
  engine::Ref<engine::GameObject> _IaLevels_Easy;
  engine::Ref<engine::GameObject> _IaLevels_Normal;
  engine::Ref<engine::GameObject> _IaLevels_Hard;
  engine::Ref<engine::GameObject> _IaLevels_Extreme;
  engine::Ref<engine::Text> _IaLevels_Coins;
  engine::Ref<engine::GameObject> _EndlessType_group;
  engine::Ref<engine::GameObject> _EndlessType_OneWay;
  engine::Ref<engine::GameObject> _EndlessType_TwoWay;
  engine::Ref<engine::GameObject> _Day;
  engine::Ref<engine::GameObject> _Night;
  engine::Ref<engine::GameObject> _weather_Clear;
  engine::Ref<engine::GameObject> _weather_Fog;
  engine::Ref<engine::GameObject> _weather_Snow;
  engine::Ref<engine::GameObject> _weather_Storm;

  // Reads the options from the configuration and shows them.
  void LoadOptions();
  // The coins of a won training race at the chosen computer level.
  void SetCoins();
  void ShowOptions();
  void Hide();

  void OnIALevelNext();
  void OnIALevelPrev();
  void OnWeatherNext();
  void OnWeatherPrev();
  void OnDayNightNext();
  void OnEndlesstNext();

  int Coins() const { return _coins; }

  void Start() override;

 private:
  eIALevel _currentIalevel = eIALevel::Easy;
  int _coins = 0;
  bool _currentNight = false;
  eWeather _currentWeather = eWeather::cleared;
  eGameMode _currentGameMode = eGameMode::OneWay;
};

class UiMenuMap_Panel_Multiplayer : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _imgQuickmatchSelected;

  void Show();
  // The panel's quick-match control; ignored while a first-play mode is
  // imposed.
  void SelectQuickmatch();
  // Stores the choice (the key holds 1 for friend challenge).
  void selectMode(eRaceMode mode);

  void Start() override;

 private:
  SGameMode _FirstActiveMode;
  bool _read = false;
};

class UiMenuMap_Panel_StoryMode : public engine::MonoBehaviour {
 public:
  static constexpr float kLineWidth = 250.0f;
  static constexpr float kLineHeight = 13.0f;

  engine::Ref<engine::Text> _progress;
  engine::Ref<engine::RectTransform> _progressLine;
  engine::Ref<engine::Transform> _arrowOrigin;
  engine::Ref<engine::Transform> _arrowEnd;
  engine::Ref<engine::Transform> _arrow;

  void Show();
};

class UiMenuMap_Panel_StoryLevel : public engine::MonoBehaviour {
 public:
  engine::Ref<UiMenuMap_Panel_Configurations> _Panel_Configurations;
  engine::Ref<engine::Text> _textDistanceMts;
  engine::Ref<engine::Text> _textTime;
  engine::Ref<engine::Text> _textOpponents;
  engine::Ref<engine::Text> _textReward;
  engine::Ref<engine::GameObject> _weatherDay;
  engine::Ref<engine::GameObject> _weatherNight;
  engine::Ref<engine::GameObject> _weatherClear;
  engine::Ref<engine::GameObject> _weatherSnow;
  engine::Ref<engine::GameObject> _weatherFog;
  engine::Ref<engine::GameObject> _weatherStorm;
  engine::Ref<engine::GameObject> _difficultyLevel1;
  engine::Ref<engine::GameObject> _difficultyLevel2;
  engine::Ref<engine::GameObject> _difficultyLevel3;
  engine::Ref<engine::GameObject> _imgBosque;
  engine::Ref<engine::GameObject> _imgCiudad;
  engine::Ref<engine::GameObject> _imgCampo;
  engine::Ref<engine::GameObject> _imgCanyon;
  engine::Ref<engine::GameObject> _imgTokio;
  engine::Ref<engine::GameObject> _Time;
  engine::Ref<engine::GameObject> _Opponents;

  // Shows the level, writes its weather and mode, and for a race level
  // picks its opponents.
  void SetValues(const StoryModeLevel& level);
};

class UiMenumap_blockmodes : public engine::MonoBehaviour {
 public:
  void ShowModesLockedPopup();
  void Start() override;

 private:
  SGameMode _FirstActiveMode;
};

namespace menumap {
// "txtPlayMode" filled with the lower-cased name of the imposed mode. The
// screen's line names story and the endless type ("endless two way"); the
// cover's names neither (a story mode fills in nothing).
std::string ModeLine(const SGameMode& mode, bool screenLine);
// The locked popup: "txtToUnlockTitle", and "txtToUnlockDesc" with the
// mode line.
void ShowLockedPopup(const std::string& modeLine);
// Shows or hides an object that may be missing.
void Show(const engine::Ref<engine::GameObject>& go, bool shown);
}  // namespace menumap
