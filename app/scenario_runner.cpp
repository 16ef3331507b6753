#include "app/scenario_runner.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/cp1250.h"
#include "platform/file_times.h"
#include "platform/headless/headless_platform.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "shell/game.h"

namespace fumac {

namespace fs = std::filesystem;

namespace {

struct Failure {
  int line;
  std::string reason;
};

fs::path makeTempDir(const char* prefix) {
  static std::mt19937_64 rng{std::random_device{}()};
  for (;;) {
    fs::path p = fs::temp_directory_path() / (std::string(prefix) + std::to_string(rng() % 100000000));
    if (fs::create_directory(p)) return p;
  }
}

std::string fontText(double v) { return formatNumber(v, '.'); }

std::string quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string boolText(bool b) { return b ? "true" : "false"; }

}  // namespace

ScenarioRunner::ScenarioRunner(fs::path dataDir) : dataDir_(std::move(dataDir)) {}

ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::fail(const Line& l, const std::string& reason) { throw Failure{l.number, reason}; }

void ScenarioRunner::parse(const std::string& text) {
  lines_.clear();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line l{number, {}, {}};
    std::size_t i = 0;
    while (i < raw.size()) {
      char c = raw[i];
      if (c == ' ' || c == '\t') {
        ++i;
        continue;
      }
      if (c == '#') break;
      if (c == '"') {
        std::string word;
        ++i;
        bool closed = false;
        while (i < raw.size()) {
          char d = raw[i++];
          if (d == '\\' && i < raw.size()) {
            char e = raw[i++];
            if (e == 'b') word += '\b';
            else if (e == 'n') word += '\n';
            else if (e == 'r') word += '\r';
            else word += e;
          } else if (d == '"') {
            closed = true;
            break;
          } else {
            word += d;
          }
        }
        if (!closed) throw Failure{number, "unterminated string"};
        l.words.push_back(word);
        l.quoted.push_back(true);
      } else {
        std::size_t j = i;
        while (j < raw.size() && raw[j] != ' ' && raw[j] != '\t') ++j;
        l.words.push_back(raw.substr(i, j - i));
        l.quoted.push_back(false);
        i = j;
      }
    }
    if (!l.words.empty()) lines_.push_back(std::move(l));
  }
}

ScenarioResult ScenarioRunner::runFile(const fs::path& file, std::ostream& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {false, 0, "cannot read " + file.string()};
  std::stringstream ss;
  ss << in.rdbuf();
  return runText(ss.str(), log);
}

ScenarioResult ScenarioRunner::runText(const std::string& text, std::ostream& log) {
  log_ = &log;
  ScenarioResult result;
  programDir_ = makeTempDir("fumac-program-");
  workDir_ = makeTempDir("fumac-work-");
  std::error_code ec;
  fs::copy(dataDir_, programDir_ / "Data", fs::copy_options::recursive, ec);
  fs::create_directories(programDir_ / "Data", ec);
  platform_ = std::make_unique<HeadlessPlatform>(programDir_, workDir_);
  platform_->whileBoxOpen = [this] {
    if (cursor_ >= lines_.size() && pending_.empty() && !pullLine()) {
      std::string text = platform_->boxes().empty() ? "" : platform_->boxes().back()->text;
      throw Failure{lines_.empty() ? 0 : lines_.back().number,
                    "the script ended while a message box was open: " + quote(text)};
    }
    execNext();
  };
  game_.reset();
  ended_ = false;
  cursor_ = 0;
  lastRandomLine_ = 0;
  pending_.clear();
  try {
    parse(text);
    while (cursor_ < lines_.size() || !pending_.empty() || pullLine()) {
      try {
        execNext();
      } catch (const ProgramEnded&) {
        ended_ = true;
      }
    }
    // A draw the game never took means the script expected a roll that did not come.
    if (const std::size_t left = platform_->random().queued())
      throw Failure{lastRandomLine_, std::to_string(left) + " queued random draw(s) were never used"};
  } catch (const Failure& f) {
    result = {false, f.line, f.reason};
  } catch (const std::exception& e) {
    int n = cursor_ > 0 && cursor_ <= lines_.size() ? lines_[cursor_ - 1].number : 0;
    result = {false, n, std::string("error: ") + e.what()};
  }
  game_.reset();
  platform_.reset();
  fs::remove_all(programDir_, ec);
  fs::remove_all(workDir_, ec);
  return result;
}

void ScenarioRunner::execNext() {
  if (!pending_.empty()) {
    Line l = pending_.front();
    pending_.erase(pending_.begin());
    exec(l);
    return;
  }
  const Line l = lines_[cursor_++];  // a copy: lines may be pulled in while it runs
  exec(l);
}

bool ScenarioRunner::pullLine() {
  if (!source_) return false;
  for (;;) {
    std::optional<std::string> text = source_();
    if (!text) return false;
    const int number = ++pulled_;
    std::vector<Line> kept = std::move(lines_);
    try {
      parse(*text);
    } catch (const Failure& f) {
      lines_ = std::move(kept);
      throw Failure{number, f.reason};
    }
    for (Line& l : lines_) l.number = number;
    const bool got = !lines_.empty();
    kept.insert(kept.end(), lines_.begin(), lines_.end());
    lines_ = std::move(kept);
    if (got) return true;
  }
}

ScenarioResult ScenarioRunner::runSource(const LineSource& next, std::ostream& log) {
  source_ = next;
  pulled_ = 0;
  ScenarioResult r = runText("", log);
  source_ = nullptr;
  return r;
}

void ScenarioRunner::startGame(const Line& l) {
  game_ = std::make_unique<Game>(*platform_);
  // A release build goes on past a name that does not exist; a test must not.
  for (Window* w : game_->windows()) {
    if (!w->missingNames().empty())
      fail(l, "the program uses a control that does not exist: " + w->name() + "." + w->missingNames().front());
  }
  game_->start();
}

void ScenarioRunner::ensureGame(const Line& l) {
  if (ended_) fail(l, "the program has ended");
  if (!game_) fail(l, "the program has not been started");
}

Control& ScenarioRunner::control(const std::string& path, const Line& l) {
  ensureGame(l);
  auto dot = path.find('.');
  std::string win = path.substr(0, dot);
  Window* w = game_->window(win);
  if (!w) fail(l, "no window " + win);
  if (dot == std::string::npos) return *w;
  Control* c = w->find(path.substr(dot + 1));
  if (!c) fail(l, "no control " + path);
  return *c;
}

void ScenarioRunner::openMenusAbove(Control& item) {
  std::vector<Control*> above;
  for (Control* m = item.parent(); m; m = m->parent()) above.insert(above.begin(), m);
  for (Control* m : above) input::openMenu(*m);
}

void ScenarioRunner::requireReachable(Control& c, const Line& l) {
  if (platform_->boxOpen())
    fail(l, c.path() + " cannot be reached: a message box is open: " + quote(platform_->boxes().back()->text));
  if (!c.shownOnScreen()) fail(l, c.path() + " is not shown");
  if (!c.enabledOnScreen()) fail(l, c.path() + " is not enabled");
  if (takesPointer(c) && !reachablePoint(c)) {
    const Rect r = visibleRect(c);
    if (r.empty()) fail(l, c.path() + " has no place on screen to be clicked");
    const Control* cover = hitTest(c.window(), Point{r.x + r.w / 2, r.y + r.h / 2});
    fail(l, c.path() + " is hidden under " + (cover ? cover->path() : std::string("?")));
  }
}

std::string ScenarioRunner::property(const std::string& path, const Line& l) {
  auto dot = path.rfind('.');
  if (dot == std::string::npos) fail(l, "no property in " + path);
  std::string prop = path.substr(dot + 1);
  Control& c = control(path.substr(0, dot), l);
  if (prop == "visible") return boolText(c.visible());
  if (prop == "enabled") return boolText(c.enabled());
  if (prop == "checked") return boolText(c.checked());
  if (prop == "caption" || prop == "text") return c.caption();
  if (prop == "fontsize") return fontText(c.fontSize());
  if (prop == "bold") return boolText(c.bold());
  if (prop == "italic") return boolText(c.italic());
  if (prop == "readonly") return boolText(c.readOnly());
  if (prop == "condensed") return boolText(c.condensed());
  if (prop == "backcolor") return c.backColor() ? c.backColor()->text() : "";
  if (prop == "forecolor") return c.foreColor() ? c.foreColor()->text() : "";
  if (prop == "interval") return std::to_string(c.interval());
  if (prop == "tooltip") return c.tooltip();
  if (prop == "focused") return boolText(c.focused());
  if (prop == "selected") return boolText(c.selected());
  fail(l, "unknown property " + prop);
}

void ScenarioRunner::setProperty(const std::string& path, const std::string& value, const Line& l) {
  auto dot = path.rfind('.');
  std::string prop = path.substr(dot + 1);
  Control& c = control(path.substr(0, dot), l);
  if (prop == "visible") c.setVisible(value == "true");
  else if (prop == "enabled") c.setEnabled(value == "true");
  else if (prop == "checked") c.setChecked(value == "true");
  else if (prop == "caption" || prop == "text") c.setCaption(value);
  else fail(l, "cannot set property " + prop);
}

namespace {

// Every command with the number of words it takes after its name; -1: any
// number from the least. A text of several words must be quoted: unquoted,
// its words would count as arguments and the line is refused.
struct CommandRow {
  const char* name;
  int least, most;
};

constexpr CommandRow kCommands[] = {
    {"decimal", 1, 1},      {"clock", 1, 1},        {"random", 1, -1},      {"file", 1, -1},
    {"touch", 2, 2},        {"delete", 1, 1},       {"start", 0, 0},        {"newgame", 2, 2},
    {"type", 2, 2},         {"paste", 2, 2},        {"click", 1, 1},        {"dblclick", 1, 1},
    {"hover", 1, 1},        {"open", 1, 1},         {"close", 1, 1},        {"wait", 1, 1},
    {"box", 1, 1},          {"box-starts", 1, 1},   {"set", 2, 2},          {"expect", 2, 2},
    {"sounds", 0, -1},      {"no-sounds", 0, 0},    {"expect-file", 1, -1}, {"expect-line", 3, 3},
    {"expect-lines", 2, 2}, {"expect-no-file", 1, 1}, {"ended", 0, 0},      {"dump", 0, 0},
    {"music", 1, 1},        {"no-music", 0, 0},
};

std::string argumentsText(int n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); }

}  // namespace

void ScenarioRunner::checkArity(const Line& l) {
  const std::string& cmd = l.words[0];
  const int given = static_cast<int>(l.words.size()) - 1;
  for (const CommandRow& row : kCommands) {
    if (cmd != row.name) continue;
    if (given < row.least) fail(l, cmd + " needs " + argumentsText(row.least) + ", got " + std::to_string(given));
    if (row.most >= 0 && given > row.most) {
      std::string why = cmd + " takes " + argumentsText(row.most) + ", got " + std::to_string(given);
      for (std::size_t i = 1; i < l.words.size(); ++i)
        if (!l.quoted[i]) {
          why += "; a text of several words goes in double quotes";
          break;
        }
      fail(l, why);
    }
    return;
  }
  fail(l, "unknown command " + cmd);
}

void ScenarioRunner::exec(const Line& l) {
  checkArity(l);
  const auto& w = l.words;
  const std::string& cmd = w[0];
  auto need = [&](std::size_t n) {
    if (w.size() < n + 1) fail(l, cmd + " needs " + std::to_string(n) + " argument(s)");
  };
  auto afterEnd = [&] {
    if (ended_) fail(l, "the program has ended; only file checks may follow");
  };

  if (cmd == "decimal") {
    need(1);
    if (game_) fail(l, "decimal must come before start");
    if (w[1].size() != 1) fail(l, "the separator is one character");
    platform_->setDecimalSeparator(w[1][0]);
  } else if (cmd == "clock") {
    need(1);
    if (game_) fail(l, "clock must come before start");
    WallClock c;
    if (std::sscanf(w[1].c_str(), "%d-%d-%d %d:%d:%d", &c.year, &c.month, &c.day, &c.hour, &c.minute,
                    &c.second) != 6)
      fail(l, "clock wants \"YYYY-MM-DD hh:mm:ss\"");
    platform_->setWallClock(c);
  } else if (cmd == "random") {
    need(1);
    for (std::size_t i = 1; i < w.size(); ++i) {
      auto r = parseNumber(w[i]);
      if (!r || *r < 0 || *r >= 1) fail(l, "a draw lies in [0, 1): " + w[i]);
      platform_->random().queue(*r);
    }
    lastRandomLine_ = l.number;
  } else if (cmd == "file") {
    need(1);
    std::vector<std::string> content(w.begin() + 2, w.end());
    bool data = w[1].rfind("Data/", 0) == 0;
    std::string err = platform_->files().writeLines(data ? Place::Program : Place::Working, w[1], content);
    if (!err.empty()) fail(l, "cannot write " + w[1] + ": " + err);
  } else if (cmd == "touch") {
    need(2);
    // A file's time, read as UTC: "touch Data/sav.dat \"2026-12-12 04:05:00\"".
    std::tm t{};
    if (std::sscanf(w[2].c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                    &t.tm_sec) != 6)
      fail(l, "touch wants \"YYYY-MM-DD hh:mm:ss\"");
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    bool data = w[1].rfind("Data/", 0) == 0;
    if (!setFileWriteTime(platform_->files().resolve(data ? Place::Program : Place::Working, w[1]), timegm(&t)))
      fail(l, "cannot touch " + w[1] + ": " + std::strerror(errno));
  } else if (cmd == "delete") {
    need(1);
    bool data = w[1].rfind("Data", 0) == 0;
    std::error_code ec;
    fs::remove_all(platform_->files().resolve(data ? Place::Program : Place::Working, w[1]), ec);
    if (ec) fail(l, "cannot delete " + w[1] + ": " + ec.message());
  } else if (cmd == "start") {
    afterEnd();
    if (game_) fail(l, "the program has already started");
    startGame(l);
  } else if (cmd == "newgame") {
    need(2);
    afterEnd();
    if (!game_) startGame(l);
    Control& name = control("Uvod.Text1", l);
    Control& age = control("Uvod.Text2", l);
    input::typeText(name, w[1]);
    input::typeText(age, w[2]);
    pending_.push_back(Line{l.number, {"box-starts", "Vítej v této hře!"}, {false, true}});
    Control& enter = control("Uvod.Image6", l);
    requireReachable(enter, l);
    input::click(enter);
    if (!pending_.empty()) fail(l, "the welcome box did not come");
  } else if (cmd == "type") {
    need(2);
    afterEnd();
    Control& c = control(w[1], l);
    requireReachable(c, l);
    if (c.kind() != Kind::TextField) fail(l, w[1] + " is not a text field");
    input::typeText(c, w[2]);
  } else if (cmd == "paste") {
    need(2);
    afterEnd();
    Control& c = control(w[1], l);
    requireReachable(c, l);
    if (c.kind() != Kind::TextField) fail(l, w[1] + " is not a text field");
    input::paste(c, w[2]);
  } else if (cmd == "click" || cmd == "dblclick" || cmd == "hover") {
    need(1);
    afterEnd();
    Control& c = control(w[1], l);
    requireReachable(c, l);
    if (cmd == "click" && c.kind() == Kind::Menu && c.parent()) {
      openMenusAbove(c);
      requireReachable(c, l);
    }
    if (cmd == "click") input::click(c);
    else if (cmd == "dblclick") input::doubleClick(c);
    else input::hover(c);
  } else if (cmd == "open") {
    need(1);
    afterEnd();
    Control& c = control(w[1], l);
    requireReachable(c, l);
    bool submenu = false;
    for (const Control* k : c.children()) submenu = submenu || k->kind() == Kind::Menu;
    if (c.kind() != Kind::Menu || (c.parent() && !submenu)) fail(l, w[1] + " is not a menu that opens");
    // The player opens the menus on the way down, each telling the game it opens.
    openMenusAbove(c);
    requireReachable(c, l);
    input::openMenu(c);
  } else if (cmd == "close") {
    need(1);
    afterEnd();
    Control& c = control(w[1], l);
    if (c.kind() != Kind::Window) fail(l, w[1] + " is not a window");
    requireReachable(c, l);
    input::closeBox(static_cast<Window&>(c));
  } else if (cmd == "wait") {
    need(1);
    afterEnd();
    ensureGame(l);
    auto ms = parseNumber(w[1]);
    if (!ms || *ms < 0) fail(l, "wait wants milliseconds");
    platform_->advance(static_cast<std::int64_t>(*ms));
  } else if (cmd == "box" || cmd == "box-starts") {
    need(1);
    afterEnd();
    if (cmd == "box-starts" && w[1].empty()) fail(l, "box-starts needs the beginning of a text; \"\" matches any box");
    if (!platform_->boxOpen()) fail(l, "no message box is open (expected " + quote(w[1]) + ")");
    const std::string& text = platform_->boxes().back()->text;
    bool match = cmd == "box" ? text == w[1] : text.rfind(w[1], 0) == 0;
    if (!match) fail(l, "the message box says " + quote(text) + ", expected " + quote(w[1]));
    platform_->closeTopBox();
  } else if (cmd == "set") {
    need(2);
    afterEnd();
    ensureGame(l);
    if (w[1].find('.') != std::string::npos) setProperty(w[1], w[2], l);
    else if (!game_->s.setText(w[1], w[2])) fail(l, "no variable " + w[1]);
  } else if (cmd == "expect") {
    need(2);
    if (!game_) fail(l, "the program has not been started");
    std::string actual;
    if (w[1].find('.') != std::string::npos) {
      actual = property(w[1], l);
    } else if (!game_->s.getText(w[1], actual)) {
      fail(l, "no variable " + w[1]);
    }
    if (actual != w[2]) fail(l, w[1] + " is " + quote(actual) + ", expected " + quote(w[2]));
  } else if (cmd == "sounds" || cmd == "no-sounds") {
    // A bare `sounds` only marks where the next check starts counting.
    std::vector<std::string> got = platform_->takeSounds();
    std::vector<std::string> want(w.begin() + 1, w.end());
    if (cmd == "sounds" && want.empty()) return;
    if (got != want) {
      std::string g;
      for (auto& s : got) g += " " + quote(s);
      fail(l, "sounds played:" + (g.empty() ? std::string(" none") : g));
    }
  } else if (cmd == "music" || cmd == "no-music") {
    // The piece of music playing now.
    if (cmd == "music") need(1);
    const std::string want = cmd == "music" ? w[1] : "";
    if (platform_->music() != want)
      fail(l, "music playing: " + (platform_->music().empty() ? std::string("none") : quote(platform_->music())));
  } else if (cmd == "expect-file" || cmd == "expect-line" || cmd == "expect-lines") {
    need(1);
    bool data = w[1].rfind("Data/", 0) == 0;
    ReadResult r = platform_->files().readLines(data ? Place::Program : Place::Working, w[1]);
    if (!r.ok) fail(l, "cannot read " + w[1] + ": " + r.error);
    if (cmd == "expect-file") {
      std::vector<std::string> want(w.begin() + 2, w.end());
      if (r.lines != want) {
        std::string got;
        for (auto& s : r.lines) got += " " + quote(s);
        fail(l, w[1] + " holds:" + got);
      }
    } else if (cmd == "expect-line") {
      need(3);
      auto n = parseNumber(w[2]);
      if (!n || *n < 1) fail(l, "line numbers start at 1");
      std::size_t i = static_cast<std::size_t>(*n) - 1;
      if (i >= r.lines.size()) fail(l, w[1] + " has only " + std::to_string(r.lines.size()) + " lines");
      if (r.lines[i] != w[3]) fail(l, w[1] + " line " + w[2] + " is " + quote(r.lines[i]));
    } else {
      need(2);
      if (std::to_string(r.lines.size()) != w[2])
        fail(l, w[1] + " has " + std::to_string(r.lines.size()) + " lines");
    }
  } else if (cmd == "expect-no-file") {
    bool data = w[1].rfind("Data/", 0) == 0;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(platform_->files().resolve(data ? Place::Program : Place::Working, w[1]), ec)))
      fail(l, w[1] + " exists");
  } else if (cmd == "ended") {
    if (!ended_) fail(l, "the program has not ended");
  } else if (cmd == "dump") {
    dump(*log_);
  } else {
    fail(l, "unknown command " + cmd);
  }
}

void ScenarioRunner::dump(std::ostream& out) {
  out << "{\n  \"ended\": " << boolText(ended_) << ",\n  \"state\": {";
  if (game_) {
    bool first = true;
    for (const auto& n : game_->s.allNames()) {
      std::string v;
      game_->s.getText(n, v);
      out << (first ? "\n" : ",\n") << "    " << quote(n) << ": " << quote(v);
      first = false;
    }
  }
  out << "\n  },\n  \"boxes\": [";
  for (std::size_t i = 0; i < platform_->boxes().size(); ++i)
    out << (i ? ", " : "") << quote(platform_->boxes()[i]->text);
  out << "],\n  \"controls\": {";
  if (game_) {
    bool first = true;
    for (Window* win : game_->windows()) {
      std::vector<Control*> all{win};
      all.insert(all.end(), win->all().begin(), win->all().end());
      for (Control* c : all) {
        out << (first ? "\n" : ",\n") << "    " << quote(c->path()) << ": {\"kind\": \"" << kindName(c->kind())
            << "\", \"visible\": " << boolText(c->visible()) << ", \"enabled\": " << boolText(c->enabled())
            << ", \"caption\": " << quote(c->caption());
        if (c->checked()) out << ", \"checked\": true";
        if (c->backColor()) out << ", \"backcolor\": \"" << c->backColor()->text() << "\"";
        if (c->kind() == Kind::Timer) out << ", \"interval\": " << c->interval();
        out << "}";
        first = false;
      }
    }
  }
  out << "\n  }\n}\n";
}

}  // namespace fumac
