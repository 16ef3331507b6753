// The desktop front end: renders the game's windows with Qt Widgets and
// gives the game message boxes, sounds, the clock and regional formats.
// It knows no rule of the game; it shows whatever the control model holds and
// hands the player's events back to the model's handlers.
#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/game_folders.h"
#include "platform/platform.h"
#include "platform/timer_scheduler.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/qt_sound.h"

class QMessageBox;
class QTimer;

namespace fumac {

namespace qt {
class QtWindow;
}

// The game's timers are driven by a heartbeat at most this often: each beat
// fires every tick that has fallen due since the last one, in order, so the
// game sees every tick while a game at rest stays cheap.
constexpr int kHeartbeatMs = 25;
// Ticks more than this late (the machine was suspended) are dropped.
constexpr int kMaxLagMs = 2000;
// How long after start-up the sound module is loaded.
constexpr int kSoundWarmUpMs = 700;

class QtPlatform : public Platform, public ControlObserver {
 public:
  // Pictures and sounds from folders.assets, Data below folders.data, the
  // launch log in folders.work, the sound module from folders.modules.
  explicit QtPlatform(const GameFolders& folders);
  // Everything in programDir (as in a build tree); workDir: the working folder.
  QtPlatform(std::filesystem::path programDir, std::filesystem::path workDir);
  ~QtPlatform() override;
  // Takes the windows off the screen and lets go of the game's controls: done
  // before the game is destroyed, so no widget outlives what it shows.
  void shutDown();

  void messageBox(const Text& text) override;
  void playSound(const std::string& file) override;
  void playMusic(const std::string& file) override;
  void stopMusic() override;
  int secondsSinceMidnight() const override;
  std::string shortDate() const override;
  std::string timeText() const override;
  char decimalSeparator() const override;
  std::string fileTimeText(const std::filesystem::path& file) const override;

  void controlChanged(Control& c, std::uint32_t what) override;

  // Hands an event of the toolkit to the game (a call into platform/input.h).
  // Nothing runs once the program has ended, and no exception gets out into
  // Qt's event loop.
  void dispatch(const std::function<void()>& event);

  // The time of the game's timers (ms since start): the tick firing now, or
  // the real clock between ticks.
  std::int64_t timerNow() const;

  // Where the zoom of each window is kept between runs; without a store
  // (tests) every window opens at its own size and nothing is kept.
  void rememberWindowsIn(std::unique_ptr<SettingsFile> store);
  // SIGTERM, SIGINT and SIGHUP run the game's orderly end between events.
  void endOnSignals(std::function<void()> orderlyEnd);
  double rememberedScale(const std::string& window) const;
  void rememberScale(const std::string& window, double scale);

  // Where the player left a window's client area on the screen, while the
  // game has not moved the window since (given as the model's position
  // then), for a window made again when it shows.
  void rememberPlace(const std::string& window, QPoint screen, QPoint model);
  std::optional<QPoint> rememberedPlace(const std::string& window, QPoint model) const;

  // The SVG file of a picture named in the model; empty for no picture.
  QString pictureFile(const std::string& picture) const;

  // A window's icon made of a picture: read once and shared by every window
  // wearing it, and by a window made again.
  const QIcon& windowIcon(const std::string& picture);

 protected:
  void onEnded() override;
  // Qt's own texts follow the game's language, and the player's choice is remembered.
  void languageShown(const std::string& code) override;

 private:
  template <class F>
  void guarded(F&& f);
  void beat();           // fires what has fallen due
  void armHeartbeat();   // the next beat, no sooner than it is needed
  QWidget* boxParent() const;
  // A hidden window lets go of its widgets (a moment later, once no box is
  // open); it is made again from the model when it shows.
  void releaseHiddenWindows();

  std::filesystem::path assetsDir_;
  qt::SoundPlayer sound_;
  QObject context_;
  TimerScheduler scheduler_;
  QElapsedTimer clock_;
  QTimer* heartbeat_;  // owned by context_
  std::map<std::string, QIcon> icons_;
  std::map<const Window*, std::unique_ptr<qt::QtWindow>> windows_;
  std::vector<QPointer<QMessageBox>> boxes_;  // open message boxes, innermost last
  std::unique_ptr<SettingsFile> settings_;
  std::map<std::string, double> zooms_;  // this run's zoom of each window
  std::map<std::string, std::pair<QPoint, QPoint>> places_;  // screen, model
  bool releaseWaits_ = false;            // a hidden window waits for the boxes to close
};

// The time format of the system with seconds and without a time zone.
QString timeFormatWithSeconds();

}  // namespace fumac
