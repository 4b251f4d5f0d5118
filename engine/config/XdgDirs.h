#pragma once
// The user's base directories as the XDG base-directory rules give them.
#include <filesystem>

namespace engine {

// `$<envVar>` when it is set to an absolute path, else `$HOME/<homeRelative>`.
// Relative values are ignored, as the XDG rules require. Without HOME the
// password database's home directory is used.
std::filesystem::path XdgBaseDir(const char* envVar, const char* homeRelative);

}  // namespace engine
