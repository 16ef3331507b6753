#include "platform/text_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/cp1250.h"

namespace fumac {

namespace fs = std::filesystem;

TextFiles::TextFiles(fs::path programDir, fs::path workDir)
    : programDir_(std::move(programDir)), workDir_(std::move(workDir)) {}

fs::path TextFiles::resolve(Place place, std::string_view relative) const {
  const fs::path& root = place == Place::Program ? programDir_ : workDir_;
  return root / fs::u8path(relative);
}

std::string czechReason(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT: return "na disku už není místo";
    case EFBIG: return "soubor by byl příliš velký";
    case EACCES:
    case EPERM: return "přístup byl odepřen";
    case EROFS: return "disk je jen pro čtení";
    case ENOENT: return "soubor nebo složka neexistuje";
    case ENOTDIR: return "v cestě stojí soubor místo složky";
    case EISDIR: return "místo souboru je tam složka";
    case EIO: return "chyba čtení nebo zápisu na disk";
    case EMFILE:
    case ENFILE: return "je otevřeno příliš mnoho souborů";
    default: return "chyba systému (kód " + std::to_string(err) + ")";
  }
}

ReadResult TextFiles::readLines(Place place, std::string_view relative) const {
  ReadResult r;
  fs::path path = resolve(place, relative);
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    r.error = czechReason(EISDIR);
    return r;
  }
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    r.error = czechReason(errno);
    return r;
  }
  std::string bytes;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  bool failed = std::ferror(f);
  int err = errno;
  std::fclose(f);
  if (failed) {
    r.error = czechReason(err);
    return r;
  }
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t nl = bytes.find('\n', start);
    std::size_t end = nl == std::string::npos ? bytes.size() : nl;
    std::size_t lineEnd = end;
    if (lineEnd > start && bytes[lineEnd - 1] == '\r') --lineEnd;
    r.lines.push_back(cp1250::toUtf8(std::string_view(bytes).substr(start, lineEnd - start)));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  r.ok = true;
  return r;
}

namespace {

std::string encodeLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += cp1250::fromUtf8(l);
    out += "\r\n";
  }
  return out;
}

bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t w = ::write(fd, data.data() + done, data.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(w);
  }
  return true;
}

}  // namespace

std::string TextFiles::writeLines(Place place, std::string_view relative,
                                  const std::vector<std::string>& lines) const {
  fs::path path = resolve(place, relative);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return czechReason(ec.value());

  static std::mt19937 rng{std::random_device{}()};
  fs::path tmp = path;
  tmp += ".tmp" + std::to_string(rng() % 1000000);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return czechReason(errno);
  std::string data = encodeLines(lines);
  if (!writeAll(fd, data) || ::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return czechReason(err);
  }
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return czechReason(err);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return czechReason(err);
  }
  int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

std::string TextFiles::appendLine(Place place, std::string_view relative, const std::string& line) const {
  fs::path path = resolve(place, relative);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return czechReason(errno);
  std::string data = cp1250::fromUtf8(line) + "\r\n";
  bool ok = writeAll(fd, data);
  int err = errno;
  ::close(fd);
  return ok ? std::string() : czechReason(err);
}

}  // namespace fumac
