// Sound effects: one WAV at a time, played in the background.
#pragma once

#include <QString>
#include <filesystem>
#include <string>


namespace fumac::qt {

class SoundPlayer {
 public:
  // moduleDir: where the sound module lies (next to the program in a build,
  // in the installed library folder lib/fumac otherwise).
  SoundPlayer(std::filesystem::path workDir, std::filesystem::path soundsDir,
              std::filesystem::path moduleDir);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts the sound by its bare file name and returns at once; the one still
  // playing stops. A file found nowhere, or a machine without sound, plays
  // nothing.
  void play(const std::string& file);
  void stop();

  // Where a bare file name is found: the working folder first, then the
  // program's sounds folder. Empty when it is in neither.
  QString locate(const std::string& file) const;

 private:
  bool loadModule();
  std::filesystem::path workDir_, soundsDir_, moduleDir_;
  bool tried_ = false;  // the module is loaded on the first sound, once
  void (*play_)(const char*) = nullptr;
  void (*stop_)() = nullptr;
};

}  // namespace fumac::qt
