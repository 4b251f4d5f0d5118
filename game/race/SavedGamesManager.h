#pragma once
// Saves the player's progress to the games service's cloud slot and brings
// it back. The blob, in order:
//   time text (string: "yyyyMMddHHmm", local time of the save)
//   int32 store length, then the store's inventory bytes
//   int32 configuration length, then the configuration bytes
// Strings are a 7-bit-encoded UTF-8 length and the bytes; int32 is little
// endian. Beside the blob the service keeps a description (the time text,
// "|", the device's model) and the total played time.
//
// Every request is answered exactly once: by the service, or with failure
// when 15 s of wall time pass first (the service answers from outside the
// frame loop, so frames cannot measure it). Each request carries its own tag and
// its own time-out, so an answer that comes for an earlier request (one
// that timed out or was replaced) is ignored and never reaches a newer
// request's callback. A new request of a kind replaces a pending one of the
// same kind, which is answered with failure at once. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "game/services/LoginDelegate.h"

class SavedGamesManager : public engine::MonoBehaviour {
 public:
  using OpenCallback = std::function<void(bool found, engine::TimeSpan playedTime, std::string description)>;

  struct sSavedGameData {
    engine::TimeSpan PlayedTime;
    engine::DateTime LastSavedTime;
    std::vector<std::uint8_t> StoreData;
    std::vector<std::uint8_t> ConfigurationData;
  };

  // The three parts of a blob.
  struct Blob {
    std::string time;
    std::vector<std::uint8_t> store;
    std::vector<std::uint8_t> configuration;
  };

  SavedGamesManager();
  SavedGamesManager(const SavedGamesManager& other);

  // ---- authored ----
  float _timeout = 15.0f;
  bool _debug = true;
  // The story mode as the save needs it: its number of levels (whose states
  // travel in the configuration bytes) and its re-read of those states
  // after a restore. They answer through the scene's StoryMode.
  std::function<int()> StoryLevelsCount;
  std::function<void()> StoryInit;

  // Writes the blob to the cloud slot; the answer is whether it was
  // written. Answers false (after the time-out) when no player is signed
  // in, and at once when the scene has no store to save.
  void Save(LoginDelegate callback);
  // Opens the slot: found when it holds a save with a readable time. Its
  // played time and save time are kept for the next load.
  void OpenSavedGame(OpenCallback callback);
  // Reads the slot and restores it (see ProcessSavedData); false when no
  // player is signed in, the slot is empty, or the blob does not read.
  void LoadSavedGame(LoginDelegate callback);
  void ShowSavedGames();
  void DeleteSavedGames();

  // Restores a read save: the played and save times, the configuration,
  // then the inventory, keeping this device's language and controls. Both
  // byte images are read whole before anything is written; if either does
  // not read, or the scene has no store, nothing changes and the answer is
  // false.
  bool ProcessSavedData(const sSavedGameData& data);

  static std::vector<std::uint8_t> BuildBlob(const std::string& time, std::span<const std::uint8_t> store,
                                             std::span<const std::uint8_t> configuration);
  // None (logged) when the blob is truncated, a length exceeds what
  // remains, or bytes follow the configuration.
  static std::optional<Blob> ReadBlob(std::span<const std::uint8_t> blob);
  // The device's model name, for the save's description.
  static std::string DeviceModel();

  // A request of any kind is waiting for its answer.
  bool waiting() const { return _save.waiting || _open.waiting || _load.waiting; }
  const sSavedGameData& savedGameData() const { return _savedGameData; }

 private:
  enum class Kind { Save, Open, Load };
  struct Request {
    std::uint64_t tag = 0;
    bool waiting = false;
  };

  Request& RequestOf(Kind kind);
  // Answers a pending request of the kind with failure, then starts a new
  // one with its own tag and time-out.
  std::uint64_t Begin(Kind kind);
  // True when `tag` is the kind's pending request; it is then no longer
  // pending. A stale tag is logged (debug) and answers false.
  bool Finish(Kind kind, std::uint64_t tag);
  void Fail(Kind kind);
  engine::Routine iTimeout(Kind kind, std::uint64_t tag);
  int LevelsCount() const;

  void saveCallback(std::uint64_t tag, bool ok);
  void openCallback(std::uint64_t tag, bool ok, engine::TimeSpan playedTime,
                    const std::optional<std::string>& description);
  void loadCallback(std::uint64_t tag, std::vector<std::uint8_t> bytes);

  std::uint64_t _nextTag = 1;
  Request _save;
  Request _open;
  Request _load;
  LoginDelegate _Ext_SaveCallback;
  OpenCallback _Ext_openGameCallback;
  LoginDelegate _Ext_loadCallback;
  sSavedGameData _savedGameData;
};
