#pragma once
// Where the authored files (assets/) are, and safe lookups inside it.
//
// The folder is, first found:
//   1. the one given to Set() (tests, a command-line option),
//   2. the setting "assets_dir" (environment REDLINE_ASSETS_DIR, the
//      settings file, an override),
//   3. <executable dir>/assets, then <executable dir>/../share/redline/assets,
//   4. the source tree's assets folder given by the app (SetSourceFallback).
// Steps 3 and 4 count only when the folder exists.
//
// Resource paths are relative and use '/' ("Language/Configuration"); an
// absolute path or one with a ".." part is refused with an error line.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetsFolder {
 public:
  static void Set(const std::filesystem::path& folder);
  static void SetSourceFallback(const std::filesystem::path& folder);
  // Forgets Set() and the fallback.
  static void ResetForTests();

  // The folder as resolved now; empty (logged once) when none is found.
  static std::filesystem::path Get();
  // Where Get() looks, in order: the one folder given or configured, else
  // steps 3 and 4.
  static std::vector<std::filesystem::path> Candidates();

  // False, with one error line naming `caller`, when `path` is not a safe
  // relative resource path. An empty path is accepted only if `allowEmpty`.
  static bool CheckPath(std::string_view path, std::string_view caller, bool allowEmpty = false);

  // The first existing file <folder>/<path><ext>, trying the extensions in
  // order. The path must already have passed CheckPath.
  static std::optional<std::filesystem::path> Find(std::string_view path, std::span<const std::string_view> extensions);

  // Files under <folder>/<subfolder> (recursively) with one of the
  // extensions: names relative to the subfolder with '/' and without the
  // extension, sorted, each once.
  static std::vector<std::string> List(std::string_view subfolder, std::span<const std::string_view> extensions);
};

}  // namespace engine
