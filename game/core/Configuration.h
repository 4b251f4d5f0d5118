#pragma once
#include <cstdint>
#include <span>
#include <vector>
// The root of the player's persisted state: a lazy singleton over the
// engine's preferences. Almost every setting is read from the preferences on
// each call and written through at once; only the player name is cached
// after its first read, and a few values of the current app run live in
// memory. It owns the eight sub-configurations and a few utilities: the
// query parser of invite links, the invite-link ids already received, a
// blocking internet probe and a text-file writer.
//
// Flags are ints that are true when they equal 1; every key has its default
// in code, so a key never written reads as that default.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "game/core/BikeConfiguration.h"
#include "game/core/GPSConfiguration.h"
#include "game/core/GameModeConfiguration.h"
#include "game/core/PushIapConfiguration.h"
#include "game/core/PushRateConfiguration.h"
#include "game/core/ScoresConfiguration.h"
#include "game/core/TimeConfiguration.h"
#include "game/core/WeatherConfiguration.h"
#include "game/core/eCamara.h"
#include "game/core/eControls.h"
#include "game/core/eDriver.h"

class Configuration {
 public:
  // Built on first use, from any thread. The instance is reachable before
  // its sub-configurations exist, so code run while they are made sees the
  // same instance; other threads wait until every part is made.
  static Configuration& Instance();

  // The configuration bytes of the cloud save: the fixed key list read from
  // the preferences now, and its restore (only an image that parses whole
  // changes anything). The story level count comes from the story mode;
  // a restore takes the states of any level below kMaxStoryLevels.
  std::vector<std::uint8_t> getByteSave(int storyLevelCount) const;
  bool setByteSave(std::span<const std::uint8_t> bytes);

  BikeConfiguration& Bike() { return *_bike; }
  TimeConfiguration& Time() { return *_time; }
  GPSConfiguration& Gps() { return *_gps; }
  ScoresConfiguration& Scores() { return *_scores; }
  PushIapConfiguration& Pushiap() { return *_pushiap; }
  PushRateConfiguration& PushRate() { return *_pushRate; }
  GameModeConfiguration& GameMode() { return *_gameMode; }
  WeatherConfiguration& Weather() { return *_Weather; }

  // App starts ("session_count"); one is added at each start.
  int GetSessionCount() const;
  void AddSession();

  void setPlayerNameManually();
  bool IsPlayerNameManuallySetted() const;
  // The cached name, else "player_name"; a player without a name gets a
  // generated guest name ("guest_" and four digits), stored at once.
  std::string GetPlayerName();
  void SetPlayerName(const std::string& name);

  eDriver getDriverType() const;
  void setDriverType(eDriver driver);

  // The stored country code, else the ads plugin's device country (which is
  // not stored).
  std::string GetCountry() const;
  void SetCountry(const std::string& country);

  eCamara getCamara() const;
  void setCamara(eCamara camara);

  void SetTutorialControlsShowed();
  bool GetTutorialControlsShowed() const;
  void setFacebookLoginRewardShowed();
  bool getFacebookLoginRewardShowed() const;
  void setFacebookLoginRewardPopupShowed();
  bool getFacebookLoginRewardPopupShowed() const;

  // Music and sound are on until switched; each change toggles.
  bool getMusic() const;
  void changeMusic();
  bool getSound() const;
  void changeSound();

  eControls getControls() const;
  void setControls(eControls controls);
  void SetControlsChanged(int state);
  int GetControlsChanged() const;
  void SetControlSelectionShowed();
  bool GetControlSelectionShowed() const;

  bool GetAdsEnabled() const;
  // The ad-free product or a subscription was granted.
  void SetAdsDisabled();
  // Hands the stored ads switch to the ads plugin (menu start, cloud restore).
  void InitAdsEnabled();

  // Ids of the invite links already received, each stored followed by "/";
  // the split keeps the empty last part.
  std::vector<std::string> GetDynamicLinkIds() const;
  void AddDynamicLinkId(const std::string& id);
  void ClearDynamicLinkIds();

  std::string GetLocalQzoPlayerId() const;
  void SetLocalQzoPlayerId(const std::string& id);

  void ShowInvite();
  bool getShowInvite() const;
  void SetChallengeModeXDeeplink();

  // Menu tutorial step; 3 is finished.
  int GetTutorialState() const;
  void SetTutorialState(int state);
  bool GetUiUserProfileShowed() const;
  void SetUiUserProfileShowed();

  // The app was opened from an invite link in this run.
  bool OpenFromDynamicLink() const { return _openFromDynamicLink; }
  void setOpenFromDynamicLink(bool opened) { _openFromDynamicLink = opened; }
  // Rider last shown on the rider screen in this run.
  eDriver LastDriverViewed() const { return _lastDriverViewed; }
  void setLastDriverViewed(eDriver driver) { _lastDriverViewed = driver; }

  // The value of query parameter `param` in `url`: the text after the first
  // "?" (the whole url without one) split at "&", each piece at "="; a piece
  // without "=" has the value "", a value ends at a second "=", repeated
  // names join their values with ",". No percent-decoding. None when absent.
  static std::optional<std::string> GetParameterFromURL(const std::string& param, const std::string& url);

  // Blocks the calling thread for up to 3 s while it fetches the probe page
  // (setting "internet_probe_url"); true when the page answered, false on
  // any failure. Never call it from a per-frame notice.
  static bool GetInternetConnectionAvailable();
  // The probe's request, for callers that wait for its answer without
  // blocking.
  static engine::WebRequest InternetProbeRequest();
  // The page both internet probes fetch (setting "internet_probe_url").
  static std::string InternetProbeUrl();

  // Writes `data` as the whole text of file `name` in the persistent data
  // folder. The name must be a plain file name; a refused name or a failed
  // write is logged as an error and answered false.
  static bool SaveTxtFile(const std::string& name, const std::string& data);

  // The mode-choice screen to return to.
  std::string GetUiModeSelectionName() const;
  std::string GetUiSearchingPlayersName() const { return "UiSearchingPlayersVs4"; }

  // Deletes every preference key (the store's and the quests' too); nothing
  // in the game calls it.
  void ResetGame();

  // One preference the cloud save carries, with its value tag ('i' int,
  // 'f' float, 's' text) and the default it reads as when never written.
  // "player_name" and "UserCountry" are read through GetPlayerName and
  // GetCountry.
  struct CloudSaveKey {
    std::string key;
    char type = 'i';
    int intDefault = 0;
    float floatDefault = 0.0f;
  };
  // The keys the cloud save carries, in the order it writes them: the fixed
  // keys, seven per bike (paint and the four upgrades), one per story level.
  static std::vector<CloudSaveKey> CloudSaveKeys(int storyLevelCount);
  // The cloud save carries the state of story level n as
  // "story_mode_level_state<n>" (plain decimal); a restore takes the keys
  // of every n below this bound, whatever this game's story mode holds, so
  // another device's progress is not dropped on the way.
  static constexpr int kMaxStoryLevels = 1000;
  static bool IsStoryLevelKey(std::string_view key);

  // A fresh app run for tests: the cached name and every in-memory value are
  // dropped and the sub-configurations made again.
  void ResetForTests();

 private:
  Configuration() = default;
  void CreateParts();

  static Configuration* g_instance;

  std::unique_ptr<BikeConfiguration> _bike;
  std::unique_ptr<TimeConfiguration> _time;
  std::unique_ptr<GPSConfiguration> _gps;
  std::unique_ptr<ScoresConfiguration> _scores;
  std::unique_ptr<PushIapConfiguration> _pushiap;
  std::unique_ptr<PushRateConfiguration> _pushRate;
  std::unique_ptr<GameModeConfiguration> _gameMode;
  std::unique_ptr<WeatherConfiguration> _Weather;

  bool _openFromDynamicLink = false;
  std::string _playerName;
  eDriver _lastDriverViewed = eDriver::DriverMale1;
};
