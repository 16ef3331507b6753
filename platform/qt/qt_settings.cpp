#include "platform/qt/qt_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <string>

namespace fumac {

namespace {

// The lock beside the file, taken only if it is free now.
bool lockAtOnce(QLockFile& lock) { return lock.tryLock(0); }

// The file's bytes: only a plain file of at most maxBytes; a missing file is
// empty. False for anything else, which is never waited on.
bool readPlain(const QString& path, qint64 maxBytes, std::string& bytes) {
  bytes.clear();
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxBytes;
  char buf[4096];
  while (ok) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    bytes.append(buf, static_cast<std::size_t>(n));
    ok = static_cast<qint64>(bytes.size()) <= maxBytes;
  }
  ::close(fd);
  return ok;
}

// Writes the file whole through a temporary file renamed into place: a link
// in the file's place is replaced by the file, never followed.
bool writePlain(const QString& path, const QByteArray& data) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return false;
  QByteArray tmpl = QFile::encodeName(path) + ".tmpXXXXXX";
  const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  qint64 done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + done, static_cast<std::size_t>(data.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  const bool written = done == data.size() && ::close(fd) == 0;
  if (!written || ::rename(tmpl.constData(), QFile::encodeName(path).constData()) != 0) {
    if (done != data.size()) ::close(fd);
    ::unlink(tmpl.constData());
    return false;
  }
  return true;
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {
  // The first run: no folder yet, so nothing remembered, and the first save makes it.
  if (!QFileInfo(path_).absoluteDir().exists()) {
    usable_ = true;
    return;
  }
  QLockFile lock(path_ + QStringLiteral(".lock"));
  if (!lockAtOnce(lock)) return;
  std::string bytes;
  if (!readPlain(path_, kMaxBytes, bytes)) return;
  values_ = parse(bytes);
  usable_ = true;
}

std::map<QString, QString> SettingsFile::parse(std::string_view bytes) {
  // INI text: "[section]" then "key=value", a key's own slashes kept as '\'.
  std::map<QString, QString> values;
  QString section;
  for (QString line : QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = line.mid(1, line.size() - 2).trimmed();
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0) continue;
    QString key = line.left(eq).trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!section.isEmpty() && section != QLatin1String("General")) key = section + QLatin1Char('/') + key;
    values[key] = line.mid(eq + 1).trimmed();
  }
  return values;
}

QString SettingsFile::playerPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/fumac/fumac.conf");
}

std::optional<double> SettingsFile::number(const QString& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  bool ok = false;
  const double v = it->second.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

void SettingsFile::setNumber(const QString& key, double value) {
  QString& text = values_[key];
  const QString now = QString::number(value, 'g', 17);
  if (text == now) return;
  text = now;
  dirty_ = true;
}

QString SettingsFile::text(const QString& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? QString() : it->second;
}

void SettingsFile::setText(const QString& key, const QString& value) {
  QString& text = values_[key];
  if (text == value) return;
  text = value;
  dirty_ = true;
}

void SettingsFile::save() {
  if (!usable_ || !dirty_) return;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QLockFile lock(path_ + QStringLiteral(".lock"));
  if (!lockAtOnce(lock)) return;
  if (writePlain(path_, format(values_))) dirty_ = false;
}

QByteArray SettingsFile::format(const std::map<QString, QString>& values) {
  // Grouped by the part before the first slash, as the file was read.
  std::map<QString, QStringList> sections;
  for (const auto& [key, value] : values) {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QString section = slash > 0 ? key.left(slash) : QStringLiteral("General");
    QString rest = slash > 0 ? key.mid(slash + 1) : key;
    sections[section] << rest.replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('=') + value;
  }
  QByteArray data;
  for (const auto& [section, lines] : sections) {
    if (!data.isEmpty()) data += '\n';
    data += '[' + section.toUtf8() + "]\n";
    for (const QString& l : lines) data += l.toUtf8() + '\n';
  }
  return data;
}

}  // namespace fumac
