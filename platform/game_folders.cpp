/*
 * Works out where the game's files live. The executable's folder comes from /proc/self/exe, or
 * from argv0 where that cannot be read. gameFolders looks for the install marker beside the shared
 * files to choose between the build-tree layout and the installed one. The installed layout puts
 * the player's files under the data folder taken from XDG_DATA_HOME or the home folder.
 * prepareDataFolder takes that result and copies each missing default Data file across, reporting
 * the first failure as a Czech reason.
 */
#include "platform/game_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "fumac_install_dirs.h"
#include "platform/text_files.h"

namespace fumac {

namespace fs = std::filesystem;

std::string processEnv(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

namespace {

fs::path homeFolder(const EnvLookup& env) {
  std::string home = env("HOME");
  if (!home.empty()) return home;
  // No HOME: the account's home folder.
  struct passwd pw {};
  struct passwd* found = nullptr;
  char buf[4096];
  // getpwuid_r fills pw from the local buffer; found stays null when the account has no entry, and
  // any failure ends in an empty path.
  if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir) return found->pw_dir;
  return {};
}

}  // namespace

fs::path playerDataFolder(const EnvLookup& env) {
  // A relative XDG_DATA_HOME is invalid and is ignored, as for every other program.
  const fs::path xdg = env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.is_absolute()) return xdg / "fumac";
  fs::path home = homeFolder(env);
  // With no home folder at all the data folder becomes /.local/share/fumac.
  if (home.empty()) home = "/";
  return home / ".local" / "share" / "fumac";
}

fs::path programFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::absolute(argv0 ? argv0 : "", ec);
  return exe.parent_path();
}

GameFolders gameFolders(const fs::path& programDir, const fs::path& workingDir, const EnvLookup& env) {
  GameFolders f;
  const fs::path shared = (programDir / FUMAC_ASSETS_FROM_BIN).lexically_normal();
  std::error_code ec;
  // An error while checking the marker counts as a build tree.
  f.installed = fs::is_regular_file(shared / FUMAC_INSTALL_MARKER, ec);
  if (!f.installed) {
    f.assets = f.data = f.modules = programDir;
    f.work = workingDir;
    return f;
  }
  f.assets = shared;
  f.modules = (programDir / FUMAC_MODULES_FROM_BIN).lexically_normal();
  f.data = f.work = playerDataFolder(env);
  return f;
}

std::string prepareDataFolder(const GameFolders& folders) {
  if (!folders.installed) return {};
  const fs::path from = folders.assets / "Data";
  const fs::path to = folders.data / "Data";
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) return czechReason(ec.value());
  std::string reason;
  // A default Data folder that cannot be listed ends the loop with ec set; its reason is kept only
  // if no copy failed first.
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path mine = to / it->path().filename();
    std::error_code copyEc;
    // Whatever stands there already is the player's, a link too (even one
    // pointing nowhere): never written through, never changed.
    if (fs::symlink_status(mine, copyEc).type() != fs::file_type::not_found) continue;
    // skip_existing makes copy_file return false with no error if the file appeared after the
    // check, so only a real error records a reason, and only the first is kept.
    if (!fs::copy_file(it->path(), mine, fs::copy_options::skip_existing, copyEc)) {
      if (copyEc && reason.empty()) reason = czechReason(copyEc.value());
      continue;
    }
    // Shared files may be read-only; the player's copy is the player's to change.
    fs::permissions(mine, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::add, copyEc);
  }
  if (ec && reason.empty()) reason = czechReason(ec.value());
  return reason;
}

}  // namespace fumac
