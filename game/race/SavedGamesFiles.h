#pragma once
// A saved-game store in the app's own data folder with the call shapes of
// the games service's cloud slot, answering after `_time` seconds of real
// time: "SavedGames/carDrivingData.txt" holds the blob and
// "SavedGames/carDrivingEncData.txt" the played time ("[d.]hh:mm:ss"),
// "#" and the description. The game saves to the cloud; nothing calls this
// store. Main thread only; one pending answer of each kind: a new request
// replaces the pending one, whose answer is then dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/format/TimeSpan.h"

class SavedGamesFiles : public engine::MonoBehaviour {
 public:
  using OpenDelegate = std::function<void(bool found, engine::TimeSpan playedTime, std::string description)>;
  using LoadDelegate = std::function<void(std::vector<std::uint8_t> data)>;
  using SaveDelegate = std::function<void(bool written)>;

  SavedGamesFiles() = default;
  SavedGamesFiles(const SavedGamesFiles& other) : MonoBehaviour(other), _time(other._time) {}

  // ---- authored: the answers' delay, seconds ----
  int _time = 1;

  // (true, played time, description) from the text file; (false, zero, the
  // current date as text) when there is none.
  void OpenGameData(OpenDelegate callback);
  // The blob, or no bytes when there is none.
  void LoadGameData(LoadDelegate callback);
  // Writes both files; answers whether both were written.
  void SaveGame(const std::vector<std::uint8_t>& data, engine::TimeSpan playedTime, const std::string& description,
                SaveDelegate callback);

 private:
  engine::Routine iAnswerLater(std::function<void()> answer);

  OpenDelegate _openSavedGameDelegate;
  LoadDelegate _LoadCallback;
  SaveDelegate _SaveGameDelegate;
  // The latest request of each kind; an earlier one's answer is dropped.
  std::uint64_t _openRequest = 0;
  std::uint64_t _loadRequest = 0;
  std::uint64_t _saveRequest = 0;
};
