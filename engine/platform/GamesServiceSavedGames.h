#pragma once
// Saved games of the games-service stand-in, kept as files in the data
// directory: "saved_games/<name>.meta" (JSON: description, played time,
// save time, and "data", the file of the bytes beside it, "<name>#<n>.sav";
// "<name>.sav" when it names none). A save writes new bytes and then the
// metadata naming them, so a crash leaves the older save or the newer one
// whole, never the bytes of one with the description of the other. A slot name becomes a file name only
// when it is a plain name (letters, digits, '-', '_', '.', no ".."); any
// other is refused with a logged error and BadInputError.
//
// Versions of a slot written elsewhere (tests add them) are reconciled when
// the slot is opened: the version with the longest played time wins.
// Every answer arrives on the main thread at the start of the next frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/format/TimeSpan.h"

namespace engine {

enum class SavedGameRequestStatus { Success, BadInputError, InternalError };
enum class SelectUIStatus { SavedGameSelected, UserClosedUI, InternalError };

struct SavedGameMetadata {
  std::string filename;
  std::string description;
  TimeSpan totalTimePlayed;
  std::int64_t lastModifiedMs = 0;  // unix ms
  bool isOpen = false;
};

struct SavedGameMetadataUpdate {
  std::optional<std::string> description;
  std::optional<TimeSpan> playedTime;
};

class GamesServiceSavedGames {
 public:
  static constexpr const char* kFolder = "saved_games";

  using OpenCallback = std::function<void(SavedGameRequestStatus, std::optional<SavedGameMetadata>)>;
  using ReadCallback = std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)>;
  using ListCallback = std::function<void(SavedGameRequestStatus, std::vector<SavedGameMetadata>)>;
  using SelectCallback = std::function<void(SelectUIStatus, std::optional<SavedGameMetadata>)>;

  // True for names that may become file names.
  static bool IsPlainName(std::string_view name);

  // Opens the slot, making an empty one when there is none; conflicting
  // versions are resolved by the longest played time.
  void OpenWithAutomaticConflictResolution(std::string_view name, OpenCallback done);
  void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done);
  // Writes the bytes and the metadata changes; needs an opened slot.
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                    std::vector<std::uint8_t> data, OpenCallback done);
  void FetchAllSavedGames(ListCallback done);
  void Delete(const SavedGameMetadata& game);
  // The picker is not drawn here: it is logged and closed by the player.
  void ShowSelectSavedGameUI(std::string_view title, int maxDisplayedSaves, bool showCreateSave, bool showDeleteSave,
                             SelectCallback done);

  // ---- tests ----
  // A version of `name` saved on another device, for the next open to resolve.
  void AddConflictingVersionForTests(std::string_view name, std::vector<std::uint8_t> data, TimeSpan playedTime,
                                     std::string description);
};

}  // namespace engine
