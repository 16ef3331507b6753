// The browser front end: renders the game's windows into the page (the
// script in site/fumac-page.js draws them) and gives the game message boxes,
// sounds through Web Audio, the clock and the browser's regional formats.
// It knows no rule of the game; it shows whatever the control model holds
// and hands the player's events back to the model's handlers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/timer_scheduler.h"

namespace fumac {

// The game's timers are driven by a heartbeat at most this often: each beat
// fires every tick that has fallen due since the last one, in order.
constexpr int kWebHeartbeatMs = 25;
// A timer due sooner than this whose ticks have changed nothing on screen
// for kWebQuietAfterMs is served by a beat this often (its ticks all fire,
// in order); an event of the player makes every timer count as busy again.
constexpr int kWebRestingBeatMs = 250;
constexpr int kWebQuietAfterMs = 1000;
// Ticks more than this late (the tab slept in the background) are dropped.
constexpr int kWebMaxLagMs = 2000;

class WebPlatform : public Platform, public ControlObserver {
 public:
  // The player's files (Data/, the launch log) below dataDir.
  explicit WebPlatform(std::filesystem::path dataDir);
  ~WebPlatform() override;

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

  // Hands an event of the page to the game (a call into platform/input.h).
  // Nothing runs once the program has ended.
  void dispatch(const std::function<void()>& event);
  // An event of the player (a click, a key): the ticks due by now fire
  // first, then the event, unless a box one of them opened took it.
  void dispatchInput(const std::function<void()>& event);
  // The page's heartbeat: fires what has fallen due.
  void beat();

  // The control the page knows by this id, if the game still has it.
  Control* control(std::uintptr_t id) const;
  // The window the game knows by this name (the page's close box).
  Window* window(std::uintptr_t id) const;

  // The time of the game's timers (ms since start).
  std::int64_t timerNow() const;

 protected:
  void onEnded() override;
  // The page's own texts follow, and the player's choice is kept in the browser.
  void languageShown(const std::string& code) override;

 private:
  void armHeartbeat();
  void runDue();
  void noteShown();  // the tick running now changed what the page shows
  std::optional<std::int64_t> wakeAt() const;
  void showWindow(Window& w);
  void sendControl(Control& c);
  void sendChildren(const Control& parent);
  void sendMenus();

  TimerScheduler scheduler_;
  std::set<const Window*> shown_;      // windows the page has built
  std::set<const Control*> known_;     // controls the page has an element for
  std::vector<int> boxes_;             // open message boxes, innermost last
  std::map<const Window*, std::string> menusSent_;  // the open menus the page shows
  std::map<const Control*, std::int64_t> lastShown_;  // running timer -> when its tick last showed a change
  int boxesOpened_ = 0;
};

}  // namespace fumac
