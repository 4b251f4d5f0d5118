#pragma once
// File and JSON helpers shared by the stand-ins that keep their state in the
// data directory (remote configuration, saved games, the analytics log).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::platform_files {

// The whole file, or nullopt when it cannot be opened.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Writes a temporary file of its own beside `path`, syncs it, renames it
// over `path` and syncs the folder, so a crash or a power cut leaves the
// old or the new file, never half of one. Answers whether every step
// worked; on failure the temporary file is gone and `path` is as it was.
bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// One-line JSON text. Values often come from game or remote text, so bad
// UTF-8 is replaced rather than thrown.
std::string JsonText(const nlohmann::ordered_json& json);

}  // namespace engine::platform_files
