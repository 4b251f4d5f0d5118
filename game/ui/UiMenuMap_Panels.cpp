/*
 * Fills the panels of the mode map and writes the player's choices back. The options panel copies
 * mode, computer level, weather and night from the shared configuration in LoadOptions, and its
 * step handlers change the copy, write it out and redraw. The multiplayer panel stores the race
 * mode, the story panel turns a percentage into an arrow and a line, and the level panel writes a
 * story level's settings into that same configuration. Settings written elsewhere therefore reach
 * the options panel at its next LoadOptions. The menumap helpers also serve the mode selection
 * screens.
 */
#include "game/ui/UiMenuMap_Panels.h"

#include <cmath>
#include <string>

#include "engine/core/AsciiText.h"
#include "engine/format/StringFormat.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/ScoresManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace menumap {

void Show(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

namespace {
std::string Lower(std::string_view key) { return ToLowerAscii(LanguageSettings::GetString(key)); }
std::string Endless(std::string_view type) {
  return LanguageSettings::GetString("txtEndless") + " " + LanguageSettings::GetString(type);
}
}  // namespace

std::string ModeLine(const SGameMode& mode, bool screenLine) {
  // Through the engine's formatter, so a translation with stray braces
  // shows as written instead of breaking the line.
  const std::string pattern = LanguageSettings::GetString("txtPlayMode");
  std::string name;
  bool named = false;
  // Story is tested first, so on the screen's line it wins over the other kinds a mode may match.
  // With screenLine false the flag is not looked at, and the tests below decide alone.
  if (screenLine && mode.StoryMode) {
    name = Lower("txtStory");
    named = true;
  } else if (mode.Quickmatch()) {
    name = Lower("txtQuickmatch");
    named = true;
  } else if (mode.Training()) {
    name = Lower("txtTraining");
    named = true;
  } else if (mode.EndlessTwoWay()) {
    // With translations "Endless" and "Two Way", the screen's line gets "endless two way" and the
    // cover's line just "endless".
    name = screenLine ? ToLowerAscii(Endless("txtTwoWay")) : Lower("txtEndless");
    named = true;
  } else if (mode.EndlessOneWay()) {
    name = screenLine ? ToLowerAscii(Endless("txtOneWay")) : Lower("txtEndless");
    named = true;
  }
  // A mode that matched no branch returns the pattern as it is, without a pass through Format.
  return named ? Format(pattern, {name}) : pattern;
}

// modeLine is text ready for display: it is appended as it stands, not looked up as a key.
void ShowLockedPopup(const std::string& modeLine) {
  storeui::ShowPopupTexts("UiGenericPopUp", ePopUpType::Notification, LanguageSettings::GetString("txtToUnlockTitle"),
                          LanguageSettings::GetString("txtToUnlockDesc") + "\n -" + modeLine);
}

}  // namespace menumap

using menumap::Show;

namespace {

GameModeConfiguration& Modes() { return Configuration::Instance().GameMode(); }
WeatherConfiguration& Weathers() { return Configuration::Instance().Weather(); }

constexpr const char* kMultiplayerKey = "menumap_multiplayer_quickmatch";
constexpr const char* kEndlessKey = "menumap_endless_twoway";

}  // namespace

// ---- options of endless and training ----

void UiMenuMap_Panel_Configurations::Start() { LoadOptions(); }

// Besides reading, this switches the panel on, which undoes Hide. The order at the end matters:
// SetCoins prices the level just read, and ShowOptions prints the result.
void UiMenuMap_Panel_Configurations::LoadOptions() {
  gameObject()->SetActive(true);
  _currentGameMode = Modes().getGameMode();
  _currentIalevel = Modes().getIALevel();
  _currentNight = Weathers().getNightMode(false, false, false);
  _currentWeather = Weathers().getWeather(false, false, false);
  SetCoins();
  ShowOptions();
}

// The amount is the base score of the level times the coin coefficient, rounded down: a base of 25
// and a coefficient of 0.5 give 12.5, so 12 coins. Without a scores manager the amount is 0.
void UiMenuMap_Panel_Configurations::SetCoins() {
  ScoresManager* scores = ScoresManager::Instance();
  int base = 0;
  if (scores) {
    switch (_currentIalevel) {
      case eIALevel::Easy: base = scores->BaseScoreWinRaceBasic(); break;
      case eIALevel::Normal: base = scores->BaseScoreWinRaceMedium(); break;
      case eIALevel::Hard: base = scores->BaseScoreWinRaceHard(); break;
      case eIALevel::Extreme: base = scores->BaseScoreWinRaceExtreme(); break;
    }
  }
  _coins = scores ? Mathf::FloorToInt(scores->CoeficienteScoreCoins() * static_cast<float>(base)) : 0;
}

// The computer levels and the endless types exclude each other: Race shows the first group, and a
// mode other than Race shows the second. Objects inside the hidden group are left as they were,
// which is harmless because they are set again whenever their group is shown.
void UiMenuMap_Panel_Configurations::ShowOptions() {
  const bool race = _currentGameMode == eGameMode::Race;
  Show(_IaLevels_group, race);
  if (race) {
    Show(_IaLevels_Easy, _currentIalevel == eIALevel::Easy);
    Show(_IaLevels_Normal, _currentIalevel == eIALevel::Normal);
    Show(_IaLevels_Hard, _currentIalevel == eIALevel::Hard);
    Show(_IaLevels_Extreme, _currentIalevel == eIALevel::Extreme);
    if (Text* coins = _IaLevels_Coins.get()) coins->setText(std::to_string(_coins));
  }
  Show(_Day, !_currentNight);
  Show(_Night, _currentNight);
  Show(_weather_Clear, _currentWeather == eWeather::cleared);
  Show(_weather_Storm, _currentWeather == eWeather::storm);
  Show(_weather_Fog, _currentWeather == eWeather::fog);
  Show(_weather_Snow, _currentWeather == eWeather::snow);
  Show(_EndlessType_group, !race);
  if (!race) {
    Show(_EndlessType_OneWay, _currentGameMode == eGameMode::OneWay);
    Show(_EndlessType_TwoWay, _currentGameMode == eGameMode::TwoWay);
  }
}

void UiMenuMap_Panel_Configurations::Hide() { gameObject()->SetActive(false); }

namespace {

// One step round a cycle of four values; a value outside it stays.
template <class E>
E Cycle(E value, const E (&order)[4]) {
  // The modulo closes the circle: in kLevelsUp, Extreme sits at index 3, and (3 + 1) % 4 = 0 leads
  // back to Easy.
  for (int i = 0; i < 4; ++i)
    if (order[i] == value) return order[(i + 1) % 4];
  return value;
}

constexpr eIALevel kLevelsUp[4] = {eIALevel::Easy, eIALevel::Normal, eIALevel::Hard, eIALevel::Extreme};
// Each down table is its up table walked backwards, so Prev undoes Next: Easy goes up to Normal,
// and Normal goes down to Easy. A change to one table needs the matching change in the other.
constexpr eIALevel kLevelsDown[4] = {eIALevel::Easy, eIALevel::Extreme, eIALevel::Hard, eIALevel::Normal};
constexpr eWeather kWeatherUp[4] = {eWeather::cleared, eWeather::fog, eWeather::storm, eWeather::snow};
constexpr eWeather kWeatherDown[4] = {eWeather::cleared, eWeather::snow, eWeather::storm, eWeather::fog};

}  // namespace

void UiMenuMap_Panel_Configurations::OnIALevelNext() {
  // The field changes first, because SetCoins works from it and not from the configuration.
  _currentIalevel = Cycle(_currentIalevel, kLevelsUp);
  Modes().setIALevel(_currentIalevel);
  SetCoins();
  ShowOptions();
}

void UiMenuMap_Panel_Configurations::OnIALevelPrev() {
  _currentIalevel = Cycle(_currentIalevel, kLevelsDown);
  Modes().setIALevel(_currentIalevel);
  SetCoins();
  ShowOptions();
}

void UiMenuMap_Panel_Configurations::OnWeatherNext() {
  _currentWeather = Cycle(_currentWeather, kWeatherUp);
  Weathers().setWeather(_currentWeather, false, false, false);
  ShowOptions();
}

void UiMenuMap_Panel_Configurations::OnWeatherPrev() {
  _currentWeather = Cycle(_currentWeather, kWeatherDown);
  Weathers().setWeather(_currentWeather, false, false, false);
  ShowOptions();
}

void UiMenuMap_Panel_Configurations::OnDayNightNext() {
  _currentNight = !_currentNight;
  Weathers().setNightMode(_currentNight, false, false, false);
  ShowOptions();
}

// Swaps one-way and two-way. In a race it returns before anything is written, so the configuration
// and the stored key keep their values.
void UiMenuMap_Panel_Configurations::OnEndlesstNext() {
  if (_currentGameMode == eGameMode::OneWay) {
    _currentGameMode = eGameMode::TwoWay;
  } else if (_currentGameMode == eGameMode::TwoWay) {
    _currentGameMode = eGameMode::OneWay;
  } else {
    return;
  }
  Modes().setGameMode(_currentGameMode);
  // The key holds 1 for one-way, whatever its name says.
  PlayerPrefs::SetInt(kEndlessKey, _currentGameMode == eGameMode::OneWay ? 1 : 0);
  ShowOptions();
}

// ---- multiplayer ----

void UiMenuMap_Panel_Multiplayer::Start() {
  // Show and SelectQuickmatch call Start themselves when the mode has not been read yet. The flag
  // then turns a later Start into a no-op, so the first-play mode is read once per panel.
  if (_read) return;
  _FirstActiveMode = Modes().GetFirstPlayMode();
  _read = true;
}

void UiMenuMap_Panel_Multiplayer::Show() {
  if (!_read) Start();
  gameObject()->SetActive(true);
  menumap::Show(_imgQuickmatchSelected, Modes().getRaceMode() == eRaceMode::Quickmatch);
}

void UiMenuMap_Panel_Multiplayer::SelectQuickmatch() {
  if (!_read) Start();
  if (_FirstActiveMode.Active) return;
  storeui::ButtonPress("SelectQuickmatch");
  selectMode(eRaceMode::Quickmatch);
}

void UiMenuMap_Panel_Multiplayer::selectMode(eRaceMode mode) {
  // The key holds 1 for friend challenge, whatever its name says.
  PlayerPrefs::SetInt(kMultiplayerKey, mode != eRaceMode::Quickmatch ? 1 : 0);
  Modes().setRaceMode(mode);
  menumap::Show(_imgQuickmatchSelected, mode == eRaceMode::Quickmatch);
}

// ---- story progress ----

void UiMenuMap_Panel_StoryMode::Show() {
  // Without a Main or a story the progress counts as 0 percent, and the panel still opens.
  StoryMode* story = Main::Instance() ? Main::Instance()->StoryMode() : nullptr;
  const int p = story ? story->GetProgress() : 0;
  gameObject()->SetActive(true);
  if (Text* text = _progress.get()) text->setText(std::to_string(p) + " %");
  Transform* origin = _arrowOrigin.get();
  Transform* end = _arrowEnd.get();
  if (Transform* arrow = _arrow.get(); arrow && origin && end) {
    const Vector3 from = origin->localPosition();
    const Vector3 to = end->localPosition();
    // The arrow moves on the straight line between the two markers: from x = 10 to x = 210, 25
    // percent puts it at 10 + 200 * 0.25 = 60. The clamp keeps it between the markers.
    arrow->setLocalPosition(from + (to - from) * Mathf::Clamp01(static_cast<float>(p) * 0.01f));
  }
  // The width grows with the percentage up to kLineWidth at 100: 25 percent gives 25 * 250 * 0.01
  // = 62.5. The height is fixed.
  if (RectTransform* line = _progressLine.get())
    line->setSizeDelta({static_cast<float>(p) * kLineWidth * 0.01f, kLineHeight});
}

// ---- one story level ----

void UiMenuMap_Panel_StoryLevel::SetValues(const StoryModeLevel& level) {
  // The level brings its own weather, night and mode, so the panel that offers those choices goes
  // off before they are written.
  if (UiMenuMap_Panel_Configurations* options = _Panel_Configurations.get()) options->Hide();
  gameObject()->SetActive(true);
  Weathers().setWeather(level.Weather, true, false, false);
  Weathers().setNightMode(level.Night, true, false, false);
  Modes().setGameMode(level.GameMode);
  const bool race = level.GameMode == eGameMode::Race;
  // A race level runs under the quick-match race mode. Its opponents are requested as soon as the
  // level is shown, and showing it again requests them again. Other levels leave the race mode
  // untouched.
  if (race) {
    Modes().setRaceMode(eRaceMode::Quickmatch);
    Main* main = Main::Instance();
    if (GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr)
      ghosts->GetGhostBikes(level.RaceOpponentsCount, level.RaceOpponentsCategory, static_cast<float>(level.Time));
  }
  Show(_Time, !race);
  Show(_Opponents, race);
  // The figures are written for both kinds of level, though only one of the time and opponents
  // groups is on.
  auto setNumber = [](const Ref<Text>& text, int value) {
    if (Text* t = text.get()) t->setText(std::to_string(value));
  };
  setNumber(_textDistanceMts, level.Distance);
  setNumber(_textTime, level.Time);
  setNumber(_textReward, level.Reward);
  setNumber(_textOpponents, level.RaceOpponentsCount);
  Show(_weatherDay, !level.Night);
  Show(_weatherNight, level.Night);
  Show(_weatherClear, level.Weather == eWeather::cleared);
  Show(_weatherStorm, level.Weather == eWeather::storm);
  Show(_weatherFog, level.Weather == eWeather::fog);
  Show(_weatherSnow, level.Weather == eWeather::snow);
  // A category other than bronze, silver or gold lights none of the three marks.
  Show(_difficultyLevel1, level.RaceOpponentsCategory == eBikeCategory::bronze);
  Show(_difficultyLevel2, level.RaceOpponentsCategory == eBikeCategory::silver);
  Show(_difficultyLevel3, level.RaceOpponentsCategory == eBikeCategory::gold);
  Show(_imgCampo, level.RoadType == eRoadType::campo);
  Show(_imgCiudad, level.RoadType == eRoadType::ciudad);
  Show(_imgBosque, level.RoadType == eRoadType::bosque);
  Show(_imgCanyon, level.RoadType == eRoadType::canyon);
  Show(_imgTokio, level.RoadType == eRoadType::tokio);
}

// ---- the lock cover ----

void UiMenumap_blockmodes::Start() {
  // The mode is kept because the popup names it later; the cover itself stays on only while that
  // mode is active.
  _FirstActiveMode = Modes().GetFirstPlayMode();
  gameObject()->SetActive(_FirstActiveMode.Active);
}

void UiMenumap_blockmodes::ShowModesLockedPopup() {
  menumap::ShowLockedPopup(menumap::ModeLine(_FirstActiveMode, false));
}
