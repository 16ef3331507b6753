/*
 * Runs scenario scripts against a headless game. Each run copies the default Data folder into a
 * fresh temporary program folder, makes a fresh working folder and HeadlessPlatform, and then
 * executes lines one at a time through exec, which checks the command table's argument counts and
 * timing before calling a handler. Lines come first from pending_, then from lines_ at cursor_,
 * then from pullLine when runSource supplies a LineSource. While a message box is open, the
 * platform calls whileBoxOpen, which runs the next line from inside the game's own call, so a
 * script answers boxes in order. Any Failure thrown along the way becomes the ScenarioResult, and
 * every run ends by removing the game, the platform and both folders.
 */
#include "app/scenario_runner.h"

#include "app/disk_full.h"
#include "app/scenario_steps.h"

#include <cerrno>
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
#include "platform/keyboard.h"
#include "platform/languages.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "shell/game.h"

namespace fumac {

namespace fs = std::filesystem;

namespace {

// create_directory returns false when the name already exists, so the loop draws another number;
// any other error throws.
fs::path makeTempDir(const char* prefix) {
  static std::mt19937_64 rng{std::random_device{}()};
  for (;;) {
    fs::path p = fs::temp_directory_path() / (std::string(prefix) + std::to_string(rng() % 100000000));
    if (fs::create_directory(p)) return p;
  }
}

// A number always uses '.' here, whatever separator the script chose with decimal.
std::string fontText(double v) { return formatNumber(v, '.'); }


std::string boolText(bool b) { return b ? "true" : "false"; }

// 1 gives "1 argument"; 0 and 2 give "0 arguments" and "2 arguments".
std::string argumentsText(std::size_t n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); }

}  // namespace

ScenarioRunner::ScenarioRunner(fs::path dataDir) : dataDir_(std::move(dataDir)) {}

ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::fail(const Line& l, const std::string& reason) const {
  // fail never returns, and every check depends on that. For a step from a called file, the reason
  // is prefixed with its origin, such as "b.scn:3 from a.scn:2", while the number stays the
  // calling line's.
  throw Failure{l.number, l.origin.empty() ? reason : l.origin + ": " + reason};
}

void ScenarioRunner::parse(const std::string& text) { lines_ = parseLines(text); }

namespace {

std::optional<std::string> readScript(const fs::path& file) {
  // Read as binary, so carriage returns stay in the text for parseLines to strip.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

ScenarioResult ScenarioRunner::runFile(const fs::path& file, std::ostream& log) {
  const std::optional<std::string> text = readScript(file);
  if (!text) return {false, 0, "cannot read " + file.string()};
  return runText(*text, log, file.parent_path());
}

ScenarioResult ScenarioRunner::runText(const std::string& text, std::ostream& log, const fs::path& folder) {
  log_ = &log;
  scriptDir_ = folder;
  ScenarioResult result;
  programDir_ = makeTempDir("fumac-program-");
  workDir_ = makeTempDir("fumac-work-");
  std::error_code ec;
  // Copy errors are ignored. create_directories then makes sure a Data folder exists, empty if the
  // copy failed.
  fs::copy(dataDir_, programDir_ / "Data", fs::copy_options::recursive, ec);
  fs::create_directories(programDir_ / "Data", ec);
  platform_ = std::make_unique<HeadlessPlatform>(programDir_, workDir_);
  platform_->whileBoxOpen = [this] {
    // With no line left anywhere, the run fails at the last line and names the open box. Otherwise
    // exactly one more line runs while the box waits.
    if (cursor_ >= lines_.size() && pending_.empty() && !pullLine()) {
      std::string text = platform_->boxes().empty() ? "" : platform_->boxes().back()->text;
      throw Failure{lines_.empty() ? 0 : lines_.back().number,
                    "the script ended while a message box was open: " + scenarioQuote(text)};
    }
    execNext();
  };
  game_.reset();
  // Per-run state is reset so that nothing from one file carries into the next.
  emptyDisk();  // every run starts with room on the disk
  // Every file starts in Czech, with nothing shown yet.
  showLanguage(kSourceLanguage);
  forgetUntranslatedTexts();
  languageLine_ = 0;
  ended_ = false;
  cursor_ = 0;
  lastRandomLine_ = 0;
  pending_.clear();
  try {
    parse(text);
    // ProgramEnded is caught per line, so the checks after the program ends still run; ended_ then
    // makes ensureGame refuse Running commands.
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
    // Played in another language, every text shown had its translation.
    if (const std::vector<std::string> missing = untranslatedTexts(); !missing.empty()) {
      std::string names;
      for (const std::string& m : missing) names += " " + scenarioQuote(m);
      throw Failure{languageLine_, std::to_string(missing.size()) + " text(s) shown untranslated:" + names};
    }
  } catch (const Failure& f) {
    // A Failure carries its own line. Any other exception is placed at cursor_-1, the last line
    // taken from lines_, or at 0 before any was taken.
    result = {false, f.line, f.reason};
  } catch (const std::exception& e) {
    int n = cursor_ > 0 && cursor_ <= lines_.size() ? lines_[cursor_ - 1].number : 0;
    result = {false, n, std::string("error: ") + e.what()};
  }
  // The game was made from *platform_, so it is destroyed first. Then disk space and the Czech
  // language are restored before the temporary folders go.
  game_.reset();
  platform_.reset();
  emptyDisk();
  showLanguage(kSourceLanguage);
  fs::remove_all(programDir_, ec);
  fs::remove_all(workDir_, ec);
  return result;
}

void ScenarioRunner::execNext() {
  if (!pending_.empty()) {
    // Pending lines run before the file's next line, and this one is copied out before exec, since
    // handlers may add to pending_.
    Line l = pending_.front();
    pending_.erase(pending_.begin());
    exec(l);
    return;
  }
  const Line l = lines_[cursor_++];  // a copy: lines may be pulled in while it runs
  exec(l);
}

// Each piece from the source is parsed alone, since parse replaces lines_, and is then appended to
// the lines kept aside. All lines from one piece share the piece's count as their number. A piece
// with no words, such as "# note", makes the loop ask again; the source running out returns false.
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
      // On a syntax error, the kept lines are put back and the error takes the piece's number.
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
  // Starting from empty text means every line is pulled from the source. Clearing source_
  // afterward keeps later runFile calls from pulling.
  ScenarioResult r = runText("", log);
  source_ = nullptr;
  return r;
}

void ScenarioRunner::startGame(const Line& l) {
  game_ = std::make_unique<Game>(*platform_);
  // Names missing from the build are reported before the game starts running.
  checkBuiltNames(l);
  game_->start();
}

// A release build goes on past a control name the program relies on but
// never built; a test must not, whenever the name is first asked for.
void ScenarioRunner::checkBuiltNames(const Line& l) {
  // Only the first missing name of the first window that has any is reported.
  if (!game_) return;
  for (Window* w : game_->windows())
    if (!w->missingNames().empty())
      fail(l, "the program uses a control that does not exist: " + w->name() + "." + w->missingNames().front());
}

// `call FILE ARG...`: the steps of FILE (found beside the script) run here,
// each $1..$9 in their words replaced by the arguments and $$ by $. Every
// argument given must be used, and none used may be missing.
void ScenarioRunner::call(const Line& l) {
  constexpr int kDeepestCall = 8;
  const std::string& name = l.words[1];
  // Steps of a called file have a depth one greater than the call. So a call line at depth 7 still
  // runs, and one at depth 8 fails.
  if (l.depth >= kDeepestCall) fail(l, "calls nest deeper than " + std::to_string(kDeepestCall));
  const fs::path p = fs::path(name);
  // Like runPlace: relative, no "..", and read from scriptDir_.
  if (p.has_root_path()) fail(l, "a called file is named from the script's folder: " + scenarioQuote(name));
  for (const fs::path& part : p)
    if (part == "..") fail(l, "a called file lies below the script's folder: " + scenarioQuote(name));
  const std::optional<std::string> text = readScript(scriptDir_ / p);
  if (!text) fail(l, "cannot read " + name);
  std::vector<Line> steps;
  try {
    steps = parseLines(*text);
  } catch (const Failure& f) {
    // Syntax errors in the called file fail at the call line, naming file and line.
    fail(l, name + ":" + std::to_string(f.line) + ": " + f.reason);
  }
  // words[0] is "call" and words[1] the file, so the arguments start at words[2]; $n maps to
  // words[n+1].
  const std::size_t given = l.words.size() - 2;
  std::vector<bool> used(given, false);
  for (Line& step : steps) {
    const std::string origin = name + ":" + std::to_string(step.number);
    step.origin = l.origin.empty() ? origin : origin + " from " + l.origin;
    step.number = l.number;
    step.depth = l.depth + 1;
    for (std::string& word : step.words) {
      std::string out;
      for (std::size_t i = 0; i < word.size(); ++i) {
        // A $ at a word's end, or before anything but $ or 1..9, stays as written. So "$0" stays
        // "$0", and "$12" is $1 followed by "2".
        if (word[i] != '$' || i + 1 == word.size()) {
          out += word[i];
        } else if (word[i + 1] == '$') {
          out += '$';
          ++i;
        } else if (word[i + 1] >= '1' && word[i + 1] <= '9') {
          const std::size_t n = static_cast<std::size_t>(word[++i] - '0');
          // Substitution happens after parsing, so an argument with spaces becomes part of a
          // single word, not several.
          if (n > given) fail(step, "$" + std::to_string(n) + " is used, but the call gives " + argumentsText(given));
          used[n - 1] = true;
          out += l.words[n + 1];
        } else {
          out += word[i];
        }
      }
      word = std::move(out);
    }
  }
  for (std::size_t n = 1; n <= given; ++n)
    if (!used[n - 1]) fail(l, name + " never uses $" + std::to_string(n));
  // cursor_ already points past the call, so the steps run next, before the line that follows it.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(cursor_), steps.begin(), steps.end());
}

void ScenarioRunner::ensureGame(const Line& l) {
  // Ended is checked first, so after the end the message names the end, not a missing start.
  if (ended_) fail(l, "the program has ended; only checks may follow");
  if (!game_) fail(l, "the program has not been started");
}

// "Form2" gives the window itself. "Form2.A.B" passes "A.B", everything after the first dot, to
// find.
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
  // Parents are collected nearest first and each is inserted at the front, so menus open from the
  // outermost down.
  for (Control* m = item.parent(); m; m = m->parent()) above.insert(above.begin(), m);
  for (Control* m : above) input::openMenu(*m);
}

void ScenarioRunner::requireReachable(Control& c, const Line& l) {
  if (platform_->boxOpen())
    fail(l, c.path() + " cannot be reached: a message box is open: " + scenarioQuote(platform_->boxes().back()->text));
  if (!c.shownOnScreen()) fail(l, c.path() + " is not shown");
  if (!c.enabledOnScreen()) fail(l, c.path() + " is not enabled");
  // The checks run in order: open box, shown, enabled, and then, for controls that take the
  // pointer, a point the pointer can reach. If no such point exists, the centre of the visible
  // rectangle is hit-tested to name what covers it.
  if (takesPointer(c) && !reachablePoint(c)) {
    const Rect r = visibleRect(c);
    if (r.empty()) fail(l, c.path() + " has no place on screen to be clicked");
    const Control* cover = hitTest(c.window(), Point{r.x + r.w / 2, r.y + r.h / 2});
    fail(l, c.path() + " is hidden under " + (cover ? cover->path() : std::string("?")));
  }
}

namespace {

// A control's properties a script may read, and the ones it may set.
struct PropertyRow {
  const char* name;
  std::string (*get)(const Control& c);
  void (*set)(Control& c, const std::string& value);  // nullptr: read only
};

// A setter takes only "true" as true; anything else, "TRUE" included, sets false. caption and text
// read and write the same thing.
const PropertyRow kProperties[] = {
    {"visible", [](const Control& c) { return boolText(c.visible()); },
     [](Control& c, const std::string& v) { c.setVisible(v == "true"); }},
    {"enabled", [](const Control& c) { return boolText(c.enabled()); },
     [](Control& c, const std::string& v) { c.setEnabled(v == "true"); }},
    {"checked", [](const Control& c) { return boolText(c.checked()); },
     [](Control& c, const std::string& v) { c.setChecked(v == "true"); }},
    // Texts as the player reads them: in the language shown (the state and
    // the saves keep the Czech).
    {"caption", [](const Control& c) { return c.shownCaption(); },
     [](Control& c, const std::string& v) { c.setCaption(v); }},
    {"text", [](const Control& c) { return c.shownCaption(); }, [](Control& c, const std::string& v) { c.setCaption(v); }},
    {"fontsize", [](const Control& c) { return fontText(c.fontSize()); }, nullptr},
    {"bold", [](const Control& c) { return boolText(c.bold()); }, nullptr},
    {"italic", [](const Control& c) { return boolText(c.italic()); }, nullptr},
    {"readonly", [](const Control& c) { return boolText(c.readOnly()); }, nullptr},
    {"condensed", [](const Control& c) { return boolText(c.condensed()); }, nullptr},
    {"backcolor", [](const Control& c) { return c.backColor() ? c.backColor()->text() : std::string(); }, nullptr},
    {"forecolor", [](const Control& c) { return c.foreColor() ? c.foreColor()->text() : std::string(); }, nullptr},
    {"interval", [](const Control& c) { return std::to_string(c.interval()); }, nullptr},
    {"tooltip", [](const Control& c) { return c.shownTooltip(); }, nullptr},
    {"accessiblename", [](const Control& c) { return c.shownAccessibleName(); }, nullptr},
    {"focused", [](const Control& c) { return boolText(c.focused()); }, nullptr},
    {"selected", [](const Control& c) { return boolText(c.selected()); }, nullptr},
};

const PropertyRow* propertyRow(const std::string& name) {
  for (const PropertyRow& row : kProperties)
    if (name == row.name) return &row;
  return nullptr;
}

}  // namespace

Window& ScenarioRunner::keyboardWindow(const Line& l) {
  // The keys go to the window in front: the second town's over the main
  // window's over the intro's, whichever of them shows.
  for (const char* name : {"hra2", "Form2", "Uvod"}) {
    Window* w = game_->window(name);
    if (w && w->visible()) return *w;
  }
  // fail throws, so the function never ends without a window.
  fail(l, "no window is shown to take the key");
}

void ScenarioRunner::pressKey(const std::string& text, const Line& l) {
  const std::optional<keys::KeyPress> k = keys::parse(text);
  if (!k) fail(l, "unknown key " + scenarioQuote(text));
  // While a box is open, the key never reaches a window: Enter, Space or Escape without modifiers
  // closes the box, and any other key fails.
  if (platform_->boxOpen()) {
    // A message box has one button, OK: Enter, Space and Escape press it.
    const bool closes = !k->ctrl && !k->alt && !k->shift &&
                        (k->key == keys::Key::Enter || k->key == keys::Key::Space || k->key == keys::Key::Escape);
    if (!closes) fail(l, text + " goes to the open message box, which takes only Enter, Space or Escape");
    platform_->closeTopBox();
    return;
  }
  keys::press(keyboardWindow(l), *k);
}

std::string ScenarioRunner::property(const std::string& path, const Line& l) {
  // The last dot splits the path, so "Form2.Label1.caption" reads caption from Form2.Label1, and
  // "Form2.visible" reads the window's own property.
  auto dot = path.rfind('.');
  if (dot == std::string::npos) fail(l, "no property in " + path);
  const std::string prop = path.substr(dot + 1);
  Control& c = control(path.substr(0, dot), l);
  const PropertyRow* row = propertyRow(prop);
  if (!row) fail(l, "unknown property " + prop);
  return row->get(c);
}

void ScenarioRunner::setProperty(const std::string& path, const std::string& value, const Line& l) {
  // Callers reach this only with a dot in the path; setValue checks for it.
  auto dot = path.rfind('.');
  const std::string prop = path.substr(dot + 1);
  Control& c = control(path.substr(0, dot), l);
  const PropertyRow* row = propertyRow(prop);
  if (!row || !row->set) fail(l, "cannot set property " + prop);
  row->set(c, value);
}

// Where a file a script names lies: "Data" and "Data/..." below the run's
// own program folder, anything else below its working folder; never outside
// them, so a script cannot touch the disk beyond its run.
Place ScenarioRunner::runPlace(const std::string& relative, const Line& l) const {
  const fs::path p = fs::path(relative);
  if (p.has_root_path()) fail(l, "a file in a script is named from the run's folders, not from the root: " + scenarioQuote(relative));
  for (const fs::path& part : p)
    if (part == "..") fail(l, "a file in a script stays inside the run's folders: " + scenarioQuote(relative));
  // Only "Data" exactly, or a name starting with "Data/", goes to the program folder; "Database"
  // goes to the working folder.
  return relative == "Data" || relative.rfind("Data/", 0) == 0 ? Place::Program : Place::Working;
}

// The file a step names in its first word.
fs::path ScenarioRunner::runPath(const Line& l) const {
  return platform_->files().resolve(runPlace(l.words[1], l), l.words[1]);
}

std::vector<std::string> ScenarioRunner::readRunFile(const Line& l) const {
  const ReadResult r = TextFiles::readPath(runPath(l));
  if (!r.ok) fail(l, "cannot read " + l.words[1] + ": " + czechReason(r));
  return r.lines;
}

void ScenarioRunner::exec(const Line& l) {
  const std::string& name = l.words[0];
  const Command* cmd = command(name);
  if (!cmd) fail(l, "unknown command " + name);
  const int given = static_cast<int>(l.words.size()) - 1;
  // given counts the words after the command name.
  if (given < cmd->least) fail(l, name + " needs " + argumentsText(static_cast<std::size_t>(cmd->least)) + ", got " + std::to_string(given));
  if (cmd->most >= 0 && given > cmd->most) {
    std::string why = name + " takes " + argumentsText(static_cast<std::size_t>(cmd->most)) + ", got " + std::to_string(given);
    // If any argument was unquoted, the message adds a hint. For example, `box Hello world`
    // reports "box takes 1 argument, got 2" followed by the note about double quotes.
    for (std::size_t i = 1; i < l.words.size(); ++i)
      if (!l.quoted[i]) {
        why += "; a text of several words goes in double quotes";
        break;
      }
    fail(l, why);
  }
  switch (cmd->when) {
    case When::BeforeStart:
      if (game_) fail(l, name + " must come before start");
      break;
    case When::Any:
      break;
    // Running requires a game that has not ended. Started only requires a game, so checks still
    // run after the end.
    case When::Running:
      ensureGame(l);
      break;
    case When::Started:
      if (!game_) fail(l, "the program has not been started");
      break;
  }
  // Every pointer action starts with no menu open or highlighted; click and open reopen what they
  // need.
  if (cmd->pointer && game_) {
    for (Window* win : game_->windows()) {
      win->openMenus.clear();
      win->menuHighlight = nullptr;
    }
  }
  cmd->run(*this, l);
  // Checking after every command reports a missing control name at the line that first made the
  // program ask for it.
  checkBuiltNames(l);
}

// Writes JSON text with every string quoted by scenarioQuote. A control shows "shown" only when
// its translated caption differs from the stored one, and shows checked, backcolor or interval
// only when set or when the control is a timer.
void ScenarioRunner::dump(std::ostream& out) {
  out << "{\n  \"ended\": " << boolText(ended_) << ",\n  \"state\": {";
  if (game_) {
    bool first = true;
    for (const auto& n : game_->s.allNames()) {
      std::string v;
      game_->s.getText(n, v);
      out << (first ? "\n" : ",\n") << "    " << scenarioQuote(n) << ": " << scenarioQuote(v);
      first = false;
    }
  }
  out << "\n  },\n  \"boxes\": [";
  for (std::size_t i = 0; i < platform_->boxes().size(); ++i)
    out << (i ? ", " : "") << scenarioQuote(platform_->boxes()[i]->text);
  out << "],\n  \"controls\": {";
  if (game_) {
    bool first = true;
    for (Window* win : game_->windows()) {
      std::vector<Control*> all{win};
      all.insert(all.end(), win->all().begin(), win->all().end());
      for (Control* c : all) {
        out << (first ? "\n" : ",\n") << "    " << scenarioQuote(c->path()) << ": {\"kind\": \"" << kindName(c->kind())
            << "\", \"visible\": " << boolText(c->visible()) << ", \"enabled\": " << boolText(c->enabled())
            << ", \"caption\": " << scenarioQuote(c->caption());
        if (const std::string shown = c->shownCaption(); shown != c->caption()) out << ", \"shown\": " << scenarioQuote(shown);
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
