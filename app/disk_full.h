// A full disk on demand, for the scenario runner and the soak: while it is
// on, every write to a plain file below one folder fails as on a full disk
// (ENOSPC); everything else is written as ever. Not on the web, where the
// files live in the page's memory.
#pragma once

#include <filesystem>

namespace fumac {

// Fills the disk below `folder`; false where this system cannot.
bool fillDisk(const std::filesystem::path& folder);
// The disk has room again.
void emptyDisk();

}  // namespace fumac
