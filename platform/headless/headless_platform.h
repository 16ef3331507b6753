// The headless backend: a virtual clock that fires due timers in time order,
// recorded message boxes and sounds, and scripted random draws.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/timer_scheduler.h"

namespace fumac {

struct WallClock {
  int year = 2026, month = 12, day = 12, hour = 4, minute = 5, second = 0;
};

class HeadlessPlatform : public Platform, public ControlObserver {
 public:
  HeadlessPlatform(std::filesystem::path programDir, std::filesystem::path workDir);

  // Settings, made before the game starts.
  void setDecimalSeparator(char c) { sep_ = c; }
  void setWallClock(const WallClock& c) { start_ = c; }

  // Virtual time passes; due timers fire in time order.
  void advance(std::int64_t ms);
  std::int64_t now() const { return scheduler_.now(); }

  // Message boxes: the open ones, bottom first. While one is open, the
  // runner is asked to go on with the script until the box is closed.
  struct Box {
    std::string text;
    bool open = true;
  };
  const std::vector<Box*>& boxes() const { return open_; }
  bool boxOpen() const { return !open_.empty(); }
  void closeTopBox();
  std::function<void()> whileBoxOpen;  // runs the next step of the script

  std::vector<std::string> takeSounds();
  // The piece of music playing now; empty when none.
  const std::string& music() const { return music_; }

  // Platform
  void messageBox(const Text& text) override;
  void playSound(const std::string& file) override;
  void playMusic(const std::string& file) override;
  void stopMusic() override;
  int secondsSinceMidnight() const override;
  std::string shortDate() const override;
  std::string timeText() const override;
  char decimalSeparator() const override { return sep_; }
  // File times are read as UTC, so scenarios can set them exactly.
  std::string fileTimeText(const std::filesystem::path& file) const override;

  // ControlObserver
  void controlChanged(Control& c, std::uint32_t what) override;

 protected:
  void onEnded() override;

 private:
  WallClock current() const;

  char sep_ = ',';
  WallClock start_;
  TimerScheduler scheduler_;
  std::vector<Box*> open_;
  std::vector<std::string> sounds_;
  std::string music_;
};

}  // namespace fumac
