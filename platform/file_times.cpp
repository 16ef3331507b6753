#include "platform/file_times.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace fumac {

std::optional<std::time_t> fileWriteTime(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st.st_mtime;
}

bool setFileWriteTime(const std::filesystem::path& file, std::time_t when) {
  // Read time left as it is; write time as asked.
  struct timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
  return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

}  // namespace fumac
