// The desktop front end: renders the game's windows with Qt Widgets and
// gives the game message boxes, sounds, the clock and regional formats.
// It knows no rule of the game; it shows whatever the control model holds and
// hands the player's events back to the model's handlers.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/qt_sound.h"

class QMessageBox;
class QTimer;

namespace fumac {

namespace qt {
class QtWindow;
}

// Ticks asked for faster than this come this often: nothing in the game
// depends on the rate of its fast ticks, and a game at rest stays cheap.
constexpr int kMinTickMs = 25;
// How long after start-up the sound module is loaded.
constexpr int kSoundWarmUpMs = 700;

class QtPlatform : public Platform, public ControlObserver {
 public:
  // programDir: where Data, pictures and sounds lie; workDir: the working folder.
  QtPlatform(std::filesystem::path programDir, std::filesystem::path workDir);
  ~QtPlatform() override;

  void messageBox(const std::string& text) override;
  void playSound(const std::string& file) override;
  void playMusic(const std::string& file) override;
  void stopMusic() override;
  int secondsSinceMidnight() const override;
  std::string shortDate() const override;
  std::string timeText() const override;
  char decimalSeparator() const override;

  void controlChanged(Control& c, std::uint32_t what) override;

  // Runs a game handler for an event of the toolkit. Nothing runs once the
  // program has ended, and no exception gets out into Qt's event loop.
  void dispatch(const Handler& h);
  // The same for one of a control's handlers; a disabled control does nothing.
  void dispatchFor(Control& c, Handler Control::*which);
  // Asks the control's key filter whether the character may be typed.
  bool keyAccepted(Control& c, char32_t ch);

  // The SVG file of a picture named in the model; empty for no picture.
  QString pictureFile(const std::string& picture) const;

 protected:
  void onEnded() override;

 private:
  template <class F>
  void guarded(F&& f);
  void timerChanged(Control& timer);
  QWidget* boxParent() const;

  std::filesystem::path programDir_;
  qt::SoundPlayer sound_;
  QObject context_;  // owns the timers
  std::map<const Control*, QTimer*> timers_;
  std::map<const Window*, std::unique_ptr<qt::QtWindow>> windows_;
  std::vector<QPointer<QMessageBox>> boxes_;  // open message boxes, innermost last
};

// The time format of the system with seconds and without a time zone.
QString timeFormatWithSeconds();

}  // namespace fumac
