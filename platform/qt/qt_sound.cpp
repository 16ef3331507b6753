/*
 * Finds sound files by bare name and hands their paths to a separately loaded sound module, which
 * plays them on two channels, effects and music. The module is loaded on the first call that
 * starts a sound or warms up, and only once; if any of its four entry points is missing, all are
 * cleared and every later sound plays nothing. stop, stopMusic and shutdown act only on a module
 * already loaded, so they never load it.
 */
#include "platform/qt/qt_sound.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <system_error>

#include "platform/languages.h"
#include "platform/qt/qt_text.h"

namespace fumac::qt {

namespace {
Q_LOGGING_CATEGORY(lcSound, "fumac.sound")
}

namespace fs = std::filesystem;

SoundPlayer::SoundPlayer(fs::path workDir, fs::path soundsDir, fs::path musicDir, fs::path moduleDir)
    : workDir_(std::move(workDir)),
      soundsDir_(std::move(soundsDir)),
      musicDir_(std::move(musicDir)),
      moduleDir_(std::move(moduleDir)) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::loadModule() {
  if (!tried_) {
    tried_ = true;
    // Loaded once and never unloaded: the module's player lives to the end.
    static QLibrary lib;
    lib.setFileName(pathText(moduleDir_ / "libfumac_sound.so"));
    if (lib.load()) {
      play_ = reinterpret_cast<void (*)(int, const char*)>(lib.resolve("fumacSoundPlay"));
      stop_ = reinterpret_cast<void (*)(int)>(lib.resolve("fumacSoundStop"));
      shutdown_ = reinterpret_cast<void (*)()>(lib.resolve("fumacSoundShutdown"));
      warmUp_ = reinterpret_cast<void (*)()>(lib.resolve("fumacSoundWarmUp"));
    }
    // All four entry points are required; clearing a partial set means no half-working module is
    // ever called.
    if (!play_ || !stop_ || !shutdown_ || !warmUp_) {
      qCWarning(lcSound).noquote() << "the sound module cannot be loaded, the game stays silent:"
                                   << lib.errorString();
      play_ = nullptr, stop_ = nullptr, shutdown_ = nullptr, warmUp_ = nullptr;
    }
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
    // The error code keeps a filesystem failure from throwing: an unreadable candidate counts as
    // absent and the next folder is tried.
    if (fs::is_regular_file(candidate, ec)) return pathText(candidate);
  }
  return {};
}

void SoundPlayer::start(Channel channel, const QString& path, const std::string& file) {
  if (path.isEmpty()) {
    qCInfo(lcSound).noquote() << "no such sound:" << QString::fromStdString(file);
    return;
  }
  // The UTF-8 copy is a temporary that lives until play_ returns, so the module must take its own
  // copy of the path.
  if (loadModule()) play_(channel, path.toUtf8().constData());
}

void SoundPlayer::play(const std::string& file) {
  // Stopping comes before the lookup, so even a sound that is not found silences the effect
  // playing before it.
  stop();
  // A spoken line in the shown language's own voice, where it has one.
  const std::string voice = voiceOf(file);
  std::error_code ec;
  // A voice file is looked for only in the sounds folder, never in the working folder.
  if (!voice.empty() && fs::is_regular_file(soundsDir_ / fs::u8path(voice), ec)) {
    start(Effects, pathText(soundsDir_ / fs::u8path(voice)), voice);
    return;
  }
  start(Effects, locate(file), file);
}

void SoundPlayer::stop() {
  if (stop_) stop_(Effects);
}

void SoundPlayer::playMusic(const std::string& file) {
  stopMusic();
  const fs::path name = fs::u8path(file);
  std::error_code ec;
  QString path;
  // A name with a folder part or a missing file leaves the path empty, which start logs as no such
  // sound.
  if (!name.has_parent_path() && fs::is_regular_file(musicDir_ / name, ec)) path = pathText(musicDir_ / name);
  start(Music, path, file);
}

void SoundPlayer::stopMusic() {
  if (stop_) stop_(Music);
}

void SoundPlayer::warmUp() {
  if (loadModule()) warmUp_();
}

void SoundPlayer::shutdown() {
  if (shutdown_) shutdown_();
}

}  // namespace fumac::qt
