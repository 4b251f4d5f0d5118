/*
 * Runs each saved-game request as a chain of answers: open the slot, then read or commit through
 * the metadata the open gave, then call the caller's callback. One field per kind of request holds
 * the pending callback, and Take empties it when it is answered. Guarded wraps the component's
 * steps so that an answer coming after its destruction does nothing. Init must come first, as the
 * requests that use a callback field return without an answer until then.
 */
#include "game/services/GooglePlayServicesCloud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/GamesService.h"

using namespace engine;

GooglePlayServicesCloud* GooglePlayServicesCloud::s_instance = nullptr;

namespace {
GamesServiceSavedGames& Saves() { return GamesService::Instance().savedGames(); }

// Moves a pending answer out of its field, so it is called once.
template <class D>
D Take(D& pending) {
  D taken = std::move(pending);
  // A moved-from std::function is in an unspecified state, so the field is emptied explicitly; the
  // callers test it to see whether an answer is still due.
  pending = nullptr;
  return taken;
}
}  // namespace

template <class F>
auto GooglePlayServicesCloud::Guarded(F fn) {
  Ref<GooglePlayServicesCloud> self(this);
  // Takes whatever arguments the answer brings, so one wrapper serves every request. It is mutable
  // because SaveGame's function moves its captured bytes out.
  return [self, fn = std::move(fn)](auto&&... args) mutable {
    if (GooglePlayServicesCloud* cloud = self.get()) fn(*cloud, std::forward<decltype(args)>(args)...);
  };
}

GooglePlayServicesCloud* GooglePlayServicesCloud::Instance() {
  // A search that finds nothing is not remembered: the next call searches again. OnDestroy clears
  // the pointer, so a later scene's component can be found.
  if (!s_instance) s_instance = FindObjectOfType<GooglePlayServicesCloud>();
  return s_instance;
}

void GooglePlayServicesCloud::OnDestroy() {
  if (s_instance == this) s_instance = nullptr;
}

void GooglePlayServicesCloud::Init() { _initialized = true; }

void GooglePlayServicesCloud::OpenSavedGame(isSavedGameDelegate callback) {
  if (!_initialized) return;
  // If A is requested and then B before any answer, A's callback is dropped; the first answer to
  // come calls B's, and the second finds the field empty.
  _isSavedGameDelegate = std::move(callback);
  Saves().OpenWithAutomaticConflictResolution(
      kSlotName, Guarded([](GooglePlayServicesCloud& c, SavedGameRequestStatus s, std::optional<SavedGameMetadata> m) {
        c.OnSavedGameOpened(s, m);
      }));
}

void GooglePlayServicesCloud::OnSavedGameOpened(SavedGameRequestStatus status,
                                                const std::optional<SavedGameMetadata>& game) {
  if (!_initialized) return;
  _game = game;
  // Taken before it is called, so the callback may start another request of this kind without its
  // new callback being wiped.
  auto answer = Take(_isSavedGameDelegate);
  if (!answer) return;
  // Success needs both the metadata and the status. With metadata but a bad status, the played
  // time and description are still passed on, together with false.
  if (game)
    answer(status == SavedGameRequestStatus::Success, game->totalTimePlayed, game->description);
  else
    answer(false, TimeSpan::Zero(), std::nullopt);
}

void GooglePlayServicesCloud::LoadGameData(getArraySavedDelegate callback) {
  if (!_initialized) return;
  _getArraySavedDelegate = std::move(callback);
  Saves().OpenWithAutomaticConflictResolution(
      kSlotName, Guarded([](GooglePlayServicesCloud& c, SavedGameRequestStatus, std::optional<SavedGameMetadata> m) {
        // Read whatever the open answered, through the metadata it gave.
        if (!m) return;
        // Guarded a second time, since the read also answers later and the component may go
        // between the two steps.
        Saves().ReadBinaryData(*m, c.Guarded([](GooglePlayServicesCloud& c2, SavedGameRequestStatus s,
                                                std::vector<std::uint8_t> bytes) {
          c2.OnSavedGameDataRead(s, std::move(bytes));
        }));
      }));
}

void GooglePlayServicesCloud::OnSavedGameDataRead(SavedGameRequestStatus status, std::vector<std::uint8_t> data) {
  // A failed read leaves _data as it was and does not call the callback, so no empty array passes
  // for a loaded save.
  if (status != SavedGameRequestStatus::Success || !_initialized) return;
  _data = std::move(data);
  // The callback takes its array by value and so gets a copy; data() keeps returning these bytes
  // until the next successful read.
  if (auto answer = Take(_getArraySavedDelegate)) answer(_data);
}

void GooglePlayServicesCloud::SaveGame(std::vector<std::uint8_t> data, std::int64_t playedTicks,
                                       const std::string& description, getSaveGameDelegate callback) {
  if (!_initialized) return;
  _getSaveGameDelegate = std::move(callback);
  // Built now and captured by value, because the parameters are gone when the open answers.
  // 36,000,000,000 ticks make one hour.
  SavedGameMetadataUpdate update{description, TimeSpan(playedTicks)};
  Saves().OpenWithAutomaticConflictResolution(
      kSlotName, Guarded([update, data = std::move(data)](GooglePlayServicesCloud& c, SavedGameRequestStatus,
                                                            std::optional<SavedGameMetadata> m) mutable {
        if (!m) return;
        // The bytes are moved, not copied, which is fine because this step runs once per request.
        Saves().CommitUpdate(*m, update, std::move(data),
                             c.Guarded([](GooglePlayServicesCloud& c2, SavedGameRequestStatus s,
                                          std::optional<SavedGameMetadata> written) {
                               c2.OnSavedGameWritten(s, written);
                             }));
      }));
}

void GooglePlayServicesCloud::OnSavedGameWritten(SavedGameRequestStatus status,
                                                 const std::optional<SavedGameMetadata>&) {
  if (!_initialized) return;
  if (auto answer = Take(_getSaveGameDelegate)) answer(status == SavedGameRequestStatus::Success);
}

void GooglePlayServicesCloud::ShowSavedGames() {
  if (!_initialized) return;
  // The choice goes to OnSavedGameSelected, whose body is empty, so picking a save loads nothing.
  Saves().ShowSelectSavedGameUI("Select saved _game", 5, false, true,
                                Guarded([](GooglePlayServicesCloud& c, SelectUIStatus s,
                                           std::optional<SavedGameMetadata> m) { c.OnSavedGameSelected(s, m); }));
}

void GooglePlayServicesCloud::DeleteSavedGames() {
  Debug::Log("DeleteSavedGames");
  // Not wrapped in Guarded because the callback uses no member. It deletes each save in the list,
  // whatever its name, not just kSlotName.
  Saves().FetchAllSavedGames([](SavedGameRequestStatus, std::vector<SavedGameMetadata> games) {
    for (const auto& game : games) {
      Debug::Log("SAVE: " + game.filename + " " + game.description);
      Saves().Delete(game);
    }
  });
}
