// The scenario files' commands: each a named handler, and the table that
// gives each command's name, its words and when it may come.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "app/disk_full.h"
#include "app/scenario_steps.h"
#include "platform/file_times.h"
#include "platform/headless/headless_platform.h"
#include "platform/input.h"
#include "platform/number_text.h"
#include "shell/game.h"

namespace fumac {

namespace fs = std::filesystem;

namespace {

// A moment a calendar has: "YYYY-MM-DD hh:mm:ss", nothing after it, the
// day within its month (29 February in leap years only), the year 1..9999.
bool readWallClock(const std::string& text, std::tm& t) {
  // The field widths cap each number, and %n records how far the scan got, so any trailing text is
  // rejected. For example, "2026-12-12 04:05:00x" fills all six fields but gives end 19 against a
  // size of 20.
  int end = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                  &t.tm_min, &t.tm_sec, &end) != 6 ||
      static_cast<std::size_t>(end) != text.size())
    return false;
  // Here tm_year holds the calendar year and tm_mon holds the month 1..12, not the std::tm
  // offsets; callers convert if they need to. The leap rule makes 2000 a leap year but not 1900.
  const int y = t.tm_year;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes kDays, which keeps the index within 0..11. So
  // "2024-02-29" allows 29 days and passes, while "2023-02-29" allows 28 and fails. Seconds stop
  // at 59.
  if (y < 1 || t.tm_mon < 1 || t.tm_mon > 12) return false;
  const int days = kDays[t.tm_mon - 1] + (t.tm_mon == 2 && leap ? 1 : 0);
  return t.tm_mday >= 1 && t.tm_mday <= days && t.tm_hour >= 0 && t.tm_hour <= 23 && t.tm_min >= 0 &&
         t.tm_min <= 59 && t.tm_sec >= 0 && t.tm_sec <= 59;
}

// Each item is preceded by a space, so a message reads `sounds played: "a" "b"`, and an empty list
// reads `sounds played: none`.
std::string quotedList(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& s : items) out += " " + scenarioQuote(s);
  return out.empty() ? " none" : out;
}

}  // namespace

// What each command does, once its words are counted and its time checked.
struct ScenarioRunner::Handlers {
  using R = ScenarioRunner;

  // fail throws, so the separator is set only when the word is exactly one character; an empty
  // word never reaches the [0].
  static void decimal(R& r, const Line& l) {
    if (l.words[1].size() != 1) r.fail(l, "the separator is one character");
    r.platform_->setDecimalSeparator(l.words[1][0]);
  }

  // The calendar year and the 1-based month go to the platform unchanged, unlike in touch.
  static void clock(R& r, const Line& l) {
    std::tm t{};
    if (!readWallClock(l.words[1], t)) r.fail(l, "clock wants \"YYYY-MM-DD hh:mm:ss\"");
    r.platform_->setWallClock(WallClock{t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec});
  }

  // Draws queue in the order written. The line is remembered so that draws still queued when the
  // run ends are reported at the last random line.
  static void random(R& r, const Line& l) {
    for (std::size_t i = 1; i < l.words.size(); ++i) {
      auto d = parseNumber(l.words[i]);
      if (!d || *d < 0 || *d >= 1) r.fail(l, "a draw lies in [0, 1): " + l.words[i]);
      r.platform_->random().queue(*d);
    }
    r.lastRandomLine_ = l.number;
  }

  // runPlace keeps the name inside the run's folders and picks which folder it goes in. Each
  // remaining word becomes one line, so `file "a.txt" x y` writes two lines, and a bare name
  // writes an empty file.
  static void writeFile(R& r, const Line& l) {
    const Place place = r.runPlace(l.words[1], l);
    const std::vector<std::string> content(l.words.begin() + 2, l.words.end());
    const std::string err = r.platform_->files().writeLines(place, l.words[1], content);
    if (!err.empty()) r.fail(l, "cannot write " + l.words[1] + ": " + err);
  }

  // runPath checks the first word; readWallClock checks the second.
  static void touch(R& r, const Line& l) {
    // A file's time, read as UTC: touch "Data/sav.dat" "2026-12-12 04:05:00".
    const fs::path p = r.runPath(l);
    std::tm t{};
    if (!readWallClock(l.words[2], t)) r.fail(l, "touch wants \"YYYY-MM-DD hh:mm:ss\"");
    // std::tm counts years from 1900 and months from 0, so "2026-12-12" becomes tm_year 126 and
    // tm_mon 11 before timegm reads the time as UTC.
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    if (!setFileWriteTime(p, timegm(&t))) r.fail(l, "cannot touch " + l.words[1] + ": " + std::strerror(errno));
  }

  static void deleteFile(R& r, const Line& l) {
    std::error_code ec;
    // remove_all also takes a folder with its contents. A name that does not exist removes nothing
    // and raises no error, so deleting twice passes.
    fs::remove_all(r.runPath(l), ec);
    if (ec) r.fail(l, "cannot delete " + l.words[1] + ": " + ec.message());
  }

  static void fifo(R& r, const Line& l) {
    // A named pipe where a file of the game's belongs.
    const fs::path p = r.runPath(l);
    std::error_code ec;
    // A failure to make the folders is ignored here; mkfifo then fails and reports the reason. It
    // also fails when the name already exists.
    fs::create_directories(p.parent_path(), ec);
    if (::mkfifo(p.c_str(), 0644) != 0) r.fail(l, "cannot make the pipe " + l.words[1] + ": " + std::strerror(errno));
  }

  static void link(R& r, const Line& l) {
    // A symbolic link, pointing (from its own folder) to a name that stays
    // inside the run's folders; it may lead nowhere, or to itself.
    const fs::path p = r.runPath(l);
    // Only the checks matter here: the target must be relative and free of "..". The target text
    // is stored as given, so it resolves from the link's own folder.
    r.runPlace(l.words[2], l);
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    fs::create_symlink(l.words[2], p, ec);
    if (ec) r.fail(l, "cannot make the link " + l.words[1] + ": " + ec.message());
  }

  static void diskFull(R& r, const Line& l) {
    // "on": every write below the program's folder fails as on a full disk,
    // the script's own files too; "off": there is room again.
    if (l.words[1] == "off") return emptyDisk();
    if (l.words[1] != "on") r.fail(l, "disk-full wants \"on\" or \"off\"");
    // The folder is the run's program folder, so writes to the run's Data folder fail too.
    if (!fillDisk(r.platform_->files().programDir())) r.fail(l, "a full disk cannot be made here");
  }

  static void signal(R& r, const Line&) {
    // The system asks the program to end (SIGTERM, SIGINT, SIGHUP), taken
    // between events as the program takes it.
    input::runHandler([&r] { r.game_->endOnRequest(); });
  }

  static void callFile(R& r, const Line& l) { r.call(l); }

  // The game is shown in another language from here on; the file then fails
  // at this line on any text shown without a translation.
  static void language(R& r, const Line& l) {
    // The line is remembered so that texts left untranslated at the end of the run are reported at
    // the last language line.
    if (!r.platform_->setLanguage(l.words[1])) r.fail(l, "the game has no language " + scenarioQuote(l.words[1]));
    r.languageLine_ = l.number;
  }

  static void start(R& r, const Line& l) {
    // newgame can also start the program, so a start after it fails here as well.
    if (r.game_) r.fail(l, "the program has already started");
    r.startGame(l);
  }

  static void newgame(R& r, const Line& l) {
    // newgame works both before and after start.
    if (!r.game_) r.startGame(l);
    Control& name = r.control("Uvod.Text1", l);
    Control& age = r.control("Uvod.Text2", l);
    input::typeText(name, l.words[1]);
    input::typeText(age, l.words[2]);
    // The check on the welcome box is queued before the click. When the box opens during the
    // click, whileBoxOpen runs pending lines first, so this line verifies the box and closes it.
    // The queued line keeps this line's number and origin, so a failure points here.
    r.pending_.push_back(Line{l.number, {"box-starts", "Vítej v této hře!"}, {false, true}, l.origin, l.depth});
    Control& enter = r.control("Uvod.Image6", l);
    r.requireReachable(enter, l);
    input::click(enter);
    // If the queued check is still waiting after the click, no box was ever opened.
    if (!r.pending_.empty()) r.fail(l, "the welcome box did not come");
  }

  static void typeText(R& r, const Line& l) {
    Control& c = r.control(l.words[1], l);
    r.requireReachable(c, l);
    // Reachability is checked before the kind, so a hidden field that is not a text field reports
    // that it is not shown.
    if (c.kind() != Kind::TextField) r.fail(l, l.words[1] + " is not a text field");
    input::typeText(c, l.words[2]);
  }

  static void pasteText(R& r, const Line& l) {
    Control& c = r.control(l.words[1], l);
    r.requireReachable(c, l);
    if (c.kind() != Kind::TextField) r.fail(l, l.words[1] + " is not a text field");
    input::paste(c, l.words[2]);
  }

  static void click(R& r, const Line& l) {
    Control& c = r.control(l.words[1], l);
    r.requireReachable(c, l);
    // For an item inside a menu, its menus are opened from the outermost down. Reachability is
    // checked again afterward because the item may only show once they are open.
    if (c.kind() == Kind::Menu && c.parent()) {
      r.openMenusAbove(c);
      r.requireReachable(c, l);
    }
    input::click(c);
  }

  static void dblclick(R& r, const Line& l) {
    Control& c = r.control(l.words[1], l);
    r.requireReachable(c, l);
    input::doubleClick(c);
  }

  static void hover(R& r, const Line& l) {
    Control& c = r.control(l.words[1], l);
    r.requireReachable(c, l);
    input::hover(c);
  }

  static void openMenu(R& r, const Line& l) {
    Control& c = r.control(l.words[1], l);
    r.requireReachable(c, l);
    bool submenu = false;
    for (const Control* k : c.children()) submenu = submenu || k->kind() == Kind::Menu;
    // A menu with no parent, such as a menu-bar title, always opens. A nested one opens only if it
    // holds a further menu, so a plain leaf item fails here.
    if (c.kind() != Kind::Menu || (c.parent() && !submenu)) r.fail(l, l.words[1] + " is not a menu that opens");
    // The player opens the menus on the way down, each telling the game it opens.
    r.openMenusAbove(c);
    r.requireReachable(c, l);
    input::openMenu(c);
  }

  static void closeWindow(R& r, const Line& l) {
    Control& c = r.control(l.words[1], l);
    // The kind is checked first; the static_cast to Window relies on that check.
    if (c.kind() != Kind::Window) r.fail(l, l.words[1] + " is not a window");
    r.requireReachable(c, l);
    input::closeBox(static_cast<Window&>(c));
  }

  static void pressKey(R& r, const Line& l) { r.pressKey(l.words[1], l); }

  static void wait(R& r, const Line& l) {
    auto ms = parseNumber(l.words[1]);
    if (!ms || *ms < 0) r.fail(l, "wait wants milliseconds");
    // A fractional wait passes these checks and is then truncated, so 2.7 advances the clock by 2
    // ms.
    if (*ms > static_cast<double>(kLongestWaitMs))
      r.fail(l, "a wait covers at most " + std::to_string(kLongestWaitMs) + " ms; set the time instead");
    r.platform_->advance(static_cast<std::int64_t>(*ms));
  }

  static void box(R& r, const Line& l) {
    if (!r.platform_->boxOpen()) r.fail(l, "no message box is open (expected " + scenarioQuote(l.words[1]) + ")");
    // Only the top box, the last in the list, is compared, and closing it lets the next box line
    // see the one beneath.
    const std::string& text = r.platform_->boxes().back()->text;
    if (text != l.words[1]) r.fail(l, "the message box says " + scenarioQuote(text) + ", expected " + scenarioQuote(l.words[1]));
    r.platform_->closeTopBox();
  }

  static void boxStarts(R& r, const Line& l) {
    // rfind(prefix, 0) == 0 is a starts-with test, and every text starts with "", so an empty
    // prefix is refused.
    if (l.words[1].empty()) r.fail(l, "box-starts needs the beginning of a text; \"\" matches any box");
    if (!r.platform_->boxOpen()) r.fail(l, "no message box is open (expected " + scenarioQuote(l.words[1]) + ")");
    const std::string& text = r.platform_->boxes().back()->text;
    if (text.rfind(l.words[1], 0) != 0)
      r.fail(l, "the message box says " + scenarioQuote(text) + ", expected " + scenarioQuote(l.words[1]));
    r.platform_->closeTopBox();
  }

  static void setValue(R& r, const Line& l) {
    // A name containing a dot is Window.Control.property and goes to setProperty; any other name
    // is a game variable.
    if (l.words[1].find('.') != std::string::npos) r.setProperty(l.words[1], l.words[2], l);
    else if (!r.game_->s.setText(l.words[1], l.words[2])) r.fail(l, "no variable " + l.words[1]);
  }

  static void expect(R& r, const Line& l) {
    std::string actual;
    // expect is allowed once the program has started, even after it has ended, so final state can
    // still be checked.
    if (l.words[1].find('.') != std::string::npos) actual = r.property(l.words[1], l);
    else if (!r.game_->s.getText(l.words[1], actual)) r.fail(l, "no variable " + l.words[1]);
    if (actual != l.words[2]) r.fail(l, l.words[1] + " is " + scenarioQuote(actual) + ", expected " + scenarioQuote(l.words[2]));
  }

  static void sounds(R& r, const Line& l) {
    // The sounds started since the last mark, in order; a bare `sounds`
    // only marks where the next check starts counting.
    const std::vector<std::string> got = r.platform_->takeSounds();
    const std::vector<std::string> want(l.words.begin() + 1, l.words.end());
    if (!want.empty() && got != want) r.fail(l, "sounds played:" + quotedList(got));
  }

  static void noSounds(R& r, const Line& l) {
    // Like sounds, this clears what has played so far, so a later check starts fresh.
    const std::vector<std::string> got = r.platform_->takeSounds();
    if (!got.empty()) r.fail(l, "sounds played:" + quotedList(got));
  }

  static void music(R& r, const Line& l) {
    const std::string& now = r.platform_->music();
    // An empty music name means nothing is playing.
    if (now != l.words[1]) r.fail(l, "music playing: " + (now.empty() ? std::string("none") : scenarioQuote(now)));
  }

  static void noMusic(R& r, const Line& l) {
    if (!r.platform_->music().empty()) r.fail(l, "music playing: " + scenarioQuote(r.platform_->music()));
  }

  static void expectFile(R& r, const Line& l) {
    const std::vector<std::string> lines = r.readRunFile(l);
    // The words after the name are the whole expected file, one word per line. With no words, the
    // file must be empty.
    if (lines != std::vector<std::string>(l.words.begin() + 2, l.words.end()))
      r.fail(l, l.words[1] + " holds:" + quotedList(lines));
  }

  static void expectLine(R& r, const Line& l) {
    const std::vector<std::string> lines = r.readRunFile(l);
    auto n = parseNumber(l.words[2]);
    if (!n || *n < 1) r.fail(l, "line numbers start at 1");
    if (*n > static_cast<double>(lines.size()))
      r.fail(l, l.words[1] + " has only " + std::to_string(lines.size()) + " lines");
    // Line numbers start at 1, and a fractional number is truncated, so 3 or 3.5 both read
    // lines[2].
    const std::string& got = lines[static_cast<std::size_t>(*n) - 1];
    if (got != l.words[3]) r.fail(l, l.words[1] + " line " + l.words[2] + " is " + scenarioQuote(got));
  }

  static void expectLines(R& r, const Line& l) {
    const std::vector<std::string> lines = r.readRunFile(l);
    // The count is compared as decimal text, so "03" never matches three lines.
    if (std::to_string(lines.size()) != l.words[2])
      r.fail(l, l.words[1] + " has " + std::to_string(lines.size()) + " lines");
  }

  static void expectNoFile(R& r, const Line& l) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link that leads nowhere still counts as
    // existing.
    if (fs::exists(fs::symlink_status(r.runPath(l), ec))) r.fail(l, l.words[1] + " exists");
  }

  static void ended(R& r, const Line& l) {
    // ended_ is set by runText once ProgramEnded escapes a line.
    if (!r.ended_) r.fail(l, "the program has not ended");
  }

  static void dumpState(R& r, const Line&) { r.dump(*r.log_); }
};

const ScenarioRunner::Command* ScenarioRunner::command(const std::string& name) {
  using H = Handlers;
  // Each row gives the name, the least and most argument counts (-1 means no upper bound), when
  // the command may run, its handler, and a flag that makes exec close every window's open menus
  // before a pointer action.
  static const Command kCommands[] = {
      {"decimal", 1, 1, When::BeforeStart, &H::decimal},
      {"clock", 1, 1, When::BeforeStart, &H::clock},
      {"random", 1, -1, When::Any, &H::random},
      {"file", 1, -1, When::Any, &H::writeFile},
      {"touch", 2, 2, When::Any, &H::touch},
      {"delete", 1, 1, When::Any, &H::deleteFile},
      {"fifo", 1, 1, When::Any, &H::fifo},
      {"link", 2, 2, When::Any, &H::link},
      {"disk-full", 1, 1, When::Any, &H::diskFull},
      {"signal", 0, 0, When::Running, &H::signal},
      {"call", 1, -1, When::Any, &H::callFile},
      {"language", 1, 1, When::Any, &H::language},
      {"start", 0, 0, When::Any, &H::start},
      {"newgame", 2, 2, When::Any, &H::newgame},
      {"type", 2, 2, When::Running, &H::typeText, true},
      {"paste", 2, 2, When::Running, &H::pasteText, true},
      {"click", 1, 1, When::Running, &H::click, true},
      {"dblclick", 1, 1, When::Running, &H::dblclick, true},
      {"hover", 1, 1, When::Running, &H::hover, true},
      {"open", 1, 1, When::Running, &H::openMenu, true},
      {"close", 1, 1, When::Running, &H::closeWindow, true},
      {"key", 1, 1, When::Running, &H::pressKey},
      {"wait", 1, 1, When::Running, &H::wait},
      {"box", 1, 1, When::Running, &H::box},
      {"box-starts", 1, 1, When::Running, &H::boxStarts},
      {"set", 2, 2, When::Running, &H::setValue},
      {"expect", 2, 2, When::Started, &H::expect},
      {"sounds", 0, -1, When::Any, &H::sounds},
      {"no-sounds", 0, 0, When::Any, &H::noSounds},
      {"music", 1, 1, When::Any, &H::music},
      {"no-music", 0, 0, When::Any, &H::noMusic},
      {"expect-file", 1, -1, When::Any, &H::expectFile},
      {"expect-line", 3, 3, When::Any, &H::expectLine},
      {"expect-lines", 2, 2, When::Any, &H::expectLines},
      {"expect-no-file", 1, 1, When::Any, &H::expectNoFile},
      {"ended", 0, 0, When::Any, &H::ended},
      {"dump", 0, 0, When::Any, &H::dumpState},
  };
  // A linear search by exact name; an unknown name gives nullptr, which exec reports.
  for (const Command& row : kCommands)
    if (name == row.name) return &row;
  return nullptr;
}

}  // namespace fumac
