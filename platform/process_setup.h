// What the program settles about its process before the game starts.
#pragma once

#include <filesystem>

namespace fumac {

// A file-size limit makes a write fail with an error the game reports,
// instead of a signal that kills the game mid-write.
void ignoreFileSizeSignal();

// The working folder; empty when it no longer exists (the game then runs
// on, and only what it writes there, the launch log, cannot be written).
std::filesystem::path workingFolder();

}  // namespace fumac
