// The player's settings (the windows' zoom), a convenience the game does well
// without: read once from a plain file of sane size, written back whole when
// the game ends. A pipe or a device in the file's place, a lock that cannot be
// taken at once (a lock folder left behind, a lock held from another machine)
// or an unreadable file mean no remembered settings, and nothing is said.
// A symbolic link in the file's place is itself replaced, never what it
// points to.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <string_view>

namespace fumac {

class SettingsFile {
 public:
  // The settings read from the file (INI text, as earlier versions kept it).
  explicit SettingsFile(QString path);
  // ~/.config/fumac/fumac.conf, or where XDG_CONFIG_HOME says.
  static QString playerPath();

  std::optional<double> number(const QString& key) const;
  void setNumber(const QString& key, double value);
  // A word such as the language chosen; empty when there is none.
  QString text(const QString& key) const;
  void setText(const QString& key, const QString& value);

  // Writes what changed; quietly nothing when the lock is not free at once
  // or the folder refuses it.
  void save();

  // The file's text as settings ("windows/Form2/zoom" -> "1.5"), and back.
  static std::map<QString, QString> parse(std::string_view bytes);
  static QByteArray format(const std::map<QString, QString>& values);

  // The biggest settings file read: a few lines are all the game writes.
  static constexpr qint64 kMaxBytes = 64 * 1024;

 private:
  QString path_;
  std::map<QString, QString> values_;  // "windows/Form2/zoom" -> "1.5"
  bool usable_ = false;                // read (or absent) under the lock
  bool dirty_ = false;
};

}  // namespace fumac
