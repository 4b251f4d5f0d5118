/*
 * Small stateless helpers that read a whole file, pass writes to the core atomic writer and turn
 * JSON into text.
 */
#include "engine/platform/PlatformFiles.h"

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/FileWrite.h"

namespace engine::platform_files {

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty string, so nullopt still means it could not be opened.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::string error;
  return WriteFileAtomically(path, bytes, error);
}

std::string JsonText(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::platform_files
