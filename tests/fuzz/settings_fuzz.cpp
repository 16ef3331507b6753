// libFuzzer: any bytes as the settings file (fumac.conf) are read without a
// fault, and whatever else a hand-edited file holds, the game's own settings
// in it ("windows/Form2/zoom") read back the same after the game writes the
// file: nothing odd beside them swallows or changes them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/qt/qt_settings.h"

namespace {

// A key as the game writes them: names of letters, digits and '_' joined by '/'.
bool gamesKey(const QString& key) {
  if (key.isEmpty() || key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/')) ||
      key.contains(QLatin1String("//")))
    return false;
  for (QChar c : key)
    if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('/'))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > static_cast<std::size_t>(fumac::SettingsFile::kMaxBytes)) return 0;  // never read
  const auto read = fumac::SettingsFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  const QByteArray written = fumac::SettingsFile::format(read);
  const auto back = fumac::SettingsFile::parse(std::string_view(written.constData(), static_cast<std::size_t>(written.size())));
  for (const auto& [key, value] : read) {
    if (!gamesKey(key) || key.startsWith(QLatin1String("General/"))) continue;
    const auto it = back.find(key);
    if (it == back.end() || it->second != value) std::abort();
  }
  return 0;
}
