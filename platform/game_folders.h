// Where the game finds its own files and keeps the player's.
//
// Run from the build tree, everything lies next to the program: pictures,
// sounds and the Data folder, and the launch log goes to the working folder.
// Installed, the program's files are read-only shared files and the player's
// files (Data with the slot names and saves, the launch log) live in the
// player's data folder, $XDG_DATA_HOME/fumac (by default ~/.local/share/fumac).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace fumac {

struct GameFolders {
  bool installed = false;
  std::filesystem::path assets;   // pictures/, sounds/, music/ and the default Data/
  std::filesystem::path data;     // holds Data/ (slot names, saves)
  std::filesystem::path work;     // the launch log; sounds are looked up here first
  std::filesystem::path modules;  // the sound module
};

// Reads an environment variable; empty when unset.
using EnvLookup = std::function<std::string(const char*)>;
std::string processEnv(const char* name);

// The folder of the running program's executable (argv0 only where the
// system cannot say).
std::filesystem::path programFolder(const char* argv0);

// Decides the folders for a program whose executable lies in programDir,
// started in workingDir. It is installed when its shared files (share/fumac
// seen from bin/) hold the install marker, a file only an installation puts
// there; anything else is a build tree.
GameFolders gameFolders(const std::filesystem::path& programDir, const std::filesystem::path& workingDir,
                        const EnvLookup& env = processEnv);

// The player's data folder: $XDG_DATA_HOME/fumac when that is an absolute
// path, else ~/.local/share/fumac.
std::filesystem::path playerDataFolder(const EnvLookup& env = processEnv);

// Gives an installed game's data folder what the first run needs: Data/ with
// any file of the installed default Data/ that is missing (the slot names).
// The player's own files are never overwritten. Returns "" or the Czech reason
// why it could not; the game goes on either way (a save that cannot be
// written later says so in its own box).
std::string prepareDataFolder(const GameFolders& folders);

}  // namespace fumac
