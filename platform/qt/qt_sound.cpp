#include "platform/qt/qt_sound.h"

#include <QSoundEffect>
#include <QUrl>
#include <system_error>

#include "platform/qt/qt_text.h"

namespace fumac::qt {

namespace fs = std::filesystem;

SoundPlayer::SoundPlayer(fs::path workDir, fs::path soundsDir)
    : workDir_(std::move(workDir)), soundsDir_(std::move(soundsDir)) {}

SoundPlayer::~SoundPlayer() { delete effect_; }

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
  if (path.isEmpty()) return;
  if (!effect_) effect_ = new QSoundEffect;
  effect_->setSource(QUrl::fromLocalFile(path));
  effect_->play();
}

void SoundPlayer::stop() {
  if (effect_) effect_->stop();
}

}  // namespace fumac::qt
