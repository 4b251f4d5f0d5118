#pragma once
// The authored ghost runs that ship with the game: an index of file names
// with each run's finish time, bike category and traffic seed, and the
// files themselves under the resources folder "GhostFiles/". It picks files
// for a selection of opponents (within a time window, or among the slowest
// runs; no file twice in one selection), loads them, and writes new ghost
// files for the people who author them.
//
// The index text "GhostFiles/GhostFilesList" holds one run per line:
//   name <TAB> time ("f2") <TAB> category <TAB> traffic seed
//
// Both searches end when the index has nothing left to give: GetFileName
// stops widening once its window holds every indexed time, and
// GetWorstGhostFileName tries each seed once; then they answer "".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/eBikeCategory.h"

class GhostBikeFilesList : public engine::MonoBehaviour {
 public:
  struct sGhostFileInfo {
    std::string Name;
    float Time = 0.0f;
    int Category = 0;
    int TrafficSeed = 0;
  };

  static constexpr const char* kIndexPath = "GhostFiles/GhostFilesList";
  static constexpr const char* kFileNumberKey = "ghost_file_number";

  std::string _resources_folder = "GhostFiles/";
  std::vector<sGhostFileInfo> _FileNames;

  // The index of a text; lines that cannot be read are logged and left out.
  static std::vector<sGhostFileInfo> ParseIndex(std::string_view text);
  // One index line as the recorder tool writes it.
  static std::string IndexLine(const sGhostFileInfo& info);
  // Reads the shipped index into _FileNames; false when it is missing.
  bool LoadIndex();

  void InitAuxFileList();
  bool CheckInAuxList(const std::string& filename) const;
  std::string GetFileName(eBikeCategory category, float max, float min, int trafficseed);
  std::optional<std::string> GetFile(eBikeCategory category, float max, float min, int trafficseed);
  std::string GetWorstGhostFileName(eBikeCategory Category, int range, int trafficseed);
  std::optional<std::string> GetWorstGhostFile(eBikeCategory Category, int range, int trafficseed);
  // The text of `_resources_folder` + name; none (logged) when missing.
  std::optional<std::string> LoadFile(const std::string& name);
  float GetWorstTime(eBikeCategory Category) const;
  // Writes "ghostData<n>.txt" in the data folder, n from "ghost_file_number",
  // which then grows by one. False when the file could not be written.
  bool SaveFile(const std::string& saveData);
  void DebugTimesperSeed(int seed) const;

 private:
  std::optional<std::string> _lastFile;
  std::vector<std::string> _auxFileList;
};
