// Where the scenario runner and the soak find the Data folder as the game is
// installed (never the one a player has used): default-data beside them.
#pragma once

#include <filesystem>

namespace fumac {

std::filesystem::path defaultDataFolder(const char* argv0);

}  // namespace fumac
