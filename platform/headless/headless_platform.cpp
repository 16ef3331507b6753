/*
 * Runs the game without a screen. Timers fire on the scheduler's virtual clock only when advance
 * is called. Message boxes stay in open_ while whileBoxOpen runs script steps until one closes
 * them. Sounds pile up until takeSounds. Dates and times come from the configured WallClock plus
 * the virtual milliseconds. The platform is its own control observer, so interval changes reach
 * the scheduler. Once the program ends, onEnded empties the scheduler and music, and messageBox
 * throws ProgramEnded.
 */
#include "platform/headless/headless_platform.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

#include "platform/catalogue.h"
#include "platform/file_times.h"

namespace fumac {

HeadlessPlatform::HeadlessPlatform(std::filesystem::path programDir, std::filesystem::path workDir)
    : Platform(std::make_unique<TextFiles>(std::move(programDir), std::move(workDir))) {
  // observer_ belongs to Platform; pointing it here routes each control change to controlChanged.
  observer_ = this;
}

void HeadlessPlatform::controlChanged(Control& c, std::uint32_t what) {
  // In another language the texts are looked up as a screen shows them, so
  // that a text without a translation is recorded (platform/languages.h).
  if ((what & (DirtyCaption | DirtyMisc)) && shownCatalogue() != nullptr) {
    (void)c.shownCaption();
    (void)c.shownTooltip();
    (void)c.shownAccessibleName();
  }
  // Only a timer whose interval changed is rescheduled, and not after the end, when the scheduler
  // has been cleared.
  if (c.kind() != Kind::Timer || !(what & DirtyInterval) || ended()) return;
  scheduler_.intervalChanged(c);
}

void HeadlessPlatform::advance(std::int64_t ms) {
  // A run inside a message box gives way as soon as that box is closed, so
  // the handler that opened it goes on at the tick that closed it.
  scheduler_.runUntil(scheduler_.now() + ms, [this] { return !open_.empty() && !open_.back()->open; });
}

void HeadlessPlatform::messageBox(const Text& shown) {
  if (ended()) throw ProgramEnded{};
  auto box = std::make_unique<Box>();
  box->text = shown.shown();
  const std::string& text = box->text;
  open_.push_back(box.get());
  try {
    while (box->open) {
      // With no script step the box could never close, so the run fails naming the box's text.
      if (!whileBoxOpen) throw std::logic_error("a message box opened with nobody to close it: " + text);
      whileBoxOpen();
    }
  } catch (...) {
    std::erase(open_, box.get());
    throw;
  }
  std::erase(open_, box.get());
  // If the script ended the program while the box was open, the handler that opened it does not go
  // on.
  if (ended()) throw ProgramEnded{};
}

void HeadlessPlatform::closeTopBox() {
  if (!open_.empty()) open_.back()->open = false;
}

void HeadlessPlatform::playSound(const std::string& file) { sounds_.push_back(file); }

// A piece that starts goes into the sound record like any sound.
void HeadlessPlatform::playMusic(const std::string& file) {
  sounds_.push_back(file);
  music_ = file;
}

void HeadlessPlatform::stopMusic() { music_.clear(); }

std::vector<std::string> HeadlessPlatform::takeSounds() {
  std::vector<std::string> out;
  out.swap(sounds_);
  return out;
}

WallClock HeadlessPlatform::current() const {
  using namespace std::chrono;
  sys_days day = year_month_day{year{start_.year}, month{static_cast<unsigned>(start_.month)},
                                std::chrono::day{static_cast<unsigned>(start_.day)}};
  // Example: a start of 4:05:00 and now() of 72,300,000 ms give 14,700 + 72,300 = 87,000 s; one
  // day of 86,400 s moves the date on, leaving 600 s, so 0:10:00.
  std::int64_t secs = start_.hour * 3600 + start_.minute * 60 + start_.second + now() / 1000;
  day += days{secs / 86400};
  secs %= 86400;
  year_month_day ymd{day};
  WallClock c;
  c.year = static_cast<int>(ymd.year());
  c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  c.hour = static_cast<int>(secs / 3600);
  c.minute = static_cast<int>(secs / 60 % 60);
  c.second = static_cast<int>(secs % 60);
  return c;
}

int HeadlessPlatform::secondsSinceMidnight() const {
  WallClock c = current();
  return c.hour * 3600 + c.minute * 60 + c.second;
}

std::string HeadlessPlatform::shortDate() const {
  WallClock c = current();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d.%d.%d", c.day, c.month, c.year);
  return buf;
}

std::string HeadlessPlatform::timeText() const {
  WallClock c = current();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", c.hour, c.minute, c.second);
  return buf;
}

std::string HeadlessPlatform::fileTimeText(const std::filesystem::path& file) const {
  const std::optional<std::time_t> written = fileWriteTime(file);
  if (!written) return {};
  const std::time_t t = *written;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buf[48];
  // Unlike the clock, this is the file system's real time, shown in UTC without leading zeros on
  // the date, or empty when fileWriteTime finds no plain file.
  std::snprintf(buf, sizeof buf, "%d.%d.%d %d:%02d:%02d", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  return buf;
}

void HeadlessPlatform::onEnded() {
  scheduler_.clear();
  music_.clear();
}

}  // namespace fumac
