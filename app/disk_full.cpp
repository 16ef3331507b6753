#include "app/disk_full.h"

#include <string>

#ifndef __EMSCRIPTEN__
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace fumac {

namespace {

std::string fullFolder;  // with a slash at its end; empty: the disk has room

}  // namespace

#ifdef __EMSCRIPTEN__

bool fillDisk(const std::filesystem::path&) { return false; }

#else

bool fillDisk(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(folder, ec);
  if (ec) return false;
  fullFolder = real.string() + "/";
  return true;
}

#endif

void emptyDisk() { fullFolder.clear(); }

}  // namespace fumac

#ifndef __EMSCRIPTEN__

// Every write of the program comes here first (this definition stands in
// for the C library's): a plain file below the full folder takes nothing.
extern "C" ssize_t write(int fd, const void* data, size_t size) {
  const std::string& full = fumac::fullFolder;
  struct stat st {};
  if (!full.empty() && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n > 0 && std::string(path, static_cast<std::size_t>(n)).rfind(full, 0) == 0) {
      errno = ENOSPC;
      return -1;
    }
  }
  return ::syscall(SYS_write, fd, data, size);
}

#endif
