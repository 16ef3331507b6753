// When a file was last written, in seconds since 1970 (UTC), read and set
// through the system's own call: the same on every standard library.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>

namespace fumac {

// Nothing when the file is missing or no plain file.
std::optional<std::time_t> fileWriteTime(const std::filesystem::path& file);

// False when the time could not be set.
bool setFileWriteTime(const std::filesystem::path& file, std::time_t when);

}  // namespace fumac
