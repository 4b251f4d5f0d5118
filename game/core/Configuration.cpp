/*
 * Keeps the player's settings and progress marks as preferences and gives access to the more
 * specialised configuration parts from one shared instance. Most getters read the preferences on
 * each call; the player's name is also cached in memory. Instance creates the object and then its
 * parts, and code run by those parts may already ask for the instance. CloudSaveKeys lists the
 * preferences that make up a cloud save, while getByteSave and setByteSave pass the work to
 * ConfigurationSerializer. The internet probe and the text file writer stand apart from this
 * state.
 */
#include "game/core/Configuration.h"
#include "game/race/ConfigurationSerializer.h"
#include "game/race/GhostBikeNameGenerator.h"

#include <chrono>
#include <fstream>
#include <future>
#include <memory>

#include "engine/app/Application.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/core/Common.h"

using namespace engine;

namespace {

// These texts are the names under which values are stored. After a change to one, its getter finds
// nothing and returns its fallback, and a cloud save that carries the key uses the new name as
// well.
constexpr const char* kSessionCountKey = "session_count";
constexpr const char* kNameManuallyKey = "SetPlayerNameManually";
constexpr const char* kPlayerNameKey = "player_name";
constexpr const char* kDriverKey = "PlayerConductor";
constexpr const char* kCountryKey = "UserCountry";
constexpr const char* kCamaraKey = "Camara";
constexpr const char* kTutorialShowKey = "TutorialShow";
constexpr const char* kLoginRewardShowKey = "LoginRewardShow";
constexpr const char* kLoginRewardPopupKey = "LoginRewardPopupShowed";
constexpr const char* kMusicKey = "Music";
constexpr const char* kSoundKey = "Sound";
constexpr const char* kControlsChangedKey = "ControlsChangedinGuicontrols";
constexpr const char* kControlSelectionKey = "controlsSelectionShowed";
constexpr const char* kDynamicLinkIdsKey = "dynamiclink_ids";
constexpr const char* kLocalPlayerIdKey = "local_qzoplayer_id";
constexpr const char* kShowInviteKey = "showInvite";
constexpr const char* kChallengeDeeplinkKey = "challenge_mode_deeplink";
constexpr const char* kUserProfileShowedKey = "UiUserProfileShowed";

// The internet probes: a well-known public page over plain HTTP whose first
// characters carry the web-page marker of the challenge facade's check,
// replaceable by a setting (tests point it at their local web service).
constexpr const char* kProbeUrlSetting = "internet_probe_url";
constexpr const char* kDefaultProbeUrl = "http://www.google.com/";
// Limits the request itself; GetInternetConnectionAvailable adds half a second to it for its own
// wait.
constexpr double kProbeSeconds = 3.0;

// Only a stored 1 is true; any other number reads as false. The fallback decides for a key that
// was never stored.
bool Flag(const char* key, int fallback = 0) { return PlayerPrefs::GetInt(key, fallback) == 1; }
void SetFlag(const char* key) { PlayerPrefs::SetInt(key, 1); }
// The fallback 1 must match the one in getMusic and getSound. A setting never stored reads as on,
// so the first toggle stores 0; with a fallback of 0 it would store 1 and the player would notice
// no change.
void Toggle(const char* key) { PlayerPrefs::SetInt(key, Flag(key, 1) ? 0 : 1); }

// Splitting "a/b/" at '/' gives "a", "b" and an empty last part, and a text without the separator
// comes back whole as one part. The result therefore has at least one element, which lets callers
// use index 0 unchecked.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t next = text.find(at, from);
    if (next == std::string::npos) {
      parts.push_back(text.substr(from));
      return parts;
    }
    parts.push_back(text.substr(from, next - from));
    from = next + 1;
  }
}


// A plain file name: no folder separators, no way up, nothing the file
// system would read as a path.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == ".") return false;
  // Two dots are refused anywhere in the name, so "a..b" fails as well as "../a".
  if (name.find("..") != std::string::npos) return false;
  for (char c : name) {
    // A zero character would end the path early wherever it is handled as a C string, so the file
    // opened would not be the one named.
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

// Set on the thread that is making the instance's parts, so that code run
// meanwhile reaches the instance instead of waiting for itself.
thread_local bool t_makingParts = false;

}  // namespace

// Null until the first call of Instance, which sets it before the parts are made.
Configuration* Configuration::g_instance = nullptr;

Configuration& Configuration::Instance() {
  // A second entry on the same thread while the static below is being initialised would be
  // undefined behaviour, so such calls return here. They get an instance whose later parts may
  // still be null: code run while _time is made finds _bike ready but not yet _gps.
  if (t_makingParts) return *g_instance;
  // A function-local static is made once, under a lock: other threads wait
  // here until the instance and all its parts exist.
  static Configuration* const instance = [] {
    static Configuration made;
    g_instance = &made;  // published before its parts, as they may ask for it
    // Raised for this thread only. Another thread must not take the short way, as it would see
    // parts half made; it waits at the static instead.
    t_makingParts = true;
    made.CreateParts();
    t_makingParts = false;
    return &made;
  }();
  return *instance;
}

// Replaces any parts that exist, so a pointer or reference to an old part dangles after
// ResetForTests. The order decides which parts a constructor can already reach through Instance.
void Configuration::CreateParts() {
  _bike = std::make_unique<BikeConfiguration>();
  _time = std::make_unique<TimeConfiguration>();
  _gps = std::make_unique<GPSConfiguration>();
  _scores = std::make_unique<ScoresConfiguration>();
  _pushiap = std::make_unique<PushIapConfiguration>();
  _pushRate = std::make_unique<PushRateConfiguration>();
  _gameMode = std::make_unique<GameModeConfiguration>();
  _Weather = std::make_unique<WeatherConfiguration>();
}

// Resets only what lives in memory. The preferences stay, so the next GetPlayerName reads the
// stored name again.
void Configuration::ResetForTests() {
  _playerName.clear();
  _openFromDynamicLink = false;
  _lastDriverViewed = eDriver::DriverMale1;
  CreateParts();
}

int Configuration::GetSessionCount() const { return PlayerPrefs::GetInt(kSessionCountKey, 0); }
void Configuration::AddSession() { PlayerPrefs::SetInt(kSessionCountKey, GetSessionCount() + 1); }

void Configuration::setPlayerNameManually() { SetFlag(kNameManuallyKey); }
bool Configuration::IsPlayerNameManuallySetted() const { return Flag(kNameManuallyKey); }

// "NoName" means no name, in memory too: after the consent withdrawal sets
// it, the next read makes a new guest name.
std::string Configuration::GetPlayerName() {
  if (!_playerName.empty() && _playerName != Common::MultiplayerNoName) return _playerName;
  _playerName = PlayerPrefs::GetString(kPlayerNameKey, Common::MultiplayerNoName);
  // SetPlayerName also stores the guest name, so later reads and later runs return the same one
  // instead of drawing another.
  if (_playerName == Common::MultiplayerNoName) SetPlayerName(GhostBikeNameGenerator::GetRandomGuestName());
  return _playerName;
}

void Configuration::SetPlayerName(const std::string& name) {
  // The cached name must change together with the stored one, because GetPlayerName prefers the
  // cache and would go on returning the old name.
  _playerName = name;
  PlayerPrefs::SetString(kPlayerNameKey, name);
}

eDriver Configuration::getDriverType() const { return static_cast<eDriver>(PlayerPrefs::GetInt(kDriverKey, 0)); }
void Configuration::setDriverType(eDriver driver) { PlayerPrefs::SetInt(kDriverKey, static_cast<int>(driver)); }

std::string Configuration::GetCountry() const {
  std::string country = PlayerPrefs::GetString(kCountryKey, "");
  // A stored country wins. The wrapper's answer is not stored, so it is asked again on each call
  // until SetCountry stores one.
  return country.empty() ? QzoWrapper::Instance().GetCountry() : country;
}

void Configuration::SetCountry(const std::string& country) { PlayerPrefs::SetString(kCountryKey, country); }

eCamara Configuration::getCamara() const {
  // Without a stored choice the camera is first person. The enum's number is what is stored, so
  // existing enumerators must keep their values.
  return static_cast<eCamara>(PlayerPrefs::GetInt(kCamaraKey, static_cast<int>(eCamara::CamaraFirstPerson)));
}
void Configuration::setCamara(eCamara camara) { PlayerPrefs::SetInt(kCamaraKey, static_cast<int>(camara)); }

void Configuration::SetTutorialControlsShowed() { SetFlag(kTutorialShowKey); }
bool Configuration::GetTutorialControlsShowed() const { return Flag(kTutorialShowKey); }
void Configuration::setFacebookLoginRewardShowed() { SetFlag(kLoginRewardShowKey); }
bool Configuration::getFacebookLoginRewardShowed() const { return Flag(kLoginRewardShowKey); }
void Configuration::setFacebookLoginRewardPopupShowed() { SetFlag(kLoginRewardPopupKey); }
bool Configuration::getFacebookLoginRewardPopupShowed() const { return Flag(kLoginRewardPopupKey); }

bool Configuration::getMusic() const { return Flag(kMusicKey, 1); }
void Configuration::changeMusic() { Toggle(kMusicKey); }
bool Configuration::getSound() const { return Flag(kSoundKey, 1); }
void Configuration::changeSound() { Toggle(kSoundKey); }

eControls Configuration::getControls() const { return static_cast<eControls>(PlayerPrefs::GetInt(Common::keyControls, 0)); }
void Configuration::setControls(eControls controls) { PlayerPrefs::SetInt(Common::keyControls, static_cast<int>(controls)); }
void Configuration::SetControlsChanged(int state) { PlayerPrefs::SetInt(kControlsChangedKey, state); }
int Configuration::GetControlsChanged() const { return PlayerPrefs::GetInt(kControlsChangedKey, 0); }
void Configuration::SetControlSelectionShowed() { SetFlag(kControlSelectionKey); }
bool Configuration::GetControlSelectionShowed() const { return Flag(kControlSelectionKey); }

bool Configuration::GetAdsEnabled() const { return Flag(Common::keyAdsEnabled, 1); }

void Configuration::SetAdsDisabled() {
  // The stored 0 is what makes the choice last: InitAdsEnabled passes it to the wrapper when it
  // runs again, while the next calls act on the running game.
  PlayerPrefs::SetInt(Common::keyAdsEnabled, 0);
  QzoWrapper::Instance().SetAdsEnabled(false);
  // Its answer is not needed here.
  if (CrossPromotionManager* crossPromotion = CrossPromotionManager::Instance()) crossPromotion->OnAdsRemoved();
  Debug::Log("SetAdsDisabled");
}

void Configuration::InitAdsEnabled() {
  QzoWrapper::Instance().SetBannerPosition(1);
  QzoWrapper::Instance().SetAdsEnabled(GetAdsEnabled());
}

// Each id is stored with a slash behind it, so "a/b/" comes back as "a", "b" and an empty string.
// Callers have to expect that empty last element.
std::vector<std::string> Configuration::GetDynamicLinkIds() const {
  return SplitKeepingEmpty(PlayerPrefs::GetString(kDynamicLinkIdsKey, ""), '/');
}

// An id must not contain a slash, or it would be read back as two. Repeated ids are kept, and
// _openFromDynamicLink lives in memory only.
void Configuration::AddDynamicLinkId(const std::string& id) {
  PlayerPrefs::SetString(kDynamicLinkIdsKey, PlayerPrefs::GetString(kDynamicLinkIdsKey, "") + id + "/");
  _openFromDynamicLink = true;
}

// Empties the stored list only; _openFromDynamicLink keeps its value.
void Configuration::ClearDynamicLinkIds() { PlayerPrefs::SetString(kDynamicLinkIdsKey, ""); }

std::string Configuration::GetLocalQzoPlayerId() const { return PlayerPrefs::GetString(kLocalPlayerIdKey, ""); }
void Configuration::SetLocalQzoPlayerId(const std::string& id) { PlayerPrefs::SetString(kLocalPlayerIdKey, id); }

void Configuration::ShowInvite() { SetFlag(kShowInviteKey); }
bool Configuration::getShowInvite() const { return Flag(kShowInviteKey); }
void Configuration::SetChallengeModeXDeeplink() { SetFlag(kChallengeDeeplinkKey); }

int Configuration::GetTutorialState() const { return PlayerPrefs::GetInt(Common::keyTutorialState, 0); }
void Configuration::SetTutorialState(int state) { PlayerPrefs::SetInt(Common::keyTutorialState, state); }
bool Configuration::GetUiUserProfileShowed() const { return Flag(kUserProfileShowedKey); }
void Configuration::SetUiUserProfileShowed() { SetFlag(kUserProfileShowedKey); }

// Takes the part after '?', or the whole text when there is none, and joins repeated parameters
// with commas: "p?a=1&b=2&a=3" gives "1,3" for a. A parameter without '=' gives an empty string,
// while an absent one gives nullopt. Values come back as written, without percent-decoding.
std::optional<std::string> Configuration::GetParameterFromURL(const std::string& param, const std::string& url) {
  std::vector<std::string> halves = SplitKeepingEmpty(url, '?');
  const std::string& query = halves.size() > 1 ? halves[1] : url;
  if (query.empty()) return std::nullopt;
  std::optional<std::string> value;
  for (const std::string& piece : SplitKeepingEmpty(query, '&')) {
    std::string name = piece;
    std::string text;
    if (piece.find('=') != std::string::npos) {
      std::vector<std::string> parts = SplitKeepingEmpty(piece, '=');
      name = parts[0];
      // Splitting a piece that contains '=' yields at least two parts, so index 1 exists.
      text = parts[1];
    }
    if (name != param) continue;
    // The first match sets the value even when it is empty, so a later match still adds a comma:
    // "a&a=3" gives ",3".
    value = value ? *value + "," + text : text;
  }
  return value;
}

// The request runs on the network thread; this thread only waits for its
// answer, a little longer than the request's own limit in case the network
// thread is stopping and never answers.
std::string Configuration::InternetProbeUrl() { return Settings::Instance().GetString(kProbeUrlSetting, kDefaultProbeUrl); }

WebRequest Configuration::InternetProbeRequest() {
  return WebRequest::Get(InternetProbeUrl()).setTimeout(kProbeSeconds).setFollowRedirects(true);
}

bool Configuration::GetInternetConnectionAvailable() {
  // The promise is shared with the callback because the answer may come after this function has
  // given up and returned; a promise on the stack would be gone by then.
  auto answer = std::make_shared<std::promise<bool>>();
  std::future<bool> reached = answer->get_future();
  WebRequest probe = InternetProbeRequest();
  HttpClient::Shared().Start(probe, [answer](WebResponse response) { answer->set_value(response.ok()); });
  auto limit = std::chrono::duration<double>(kProbeSeconds + 0.5);
  // Blocks the caller for up to 3 + 0.5 = 3.5 s, so it should not run where a pause hurts. On the
  // network thread it would wait for an answer which that same thread has to deliver.
  if (reached.wait_for(limit) != std::future_status::ready) return false;
  return reached.get();
}

bool Configuration::SaveTxtFile(const std::string& name, const std::string& data) {
  if (!IsPlainFileName(name)) {
    Debug::LogError("SaveTxtFile: refused the file name \"" + name + "\": only a plain file name is allowed");
    return false;
  }
  std::string path = Application::persistentDataPath() + "/" + name;
  Debug::Log("writing " + path);
  // Binary mode writes the bytes exactly as given, without line-end conversion, and trunc replaces
  // an existing file instead of adding to it.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(data.data(), static_cast<std::streamsize>(data.size()));
  // Closing comes before the check because buffered data may reach the disk only now. The one test
  // below thus covers a failed open, a failed write and a failed flush.
  file.close();
  if (!file) {
    Debug::LogError("SaveTxtFile: could not write " + path);
    return false;
  }
  Debug::Log(name + " name");
  return true;
}

std::string Configuration::GetUiModeSelectionName() const {
  int old = QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kOldUiModeSelection, 0);
  // Only the value 1 selects the mode list; a missing property reads as 0 and gives the map.
  return old == 1 ? "UiModeSelectionAllModes" : "UiMenuMap";
}

// Deletes all preferences, not just the ones used by this class: the garage and the metres not yet
// reported to the games service go too.
void Configuration::ResetGame() { PlayerPrefs::DeleteAll(); }

// Gives each key with a letter for its type: i for int, s for string, f for float. The list has 24
// fixed entries, then 7 for each bike (3 paint channels and 4 upgrades) and one for each story
// level. A fallback given here should equal the one its getter uses, as with the 1 for ads, so
// that a missing value means the same in both places.
std::vector<Configuration::CloudSaveKey> Configuration::CloudSaveKeys(int storyLevelCount) {
  std::vector<CloudSaveKey> keys = {
      {Common::keyAdsEnabled, 'i', 1},
      {Common::keyRated, 'i'},
      {Common::keyTutorialState, 'i'},
      {kTutorialShowKey, 'i'},
      {kControlSelectionKey, 'i'},
      {Common::keyDemoRacePlayed, 'i'},
      {"first_play_blocked_played", 'i'},
      {kPlayerNameKey, 's'},
      {kCountryKey, 's'},
      {"games_played", 'i'},
      {kSessionCountKey, 'i'},
      {"DailyGiftIndex", 'i'},
      {"daily_gift_driver", 'i'},
      {"DailyGiftNextTime", 's'},
      {Common::keyHighScore, 'f'},
      {Common::keyScore, 'i'},
      {"custom_pack_pushed", 'i'},
      {"StarterPushedTimes", 'i'},
      {"StoreStarterPackLimitTime", 's'},
      {"NextStarterPackTime", 's'},
      {Common::keyFreeBike, 'i'},
      {Common::keyFreeDriver, 'i'},
      {Common::keyLives, 'i'},
      {Common::keyCar, 'i'},
  };
  for (int bike = 0; bike < kBikeCount; ++bike) {
    std::string b = std::to_string(bike);
    for (const char* channel : {"COLR", "COLG", "COLB"}) {
      // Must match ColorKey in BikeConfiguration, for example "COLR2_" for bike 2; 0.7 is the
      // fallback of GetCarColorRGB too.
      keys.push_back({channel + b + "_", 'f', 0, Common::MaxColorValue});
    }
    // Speed, Brake, Handling, Nitro; the paint slot is not carried.
    for (eAccesory kind : {eAccesory::Speed, eAccesory::Brake, eAccesory::Handling, eAccesory::Nitro}) {
      // The same pattern as AccesoryKey in BikeConfiguration: bike 2 with accessory number 1 is
      // "C2_1".
      keys.push_back({Common::keyCar + b + "_" + std::to_string(static_cast<int>(kind)), 'i'});
    }
  }
  for (int level = 0; level < storyLevelCount; ++level) {
    keys.push_back({Common::keyStoryLevelState + std::to_string(level), 'i'});
  }
  return keys;
}

// Accepts just the names that CloudSaveKeys can build for levels below kMaxStoryLevels: the prefix
// followed by 7 passes, while the bare prefix, 07, -1 and 7x do not.
bool Configuration::IsStoryLevelKey(std::string_view key) {
  const std::string_view prefix = Common::keyStoryLevelState;
  // For a key shorter than the prefix, substr returns the whole key, which then differs. Past this
  // line the key is at least as long as the prefix, so the next substr cannot throw.
  if (key.substr(0, prefix.size()) != prefix) return false;
  const std::string_view number = key.substr(prefix.size());
  // Allows one digit more than the highest level number has, which keeps the sum below from
  // overflowing on a long run of digits. If the maximum were 100, three digits would get through
  // and the last line would turn 100 away.
  if (number.empty() || number.size() > 1 + std::to_string(kMaxStoryLevels - 1).size()) return false;
  if (number.size() > 1 && number[0] == '0') return false;  // one spelling per level
  int level = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
    level = level * 10 + (c - '0');
  }
  // Levels count from 0, so kMaxStoryLevels itself is already out of range.
  return level < kMaxStoryLevels;
}

std::vector<std::uint8_t> Configuration::getByteSave(int storyLevelCount) const {
  return ConfigurationSerializer::getByteSave(storyLevelCount);
}

bool Configuration::setByteSave(std::span<const std::uint8_t> bytes) {
  return ConfigurationSerializer::setByteSave(bytes);
}
