#include "app/default_data.h"

namespace fumac {

namespace fs = std::filesystem;

fs::path defaultDataFolder(const char* argv0) {
#ifdef __EMSCRIPTEN__
  // Run by Node, the system's "this program" is Node itself; the script's
  // own path comes as the first argument.
  return fs::path(argv0).parent_path() / "default-data";
#else
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return (ec ? fs::path(argv0) : exe).parent_path() / "default-data";
#endif
}

}  // namespace fumac
