#include "platform/text_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>

#include "platform/cp1250.h"
#include "platform/text.h"

namespace fumac {

namespace fs = std::filesystem;

TextFiles::TextFiles(fs::path programDir, fs::path workDir)
    : programDir_(std::move(programDir)), workDir_(std::move(workDir)) {}

fs::path TextFiles::resolve(Place place, std::string_view relative) const {
  const fs::path& root = place == Place::Program ? programDir_ : workDir_;
  return root / fs::path(std::string(relative));  // names are UTF-8 bytes, as the system takes them
}

namespace {
constexpr Msg kNotAPlainFileText = N_("místo souboru je tam zařízení nebo roura");
constexpr Msg kFileTooLargeText = N_("soubor je nepřiměřeně velký");
constexpr Msg kALinkText = N_("místo souboru je tam odkaz jinam");

std::string shown(Msg m) { return Text(m).shown(); }
}  // namespace

const char* const kNotAPlainFile = kNotAPlainFileText.id;
const char* const kFileTooLarge = kFileTooLargeText.id;
const char* const kALink = kALinkText.id;

std::string czechReason(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT: return shown(N_("na disku už není místo"));
    case EFBIG: return shown(N_("soubor by byl příliš velký"));
    case EACCES:
    case EPERM: return shown(N_("přístup byl odepřen"));
    case EROFS: return shown(N_("disk je jen pro čtení"));
    case ENOENT: return shown(N_("soubor nebo složka neexistuje"));
    case ENOTDIR: return shown(N_("v cestě stojí soubor místo složky"));
    case EISDIR: return shown(N_("místo souboru je tam složka"));
    case EIO: return shown(N_("chyba čtení nebo zápisu na disk"));
    case EMFILE:
    case ENFILE: return shown(N_("je otevřeno příliš mnoho souborů"));
    case ELOOP: return shown(N_("odkazy v cestě vedou dokola"));
    default: return tr(N_("chyba systému (kód {1})"), err).shown();
  }
}

std::string czechReason(const ReadResult& failed) {
  switch (failed.refused) {
    case Refusal::NotAPlainFile: return shown(kNotAPlainFileText);
    case Refusal::TooLarge: return shown(kFileTooLargeText);
    case Refusal::None: break;
  }
  return czechReason(failed.errorNumber);
}

std::vector<std::string> decodeLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t nl = bytes.find('\n', start);
    std::size_t end = nl == std::string_view::npos ? bytes.size() : nl;
    std::size_t lineEnd = end;
    if (lineEnd > start && bytes[lineEnd - 1] == '\r') --lineEnd;
    lines.push_back(cp1250::toUtf8(bytes.substr(start, lineEnd - start)));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

namespace {

// Reads a whole file, refusing anything but a plain file of at most maxBytes:
// a device, a pipe or a socket in a file's place is never waited on. False
// when it fails; `failed` then says why.
bool readBytes(const fs::path& path, std::size_t maxBytes, std::string& bytes, ReadResult& failed) {
  auto fail = [&failed](int fd, int errorNumber, Refusal refused = Refusal::None) {
    if (fd >= 0) ::close(fd);
    failed.errorNumber = errorNumber;
    failed.refused = refused;
    return false;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fail(fd, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(fd, errno);
  if (S_ISDIR(st.st_mode)) return fail(fd, EISDIR);
  if (!S_ISREG(st.st_mode)) return fail(fd, 0, Refusal::NotAPlainFile);
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return fail(fd, 0, Refusal::TooLarge);
  bytes.clear();
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(fd, errno);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
    if (bytes.size() > maxBytes) return fail(fd, 0, Refusal::TooLarge);  // it grew while we read
  }
  ::close(fd);
  return true;
}

}  // namespace

ReadResult TextFiles::readLines(Place place, std::string_view relative, std::size_t maxBytes) const {
  return readPath(resolve(place, relative), maxBytes);
}

ReadResult TextFiles::readPath(const fs::path& path, std::size_t maxBytes) {
  ReadResult r;
  std::string bytes;
  if (!readBytes(path, maxBytes, bytes, r)) return r;
  r.lines = decodeLines(bytes);
  r.ok = true;
  return r;
}

std::string encodeLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += cp1250::fromUtf8(l);
    out += "\r\n";
  }
  return out;
}

namespace {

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

namespace {

// Files the game makes get the usual permissions, as the user's mask allows.
mode_t newFileMode() {
  static const mode_t mode = [] {
    mode_t mask = ::umask(022);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

}  // namespace

std::string TextFiles::writeLines(Place place, std::string_view relative, const std::vector<std::string>& lines,
                                  const ReadBack& check) const {
  return replaceWith(resolve(place, relative), encodeLines(lines), check);
}

TextFiles::Snapshot TextFiles::snapshot(Place place, std::string_view relative) const {
  Snapshot s;
  const fs::path path = resolve(place, relative);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return s;
  s.existed = true;
  ReadResult failed;
  if (!readBytes(path, kMaxTextFileBytes, s.bytes, failed)) s.error = czechReason(failed);
  return s;
}

std::string TextFiles::restore(Place place, std::string_view relative, const Snapshot& was) const {
  const fs::path path = resolve(place, relative);
  if (!was.error.empty()) return was.error;
  if (was.existed) return replaceWith(path, was.bytes, {});
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return czechReason(errno);
  return {};
}

std::string TextFiles::replaceWith(const fs::path& path, const std::string& data, const ReadBack& check) const {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return czechReason(ec.value());

  std::string tmpl = path.string() + ".tmpXXXXXX";
  int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return czechReason(errno);
  const fs::path tmp = tmpl;
  // The temporary file is locked until it is renamed or removed, so that
  // another copy of the game starting meanwhile sees that it is in use and
  // leaves it alone; the lock goes with the last descriptor, kept open here.
  ::flock(fd, LOCK_EX | LOCK_NB);
  const int held = ::dup(fd);
  struct Release {
    int fd;
    ~Release() {
      if (fd >= 0) ::close(fd);
    }
  } release{held};
  auto fail = [&](const std::string& reason) {
    ::unlink(tmp.c_str());
    return reason;
  };
  ::fchmod(fd, newFileMode());
  if (!writeAll(fd, data) || ::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return fail(czechReason(err));
  }
  if (::close(fd) != 0) return fail(czechReason(errno));
  if (check) {
    // What a later read will see, checked before it replaces the old file.
    ReadResult back = readPath(tmp, kMaxTextFileBytes);
    if (!back.ok) return fail(czechReason(back));
    std::string reason = check(back.lines);
    if (!reason.empty()) return fail(reason);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(czechReason(errno));
  int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

void TextFiles::removeLeftoverTemporaries(Place place, std::string_view folder) const {
  // The name mkostemp gives: the file's own name, ".tmp" and six letters or digits.
  auto isTemporary = [](const std::string& name) {
    const std::size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at + 10 != name.size() || at < 4 || name.compare(at - 4, 4, ".dat") != 0)
      return false;
    for (std::size_t i = at + 4; i < name.size(); ++i) {
      const char c = name[i];
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
  };
  std::error_code ec;
  for (fs::directory_iterator it(resolve(place, folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (!isTemporary(it->path().filename().string())) continue;
    const fs::file_type type = it->symlink_status(typeEc).type();
    if (type == fs::file_type::symlink) ::unlink(it->path().c_str());  // never one the game made
    if (type != fs::file_type::regular) continue;
    // A file another running copy is writing is locked: it is that copy's.
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
    ::close(fd);
  }
}

std::string TextFiles::appendLine(Place place, std::string_view relative, const std::string& line) const {
  fs::path path = resolve(place, relative);
  // Only a plain file of our own: a pipe or a device is never waited on, and
  // a link is not followed to whatever it points to.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY,
                  newFileMode());
  if (fd < 0) return errno == ELOOP ? shown(kALinkText) : errno == ENXIO ? shown(kNotAPlainFileText) : czechReason(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return shown(kNotAPlainFileText);
  }
  std::string data = cp1250::fromUtf8(line) + "\r\n";
  bool ok = writeAll(fd, data);
  int err = errno;
  ::close(fd);
  return ok ? std::string() : czechReason(err);
}

}  // namespace fumac
