#include "platform/qt/qt_sound.h"

#include <QLibrary>
#include <system_error>

#include "platform/qt/qt_text.h"

namespace fumac::qt {

namespace fs = std::filesystem;

SoundPlayer::SoundPlayer(fs::path workDir, fs::path soundsDir, fs::path moduleDir)
    : workDir_(std::move(workDir)), soundsDir_(std::move(soundsDir)), moduleDir_(std::move(moduleDir)) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::loadModule() {
  if (!tried_) {
    tried_ = true;
    // Loaded once and never unloaded: the module's player lives to the end.
    static QLibrary lib;
    lib.setFileName(pathText(moduleDir_ / "libfumac_sound.so"));
    if (lib.load()) {
      play_ = reinterpret_cast<void (*)(const char*)>(lib.resolve("fumacSoundPlay"));
      stop_ = reinterpret_cast<void (*)()>(lib.resolve("fumacSoundStop"));
    }
    if (!play_ || !stop_) play_ = nullptr, stop_ = nullptr;
  }
  return play_ != nullptr;
}

QString SoundPlayer::locate(const std::string& file) const {
  if (file.empty()) return {};
  const fs::path name = fs::u8path(file);
  if (name.has_parent_path()) return {};  // only bare names are played
  for (const fs::path& dir : {workDir_, soundsDir_}) {
    std::error_code ec;
    const fs::path candidate = dir / name;
    if (fs::is_regular_file(candidate, ec)) return pathText(candidate);
  }
  return {};
}

void SoundPlayer::play(const std::string& file) {
  stop();
  const QString path = locate(file);
  if (path.isEmpty() || !loadModule()) return;
  play_(path.toUtf8().constData());
}

void SoundPlayer::stop() {
  if (stop_) stop_();
}

}  // namespace fumac::qt
