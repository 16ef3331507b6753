// What the game needs of the world: message boxes, sound, random numbers,
// the clock and regional formats, and text files. Two backends provide it:
// the Qt front end and the headless one used by tests and scenario files.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/control.h"
#include "platform/random_source.h"
#include "platform/text_files.h"

namespace fumac {

// Thrown to unwind every running handler once the program has ended.
struct ProgramEnded {};

class Platform {
 public:
  Platform(std::unique_ptr<TextFiles> files) : files_(std::move(files)) {}
  virtual ~Platform() = default;

  // Modal box with one OK button and the title "Fumac". Returns when the
  // player has closed it; timers of all windows keep firing meanwhile.
  virtual void messageBox(const Text& text) = 0;
  // Starts a sound by its bare file name and returns at once; a new sound
  // stops the one playing. A missing file plays nothing.
  virtual void playSound(const std::string& file) = 0;
  // Music on its own channel, under the sounds: a piece by its bare file
  // name loops until it is stopped or another piece replaces it.
  virtual void playMusic(const std::string& file) = 0;
  virtual void stopMusic() = 0;

  virtual int secondsSinceMidnight() const = 0;
  virtual std::string shortDate() const = 0;  // the system's short date
  virtual std::string timeText() const = 0;   // the system's time format
  virtual char decimalSeparator() const = 0;
  // When a file was last written, as the system shows a short date and a
  // time ("12.12.2026 4:05:00"); empty when there is no such file.
  virtual std::string fileTimeText(const std::filesystem::path& file) const = 0;

  RandomSource& random() { return random_; }
  TextFiles& files() { return *files_; }

  // Ends the program at once: no further handler runs, nothing is written.
  [[noreturn]] void endProgram() {
    ended_ = true;
    onEnded();
    throw ProgramEnded{};
  }
  bool ended() const { return ended_; }

  // Shows the game in another language from now on (platform/languages.h),
  // while it runs: the game's windows are drawn again in it, and the backend
  // follows with texts and voices of its own and remembers the choice. False,
  // and nothing changes, for a language the game does not have.
  bool setLanguage(const std::string& code);
  // Set by the game: marks every control of its windows to be drawn again.
  std::function<void()> redrawTexts;

  // The slot through which windows report their changes to the backend.
  ControlObserver** observerSlot() { return &observer_; }

 protected:
  virtual void onEnded() {}
  // The language shown has changed: a backend's own texts, its voices, the
  // remembered choice.
  virtual void languageShown(const std::string& code) { (void)code; }
  ControlObserver* observer_ = nullptr;

 private:
  std::unique_ptr<TextFiles> files_;
  RandomSource random_;
  bool ended_ = false;
};

}  // namespace fumac
