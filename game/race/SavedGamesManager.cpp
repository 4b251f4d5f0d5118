/*
 * Moves a save between the running game and the cloud slot, with one pending request for each kind
 * of operation. Begin hands out a tag and starts a time-out; the service's answer and the time-out
 * then compete, and whichever first finds the tag still pending calls the caller's callback. Save
 * packs the inventory and the configuration into one blob. Restoring takes two steps that share
 * `_savedGameData`: opening fills in the times, loading adds the bytes and hands everything to
 * ProcessSavedData.
 */
#include "game/race/SavedGamesManager.h"

#include <sys/utsname.h>

#include <fstream>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WallClock.h"
#include "engine/format/BinaryReader.h"
#include "engine/format/BinaryWriter.h"
#include "engine/platform/GamesService.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/core/TimeConfiguration.h"
#include "game/race/ConfigurationSerializer.h"
#include "game/services/GooglePlayServicesCloud.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/MyStore.h"
#include "game/store/library/StoreInventorySerializer.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/race/StoryMode.h"

using namespace engine;

namespace {

// The handler's word counts when there is one; the service itself is asked only without it.
bool SignedIn() {
  if (GooglePlayServicesHandler* handler = GooglePlayServicesHandler::Instance()) return handler->Logued();
  return GamesService::Instance().IsAuthenticated();
}

// The counterpart of ReadBytes: three bytes of content take seven, four for the length and three
// for the run.
void WriteBytes(BinaryWriter& writer, std::span<const std::uint8_t> bytes) {
  writer.WriteInt32(static_cast<int32_t>(bytes.size()));
  for (std::uint8_t b : bytes) writer.WriteByte(b);
}

// A length-prefixed byte run at the start of `rest`; none when the length
// is negative or runs past the end. `rest` moves past it.
std::optional<std::vector<std::uint8_t>> ReadBytes(std::span<const std::uint8_t>& rest) {
  BinaryReader reader(rest);
  std::optional<int32_t> length = reader.ReadCount(std::numeric_limits<int32_t>::max(), 1);
  if (!length) return std::nullopt;
  // The reader stands just behind the length, so the run starts there. With 10 bytes left and a
  // length of 3, the run is bytes 4 to 6 and `rest` keeps the last 3.
  std::span<const std::uint8_t> run = rest.subspan(reader.position(), static_cast<size_t>(*length));
  rest = rest.subspan(reader.position() + run.size());
  return std::vector<std::uint8_t>(run.begin(), run.end());
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

}  // namespace

SavedGamesManager::SavedGamesManager() {
  // Both story hooks look the scene up on each call, so they follow whichever StoryMode is there
  // at that moment. Without one, the level count is 0 and the re-read does nothing.
  StoryLevelsCount = [] {
    Main* root = Main::Instance();
    StoryMode* story = root ? root->StoryMode() : nullptr;
    return story ? story->GetLevelsCount() : 0;
  };
  StoryInit = [] {
    Main* root = Main::Instance();
    if (StoryMode* story = root ? root->StoryMode() : nullptr) story->Init();
  };
}

// A copy is a fresh manager with the authored settings.
SavedGamesManager::SavedGamesManager(const SavedGamesManager& other)
    : MonoBehaviour(other),
      _timeout(other._timeout),
      _debug(other._debug),
      StoryLevelsCount(other.StoryLevelsCount),
      StoryInit(other.StoryInit) {}

// Calling an empty std::function throws, so a cleared hook counts as no levels.
int SavedGamesManager::LevelsCount() const { return StoryLevelsCount ? StoryLevelsCount() : 0; }

std::string SavedGamesManager::DeviceModel() {
  // The machine's model as its firmware names it, else its architecture.
  std::ifstream product("/sys/class/dmi/id/product_name");
  std::string model;
  if (product && std::getline(product, model)) {
    model = Trimmed(model);
    if (!model.empty()) return model;
  }
  // Reached when the product name is missing, unreadable or blank; gives text such as "Linux
  // x86_64".
  utsname system{};
  if (uname(&system) == 0) return std::string(system.sysname) + " " + system.machine;
  return "Desktop";
}

// The order here must match ReadBlob, as no part carries a name or a marker. A 12-character time
// with 3 store bytes and 2 configuration bytes makes 1 + 12 + 4 + 3 + 4 + 2 = 26 bytes.
std::vector<std::uint8_t> SavedGamesManager::BuildBlob(const std::string& time, std::span<const std::uint8_t> store,
                                                       std::span<const std::uint8_t> configuration) {
  BinaryWriter writer;
  writer.WriteString(time);
  WriteBytes(writer, store);
  WriteBytes(writer, configuration);
  return writer.take();
}

std::optional<SavedGamesManager::Blob> SavedGamesManager::ReadBlob(std::span<const std::uint8_t> blob) {
  Blob read;
  BinaryReader reader(blob);
  std::optional<std::string> time = reader.ReadString();
  // Each part is read only if the one before it was, so the single test of `configuration` below
  // covers all three.
  std::span<const std::uint8_t> rest = blob.subspan(time ? reader.position() : blob.size());
  std::optional<std::vector<std::uint8_t>> store = time ? ReadBytes(rest) : std::nullopt;
  std::optional<std::vector<std::uint8_t>> configuration = store ? ReadBytes(rest) : std::nullopt;
  if (!configuration) {
    Debug::LogError("SavedGamesManager: the saved game of " + std::to_string(blob.size()) +
                    " bytes is truncated or its lengths exceed it");
    return std::nullopt;
  }
  // Left-over bytes mean the lengths do not describe this blob, so it is refused even though each
  // part could be read.
  if (!rest.empty()) {
    Debug::LogError("SavedGamesManager: " + std::to_string(rest.size()) + " bytes follow the saved configuration");
    return std::nullopt;
  }
  read.time = std::move(*time);
  read.store = std::move(*store);
  read.configuration = std::move(*configuration);
  return read;
}

SavedGamesManager::Request& SavedGamesManager::RequestOf(Kind kind) {
  switch (kind) {
    case Kind::Save: return _save;
    case Kind::Open: return _open;
    case Kind::Load: break;
  }
  return _load;
}

// Call this before storing the new callback: a replaced request is failed through the callback
// still held in the member, which must be the old one.
std::uint64_t SavedGamesManager::Begin(Kind kind) {
  if (RequestOf(kind).waiting) Fail(kind);  // replaced: its caller still gets one answer
  Request& request = RequestOf(kind);
  // One counter serves all the kinds, so a tag is not used twice.
  request.tag = _nextTag++;
  request.waiting = true;
  StartCoroutine(iTimeout(kind, request.tag));
  return request.tag;
}

// Each service answer passes through here before it changes any state or calls back. Once a
// request has timed out, `waiting` is false and the late answer stops here; once it was replaced,
// the tags differ.
bool SavedGamesManager::Finish(Kind kind, std::uint64_t tag) {
  Request& request = RequestOf(kind);
  if (!request.waiting || request.tag != tag) {
    if (_debug) Debug::Log("SavedGamesManager: ignored the answer of an earlier request");
    return false;
  }
  request.waiting = false;
  return true;
}

// Clears the pending mark and takes the callback out before calling it, so a callback that starts
// another request of this kind neither finds the old one pending nor loses its own callback.
void SavedGamesManager::Fail(Kind kind) {
  RequestOf(kind).waiting = false;
  switch (kind) {
    case Kind::Save:
      if (auto callback = std::exchange(_Ext_SaveCallback, nullptr)) callback(false);
      break;
    case Kind::Open:
      if (auto callback = std::exchange(_Ext_openGameCallback, nullptr)) callback(false, TimeSpan::MinValue(), "error");
      break;
    case Kind::Load:
      if (auto callback = std::exchange(_Ext_loadCallback, nullptr)) callback(false);
      break;
  }
}

// One routine per request, with that request's own deadline; it ends once
// its request is answered or replaced.
engine::Routine SavedGamesManager::iTimeout(Kind kind, std::uint64_t tag) {
  engine::WallDeadline deadline(_timeout);
  for (;;) {
    co_await engine::NextFrame();
    // Looked up again after each wait, since the request may have changed meanwhile. If tag 5 was
    // replaced by tag 6, the routine of 5 ends here and leaves 6 to its own routine.
    const Request& request = RequestOf(kind);
    if (!request.waiting || request.tag != tag) co_return;
    if (deadline.passed()) {
      if (_debug) Debug::Log("SavedGamesManager: no answer within " + std::to_string(_timeout) + " s");
      Fail(kind);
      co_return;
    }
  }
}

// Failures come at two speeds: a missing store answers at once, while no sign-in or no cloud
// object leaves the request pending until iTimeout fails it.
void SavedGamesManager::Save(LoginDelegate callback) {
  std::uint64_t tag = Begin(Kind::Save);
  _Ext_SaveCallback = std::move(callback);
  if (_debug) Debug::Log("Save handler");

  MyStore* store = MyStore::Instance();
  if (!store) {
    // A blob without the inventory would empty it wherever it is restored.
    Debug::LogError("SavedGamesManager: no store in the scene, nothing saved");
    if (Finish(Kind::Save, tag))
      if (auto answer = std::exchange(_Ext_SaveCallback, nullptr)) answer(false);
    return;
  }
  Configuration& configuration = Configuration::Instance();
  std::string time = TimeConfiguration::Serialize(TimeConfiguration::Now());
  // openCallback reads the save time back from the text before the first '|', so the time must
  // come first and hold no '|'.
  std::string description = time + "|" + DeviceModel();
  std::vector<std::uint8_t> blob =
      BuildBlob(time, store->getByteSave(), Configuration::Instance().getByteSave(LevelsCount()));
  // Brought up to date just before it is read, so the total sent beside the blob includes the time
  // played up to now.
  configuration.Time().UpdateTotalPlayedTime();
  TimeSpan playedTime = configuration.Time().getTotalPlayedTime();

  if (!SignedIn()) return;  // the time-out answers
  GooglePlayServicesCloud* cloud = GooglePlayServicesCloud::Instance();
  if (!cloud) return;
  // The service may answer after this manager is gone; the callback holds a Ref and does nothing
  // when it no longer yields a manager.
  Ref<SavedGamesManager> self(this);
  cloud->SaveGame(std::move(blob), playedTime.Ticks(), description, [self, tag](bool ok) {
    if (SavedGamesManager* manager = self.get()) manager->saveCallback(tag, ok);
  });
}

void SavedGamesManager::saveCallback(std::uint64_t tag, bool ok) {
  if (!Finish(Kind::Save, tag)) return;
  // Set only after the service confirms, so a failed save leaves the previous save time in place.
  if (ok) Configuration::Instance().Time().setGPSLastSaveTime(TimeConfiguration::Now());
  if (_debug) Debug::Log(ok ? "Game Saved" : "Game Save error");
  if (auto callback = std::exchange(_Ext_SaveCallback, nullptr)) callback(ok);
}

// Sign-in is not tested here, unlike in Save and LoadSavedGame; the service's `ok` decides.
// Without a cloud object the time-out answers.
void SavedGamesManager::OpenSavedGame(OpenCallback callback) {
  if (_debug) Debug::Log("OpenSavedGame handler");
  std::uint64_t tag = Begin(Kind::Open);
  _Ext_openGameCallback = std::move(callback);
  GooglePlayServicesCloud* cloud = GooglePlayServicesCloud::Instance();
  if (!cloud) return;
  Ref<SavedGamesManager> self(this);
  cloud->OpenSavedGame([self, tag](bool ok, TimeSpan playedTime, std::optional<std::string> description) {
    if (SavedGamesManager* manager = self.get()) manager->openCallback(tag, ok, playedTime, description);
  });
}

void SavedGamesManager::openCallback(std::uint64_t tag, bool ok, TimeSpan playedTime,
                                     const std::optional<std::string>& description) {
  std::string text = description.value_or("");
  Debug::Log("openSavedGameCallback desc:" + text);
  // A stale answer must stop before the lines below, or it would overwrite the times kept for the
  // next load.
  if (!Finish(Kind::Open, tag)) return;
  _savedGameData.PlayedTime = playedTime;
  bool found = false;
  if (ok) {
    // "yyyyMMddHHmm|model" is cut at 12, leaving the time; without a '|' the whole text is parsed.
    // MinValue marks a time that is missing or unreadable, and the slot then counts as not found
    // even though the service answered ok.
    _savedGameData.LastSavedTime =
        description ? TimeConfiguration::Parse(text.substr(0, text.find('|'))) : DateTime::MinValue();
    found = _savedGameData.LastSavedTime != DateTime::MinValue();
  }
  if (auto callback = std::exchange(_Ext_openGameCallback, nullptr)) callback(found, playedTime, text);
}

// Run OpenSavedGame first and let it answer: the restore takes its played time and save time from
// `_savedGameData`, which only openCallback fills.
void SavedGamesManager::LoadSavedGame(LoginDelegate callback) {
  std::uint64_t tag = Begin(Kind::Load);
  _Ext_loadCallback = std::move(callback);
  if (!SignedIn()) return;  // the time-out answers
  GooglePlayServicesCloud* cloud = GooglePlayServicesCloud::Instance();
  if (!cloud) return;
  Ref<SavedGamesManager> self(this);
  cloud->LoadGameData([self, tag](std::vector<std::uint8_t> bytes) {
    if (SavedGamesManager* manager = self.get()) manager->loadCallback(tag, std::move(bytes));
  });
}

void SavedGamesManager::loadCallback(std::uint64_t tag, std::vector<std::uint8_t> bytes) {
  if (_debug) Debug::Log("loadCallback handler");
  if (!Finish(Kind::Load, tag)) return;
  bool restored = false;
  // No bytes means there is nothing to restore; the caller gets false and the game's state is
  // untouched.
  if (!bytes.empty()) {
    if (std::optional<Blob> blob = ReadBlob(bytes)) {
      // Only the two byte images are taken. The blob's own time text is not used, so the times
      // from the last open stay in effect.
      _savedGameData.StoreData = std::move(blob->store);
      _savedGameData.ConfigurationData = std::move(blob->configuration);
      restored = ProcessSavedData(_savedGameData);
    }
  }
  if (auto callback = std::exchange(_Ext_loadCallback, nullptr)) callback(restored);
}

// Works in two halves: up to the store test nothing in the game is changed, and after it nothing
// can fail by return value. A new check belongs in the first half, or a refused save would leave
// the game half restored.
bool SavedGamesManager::ProcessSavedData(const sSavedGameData& data) {
  // Read into a separate object, so a bad image is found before ApplyToConfiguration touches the
  // live configuration.
  ConfigurationSerializer configurationImage;
  if (!configurationImage.DeserializeFromByteArray(data.ConfigurationData)) {
    Debug::LogError("SavedGamesManager: the saved configuration does not read; nothing restored");
    return false;
  }
  if (!StoreInventorySerializer::IsValidImage(data.StoreData)) {
    Debug::LogError("SavedGamesManager: the saved inventory does not read; nothing restored");
    return false;
  }
  MyStore* store = MyStore::Instance();
  if (!store) {
    Debug::LogError("SavedGamesManager: no store in the scene; nothing restored");
    return false;
  }

  Configuration& configuration = Configuration::Instance();
  // This device's language and controls stay as they are.
  const bool languageLoaded = LanguageSettings::initialized();
  // Before LanguageSettings is initialized there is no choice to keep; the value is then a filler
  // that is never written back.
  const SystemLanguage language = languageLoaded ? LanguageSettings::currenLanguage() : SystemLanguage{};
  const eControls controls = configuration.getControls();
  const int controlsChanged = configuration.GetControlsChanged();
  const bool controlChoiceSeen = configuration.GetControlSelectionShowed();

  configuration.Time().setGPSLastSaveTime(data.LastSavedTime);
  configuration.Time().setTotalPlayedTime(data.PlayedTime);
  configurationImage.ApplyToConfiguration();

  // Put back after the save's values, which would otherwise win: a player
  // who answered the controls question here is not asked it again.
  if (languageLoaded) LanguageSettings::SetLanguage(language, true);
  configuration.setControls(controls);
  configuration.SetControlsChanged(controlsChanged);
  // Only a choice already seen is put back. If this device has not shown it, the save's own value
  // stands.
  if (controlChoiceSeen) configuration.SetControlSelectionShowed();

  store->setByte(data.StoreData);
  // Runs once both the configuration and the inventory are in place, so it sees the restored
  // values of both.
  configuration.InitAdsEnabled();
  // Has to follow ApplyToConfiguration: the level states travel in the configuration bytes, and an
  // earlier re-read would pick up the old ones.
  if (StoryInit) StoryInit();

  // A restored veteran never sees the first-run flow again.
  if (configuration.GameMode().GetGamesPlayed() > 0) {
    // The count tested above is the restored one. With 0 games played these marks stay as the save
    // left them; from 1 on they are all set, whatever the save held.
    configuration.GameMode().SetDemoRaceFinished();
    configuration.GameMode().SetFirstPlayModePlayed();
    configuration.SetTutorialControlsShowed();
    configuration.SetControlSelectionShowed();
    configuration.SetTutorialState(3);
  }
  return true;
}

// Not a tracked request: it has no tag, time-out or answer, and without a cloud object it does
// nothing.
void SavedGamesManager::ShowSavedGames() {
  if (GooglePlayServicesCloud* cloud = GooglePlayServicesCloud::Instance()) cloud->ShowSavedGames();
}

// Untracked as well, so the caller does not learn the result, and a pending save, open or load is
// left as it is.
void SavedGamesManager::DeleteSavedGames() {
  if (GooglePlayServicesCloud* cloud = GooglePlayServicesCloud::Instance()) cloud->DeleteSavedGames();
}
