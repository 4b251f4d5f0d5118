#pragma once
// The game's one saved-game slot, "FilenameSaved", on the games service:
// open (with its played time and description), read, write with played time
// and description, the picker, and deleting every save. Answers arrive on a
// later frame through the callback of the request; a new request of a kind
// takes over the pending answer of that kind. The saved-games manager runs
// the time-outs. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/format/TimeSpan.h"
#include "engine/platform/GamesServiceSavedGames.h"

class GooglePlayServicesCloud : public engine::MonoBehaviour {
 public:
  static constexpr const char* kSlotName = "FilenameSaved";

  using isSavedGameDelegate = std::function<void(bool ok, engine::TimeSpan playedTime, std::optional<std::string> description)>;
  using getArraySavedDelegate = std::function<void(std::vector<std::uint8_t> data)>;
  using getSaveGameDelegate = std::function<void(bool success)>;

  GooglePlayServicesCloud() = default;
  GooglePlayServicesCloud(const GooglePlayServicesCloud& other) : MonoBehaviour(other) {}

  // The scene's component, found on first use and kept.
  static GooglePlayServicesCloud* Instance();

  void OnDestroy() override;

  void Init();
  void OpenSavedGame(isSavedGameDelegate callback);
  void LoadGameData(getArraySavedDelegate callback);
  // `playedTicks` counts 100 ns ticks.
  void SaveGame(std::vector<std::uint8_t> data, std::int64_t playedTicks, const std::string& description,
                getSaveGameDelegate callback);
  void ShowSavedGames();
  void DeleteSavedGames();

  // The service's answers.
  void OnSavedGameOpened(engine::SavedGameRequestStatus status, const std::optional<engine::SavedGameMetadata>& game);
  void OnSavedGameDataRead(engine::SavedGameRequestStatus status, std::vector<std::uint8_t> data);
  void OnSavedGameWritten(engine::SavedGameRequestStatus status, const std::optional<engine::SavedGameMetadata>& game);
  void OnSavedGameSelected(engine::SelectUIStatus, const std::optional<engine::SavedGameMetadata>&) {}

  const std::vector<std::uint8_t>& data() const { return _data; }

 private:
  // Runs `fn` on this component if it still lives when the answer comes.
  template <class F> auto Guarded(F fn);

  static GooglePlayServicesCloud* s_instance;

  std::vector<std::uint8_t> _data;
  std::optional<engine::SavedGameMetadata> _game;
  bool _initialized = false;
  isSavedGameDelegate _isSavedGameDelegate;
  getArraySavedDelegate _getArraySavedDelegate;
  getSaveGameDelegate _getSaveGameDelegate;
};
