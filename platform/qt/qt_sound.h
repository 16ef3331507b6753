// Sound effects and music, played in the background by the sound module.
#pragma once

#include <QString>
#include <filesystem>
#include <string>


namespace fumac::qt {

class SoundPlayer {
 public:
  // soundsDir, musicDir: the program's folders; moduleDir: where the sound
  // module lies (next to the program in a build, in the installed game's
  // private library folder otherwise).
  SoundPlayer(std::filesystem::path workDir, std::filesystem::path soundsDir,
              std::filesystem::path musicDir, std::filesystem::path moduleDir);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Starts the sound by its bare file name and returns at once; the one still
  // playing stops. A file found nowhere, or a machine without sound, plays
  // nothing (the sound module logs why, once).
  void play(const std::string& file);
  void stop();

  // Music: a piece from the program's music folder, looping until stopped or
  // replaced; it plays on beside the sounds.
  void playMusic(const std::string& file);
  void stopMusic();

  // Loads the sound module and gets the sound server ready, in the
  // background, so that the first sound starts at once too.
  void warmUp();

  // Everything falls silent and the sound module's thread ends.
  void shutdown();

  // Where a bare file name is found: the working folder first, then the
  // program's sounds folder. Empty when it is in neither.
  QString locate(const std::string& file) const;

 private:
  enum Channel { Effects = 0, Music = 1 };
  bool loadModule();
  void start(Channel channel, const QString& path, const std::string& file);
  std::filesystem::path workDir_, soundsDir_, musicDir_, moduleDir_;
  bool tried_ = false;  // the module is loaded on the first sound, once
  void (*play_)(int, const char*) = nullptr;
  void (*stop_)(int) = nullptr;
  void (*shutdown_)() = nullptr;
  void (*warmUp_)() = nullptr;
};

}  // namespace fumac::qt
