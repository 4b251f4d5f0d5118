/*
 * Picks recorded runs from a tab-separated index and loads their text. LoadIndex fills _FileNames,
 * which both pickers filter by category, traffic seed and the names in _auxFileList. Each pick is
 * added to that list, so no name comes up twice until InitAuxFileList clears it. A picker with
 * nothing left returns an empty name, which LoadFile turns into no value. SaveFile stands apart:
 * it writes new runs under a stored running number and leaves the index alone.
 */
#include "game/race/GhostBikeFilesList.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/format/NumberFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/Common.h"
#include "game/core/Configuration.h"

using namespace engine;

namespace {

constexpr int kSeeds = Common::MaxGhostLocalTrafficSeeds;
constexpr int kMaxWorstRange = 20;

// Keeps empty fields, so a line with n tabs gives n + 1 fields and the caller can check the count.
// The views point into the line's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

// A line that cannot be read is logged and skipped, and the rest still load. "run7", "93.50", "2"
// and "4" parted by tabs give time 93.5, category 2 and seed 4.
std::vector<GhostBikeFilesList::sGhostFileInfo> GhostBikeFilesList::ParseIndex(std::string_view text) {
  std::vector<sGhostFileInfo> index;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a newline the last line takes all that is left, and the empty rest ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Drops the carriage return of Windows line ends, which would otherwise stay in the seed
    // field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::vector<std::string_view> f = Fields(line);
    std::optional<double> time = f.size() == 4 ? ParseDouble(f[1], false) : std::nullopt;
    std::optional<int32_t> category = f.size() == 4 ? ParseInt(f[2]) : std::nullopt;
    std::optional<int32_t> seed = f.size() == 4 ? ParseInt(f[3]) : std::nullopt;
    // The time test is written as a negated range so that NaN is refused as well.
    if (!time || !(*time >= 0.0 && *time < 1e6) || !category || *category < 0 || *category > 3 || !seed ||
        f[0].empty()) {
      Debug::LogError("GhostBikeFilesList: index line " + std::to_string(number) + " cannot be read: " +
                      std::string(line.substr(0, 80)));
      continue;
    }
    index.push_back({std::string(f[0]), static_cast<float>(*time), *category, *seed});
  }
  return index;
}

// Writes the four fields in the order ParseIndex reads them; the time is rounded to two decimals,
// so 93.456 comes back as 93.46.
std::string GhostBikeFilesList::IndexLine(const sGhostFileInfo& info) {
  return info.Name + "\t" + FormatInvariant(info.Time, "F2") + "\t" + std::to_string(info.Category) + "\t" +
         std::to_string(info.TrafficSeed);
}

bool GhostBikeFilesList::LoadIndex() {
  std::optional<std::string> text = Resources::LoadText(kIndexPath);
  if (!text) {
    Debug::LogError(std::string("GhostBikeFilesList: no ghost index at ") + kIndexPath);
    return false;
  }
  // Replaces the whole list; when the index text is not found, the earlier list stays.
  _FileNames = ParseIndex(*text);
  return true;
}

void GhostBikeFilesList::InitAuxFileList() { _auxFileList.clear(); }

bool GhostBikeFilesList::CheckInAuxList(const std::string& filename) const {
  return std::find(_auxFileList.begin(), _auxFileList.end(), filename) != _auxFileList.end();
}

// Both bounds are exclusive, and the window grows by one second at each end until something
// matches. With min 90, max 92 and the only match at 94.5, three widenings reach 87 to 95 and find
// it.
std::string GhostBikeFilesList::GetFileName(eBikeCategory category, float max, float min, int trafficseed) {
  // Beyond the window that holds every indexed time, widening finds nothing new.
  float lowest = std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::lowest();
  for (const sGhostFileInfo& info : _FileNames) {
    lowest = std::min(lowest, info.Time);
    highest = std::max(highest, info.Time);
  }
  std::vector<const sGhostFileInfo*> candidates;
  while (true) {
    candidates.clear();
    for (const sGhostFileInfo& info : _FileNames)
      if (min < info.Time && info.Time < max && info.Category == static_cast<int>(category) &&
          info.TrafficSeed == trafficseed && !CheckInAuxList(info.Name))
        candidates.push_back(&info);
    if (!candidates.empty()) break;
    // Ends the search once the window covers the whole index; without this a category and seed
    // with no free entry would loop forever.
    if (_FileNames.empty() || (min < lowest && highest < max)) {
      Debug::LogError("GhostBikeFilesList: no ghost of category " + std::string(ToString(category)) + " and seed " +
                      std::to_string(trafficseed) + " is left");
      return "";
    }
    max += 1.0f;
    min -= 1.0f;
  }
  const sGhostFileInfo* picked = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
  _auxFileList.push_back(picked->Name);
  return picked->Name;
}

// The name counts as used even if its text then fails to load, so a repeated call tries another
// run.
std::optional<std::string> GhostBikeFilesList::GetFile(eBikeCategory category, float max, float min, int trafficseed) {
  return LoadFile(GetFileName(category, max, min, trafficseed));
}

std::string GhostBikeFilesList::GetWorstGhostFileName(eBikeCategory Category, int range, int trafficseed) {
  std::vector<int> untried;
  // The requested seed is left out because the first rounds already search it.
  for (int seed = 0; seed < kSeeds; ++seed)
    if (seed != trafficseed) untried.push_back(seed);
  std::vector<const sGhostFileInfo*> candidates;
  while (true) {
    candidates.clear();
    for (const sGhostFileInfo& info : _FileNames)
      if (info.Category == static_cast<int>(Category) && info.TrafficSeed == trafficseed && !CheckInAuxList(info.Name))
        candidates.push_back(&info);
    if (!candidates.empty()) break;
    if (range <= kMaxWorstRange) {
      range += 2;
      continue;
    }
    // Each seed once: a seed already tried gives nothing more.
    if (untried.empty()) {
      Debug::LogError("GhostBikeFilesList: no ghost of category " + std::string(ToString(Category)) + " is left");
      return "";
    }
    // Falls back to another seed drawn at random and removed from the list, so the loop ends after
    // at most kSeeds draws. By then range is above 20, and the pick below uses that wider value.
    const size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(untried.size())));
    trafficseed = untried[at];
    untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // Only the first range candidates in index order take part: with range 3 and eight candidates,
  // one of the first three is picked.
  const int count = std::min(range, static_cast<int>(candidates.size()));
  const sGhostFileInfo* picked = candidates[static_cast<size_t>(Random::Range(0, count))];
  _auxFileList.push_back(picked->Name);
  return picked->Name;
}

std::optional<std::string> GhostBikeFilesList::GetWorstGhostFile(eBikeCategory Category, int range, int trafficseed) {
  return LoadFile(GetWorstGhostFileName(Category, range, trafficseed));
}

std::optional<std::string> GhostBikeFilesList::LoadFile(const std::string& name) {
  // Cleared first, so a failed load does not leave the previous run's text behind.
  _lastFile.reset();
  if (name.empty()) return std::nullopt;
  _lastFile = Resources::LoadText(_resources_folder + name);
  return _lastFile;
}

// Gives the longest time of the category over all seeds, used or not, and 0 when it has no entry.
float GhostBikeFilesList::GetWorstTime(eBikeCategory Category) const {
  float worst = 0.0f;
  for (const sGhostFileInfo& info : _FileNames)
    if (info.Category == static_cast<int>(Category)) worst = std::max(worst, info.Time);
  return worst;
}

bool GhostBikeFilesList::SaveFile(const std::string& saveData) {
  Debug::Log("Saving Ghost Bike...");
  const int n = PlayerPrefs::GetInt(kFileNumberKey, 0);
  std::string name = Common::cSaveGhostFile;
  // The name pattern must contain "{0}": if find fails, replace throws std::out_of_range.
  name.replace(name.find("{0}"), 3, std::to_string(n));
  if (!Configuration::SaveTxtFile(name, saveData)) return false;
  // The number moves on only after a successful write, so a failed save leaves no gap and the next
  // one uses the same name.
  PlayerPrefs::SetInt(kFileNumberKey, n + 1);
  return true;
}

void GhostBikeFilesList::DebugTimesperSeed(int seed) const {
  for (const sGhostFileInfo& info : _FileNames)
    if (info.TrafficSeed == seed) Debug::Log("Ghost Time " + FormatInvariant(info.Time, "F2"));
}
