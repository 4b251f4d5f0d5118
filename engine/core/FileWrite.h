#pragma once
// Whole-file writes that a reader never sees half done: the bytes go to a
// fresh temporary file in the target's own folder (so the rename stays on
// one file system) and to the disk, then replace the target by rename, and
// the folder is synced so the rename survives a power cut too. A folder at
// the target is never touched: the write fails instead.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// True when `path` holds `bytes`; otherwise false with the reason in
// `error`, the target as it was and no temporary file left behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace engine
