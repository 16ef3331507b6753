#include "app/soak.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>

#include "platform/headless/headless_platform.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/cp1250.h"
#include "platform/number_text.h"
#include "shell/game.h"
#include "state/save_file.h"

namespace fumac {

namespace {

// The rule ticks after which, when they showed no message, the ranges hold
// and the money shown is the money: window, timer, money label (or "").
struct RuleTickRow {
  const char* window;
  const char* timer;
  const char* moneyLabel;
};
const RuleTickRow kRuleTicks[] = {{"Form2", "Timer1", "prašule"}, {"hra2", "Timer1", "prašule"}};

// Pipes, links, a full disk and signals are the desktop's: the page keeps
// its files in memory, and a web build's soak leaves them out.
#ifdef __EMSCRIPTEN__
constexpr bool kSystemFaults = false;
#else
constexpr bool kSystemFaults = true;
#endif

const char* const kNames[] = {"Petr", "Jiří", "Ž", "Anna Nováková", "x", "Čenda 2", "\"uvozovky\""};
const int kWaits[] = {10, 10, 50, 100, 500, 1000, 1000, 2000, 5000, 30000, 121000};

bool clickable(const Control& c) {
  if (c.kind() == Kind::Window || c.kind() == Kind::Timer) return false;
  if (c.kind() == Kind::Menu) return c.parent() == nullptr && !c.children().empty() ? true : bool(c.onClick);
  return bool(c.onClick) || bool(c.onDblClick);
}
bool hoverable(const Control& c) {
  return c.kind() != Kind::Window && c.kind() != Kind::Timer && c.kind() != Kind::Menu;
}
bool typeable(const Control& c) { return c.kind() == Kind::TextField && !c.readOnly(); }
bool savesOrLoads(const Control& c) {
  return c.kind() == Kind::Menu && c.onClick && (c.name().rfind("save", 0) == 0 || c.name().rfind("load", 0) == 0);
}

Control* topMenu(Control* c) {
  while (c->parent()) c = c->parent();
  return c;
}

std::string slotFile(int slot) {
  return slot <= 1 ? "Data/sav.dat" : "Data/sav" + std::to_string(slot) + ".dat";
}

int slotOf(const Control& c) {
  const char last = c.name().back();
  return last >= '2' && last <= '9' ? last - '0' : 1;
}

// The system's request to end, as the game takes it: noted, and what it
// interrupts goes on (SA_RESTART). One that comes while none is expected
// is someone ending the soak.
volatile std::sig_atomic_t signalExpected = 0, signalCame = 0;

void onEndSignal(int sig) {
  if (!signalExpected) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  signalCame = 1;
}

}  // namespace


Soak::Soak(ScenarioRunner& runner, std::uint64_t seed, std::string replay)
    : runner_(runner), rng_(seed), replayPath_(std::move(replay)) {
  struct sigaction sa {};
  sa.sa_handler = onEndSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, nullptr);
}

Soak::~Soak() {
  if (signaller_.joinable()) signaller_.join();
}

bool Soak::playLife() {
  ++figures_.lives;
  replay_.close();
  replay_.open(replayPath_, std::ios::binary | std::ios::trunc);
  queued_.clear();
  failure_.clear();
  last_ = Last::Other;
  openMenu_ = nullptr;
  watched_ = nullptr;
  way_.clear();
  wayTries_ = 0;
  shown_.assign(soakPlaces().size(), false);
  clicked_ = nullptr;
  diskFullSteps_ = 0;
  signalNextSave_ = endRequested_ = false;

  // The first lives start from each prepared game in turn, so that every
  // part of the game is reached whatever the seed; later every other life.
  const std::vector<PreparedLife>& prepared = preparedLives();
  const PreparedLife* life = nullptr;
  if (figures_.lives <= prepared.size())
    life = &prepared[figures_.lives - 1];
  else if (figures_.lives % 2 == 0)
    life = &pick(prepared);
  stepsLeft_ = life ? std::uniform_int_distribution<int>(150, 800)(rng_)
                    : std::uniform_int_distribution<int>(300, 3000)(rng_);

  queued_.push_back("# fumac-soak life " + std::to_string(figures_.lives) + (life ? std::string(": ") + life->name : ""));
  if (chance(0.3)) queued_.push_back("decimal \".\"");
  char clock[64];
  std::snprintf(clock, sizeof clock, "clock \"2026-%02d-%02d %02d:%02d:%02d\"", 1 + int(rng_() % 12),
                1 + int(rng_() % 28), int(rng_() % 24), int(rng_() % 60), int(rng_() % 60));
  queued_.push_back(clock);
  bool quietStart = true;
  if (life) {
    // A save a player could have, loaded the player's way.
    ++figures_.preparedLives;
    const int slot = 1 + static_cast<int>(rng_() % 3);
    std::string file = "file " + scenarioQuote(slotFile(slot));
    for (const std::string& l : preparedSave(*life)) file += " " + scenarioQuote(l);
    queued_.push_back(file);
    queued_.push_back("newgame \"Petr\" \"15\"");
    way_.push_back(std::string("click Form2.load") + (slot > 1 ? std::to_string(slot) : ""));
    way_.push_back("wait 20");
    way_.insert(way_.end(), life->way.begin(), life->way.end());
  }
  while (!life && chance(0.3)) {
    for (std::string& l : fileFault(false)) queued_.push_back(std::move(l));
    quietStart = false;  // a bad names file may speak before the welcome
  }
  if (life) {
  } else if (quietStart && chance(0.5)) {
    queued_.push_back("newgame " + scenarioQuote(kNames[rng_() % std::size(kNames)]) + " " +
                      scenarioQuote(std::to_string(rng_() % 100)));
  } else {
    queued_.push_back("start");
  }

  std::ostringstream log;
  lifeMs_ = 0;
  ScenarioResult r = runner_.runSource([this] { return next(); }, log);
  figures_.virtualMs += lifeMs_;
  if (runner_.ended() && !lastClick_.empty()) enders_.insert(lastClick_);
  if (failure_.empty() && !r.ok)
    failure_ = "line " + std::to_string(r.line) + ": " + r.reason;
  if (!failure_.empty()) replay_ << "# broken: " << failure_ << "\n";
  replay_.flush();
  return failure_.empty();
}

std::optional<std::string> Soak::next() {
  std::optional<std::string> line;
  if (signaller_.joinable()) {
    signaller_.join();
    signalExpected = 0;
    if (signalCame) {
      ++figures_.signals;
      endRequested_ = true;
      queued_.push_front("# the system asked the game to end while it saved");
    }
  }
  if (!failure_.empty()) return std::nullopt;
  if (runner_.game() && !runner_.ended()) countPlaces(std::string());
  if (!queued_.empty()) {
    line = queued_.front();
    queued_.pop_front();
  } else if (auto broken = checkInvariants()) {
    line = broken;
  } else {
    line = choose();
  }
  if (runner_.platform()) lifeMs_ = runner_.platform()->now();
  if (line) {
    lastClick_ = line->rfind("click ", 0) == 0 || line->rfind("close ", 0) == 0 ? *line : std::string();
    if (runner_.game() && !runner_.ended()) countPlaces(*line);
    replay_ << *line << "\n";
    replay_.flush();  // a sanitizer stops the program where it stands
    ++figures_.steps;
    if (signalNextSave_ && last_ == Last::Save) {
      // The signal comes within the few milliseconds the save takes.
      signalNextSave_ = false;
      signalCame = 0;
      signalExpected = 1;
#ifndef __EMSCRIPTEN__  // the page has no signals: kSystemFaults keeps this off there
      const pthread_t game = ::pthread_self();
      const auto delay = std::chrono::microseconds(rng_() % 3000);
      signaller_ = std::thread([game, delay] {
        std::this_thread::sleep_for(delay);
        ::pthread_kill(game, SIGTERM);
      });
#endif
    }
  }
  return line;
}

std::optional<std::string> Soak::choose() {
  Game* game = runner_.game();
  HeadlessPlatform* pf = runner_.platform();
  if (!game || runner_.ended()) return std::nullopt;

  // Watch the rule ticks of a fresh program.
  if (watched_ != game) {
    watched_ = game;
    for (const RuleTickRow& row : kRuleTicks) {
      Window* w = game->window(row.window);
      Control* t = w ? w->find(row.timer) : nullptr;
      if (!t) continue;
      Handler tick = t->onTick;
      t->onTick = [this, tick, w, row] {
        // A tick that stops for a message has steps after its clamps (a
        // player thrown out, stocks cut): the next quiet tick settles them.
        const std::uint64_t before = figures_.steps;
        input::runHandler(tick);
        if (!failure_.empty() || figures_.steps != before) return;
        GameState& s = runner_.game()->s;
        Control* money = *row.moneyLabel ? w->find(row.moneyLabel) : nullptr;
        if (money && money->caption() != s.penize.text())
          failure_ = std::string("after a rule tick the money label shows \"") + money->caption() +
                     "\" while the money is \"" + s.penize.text() + "\"";
        for (Var* v : {&s.nalada, &s.strizlivost})
          if (v->num() < 0 || v->num() > 100) failure_ = "after a rule tick a 0..100 value is " + v->text();
        if (s.zivotnost.num() > 100) failure_ = "after a rule tick health is " + s.zivotnost.text();
      };
    }
  }

  last_ = Last::Other;
  if (pf->boxOpen()) {
    ++figures_.boxes;
    if (!way_.empty() || chance(0.85)) return "box " + scenarioQuote(pf->boxes().back()->text);
    last_ = Last::Wait;
    return "wait " + std::to_string(10 + rng_() % 3000);
  }
  if (endRequested_) {
    // The game takes the request once the event it was in has ended.
    endRequested_ = false;
    return "signal";
  }
  if (diskFullSteps_ > 0 && --diskFullSteps_ == 0) return "disk-full \"off\"";
  if (--stepsLeft_ <= 0) return std::nullopt;
  if (!way_.empty())
    if (std::optional<std::string> step = followWay()) return step;

  if (openMenu_) {
    Control* menu = openMenu_;
    openMenu_ = nullptr;
    if (chance(0.85)) {
      std::vector<Control*> inside;
      for (Control* c : reachable(clickable))
        if (c != menu && c->kind() == Kind::Menu && topMenu(c) == menu && c->onClick) inside.push_back(c);
      std::vector<Control*> wanted;
      for (Control* c : inside)
        if (savesOrLoads(*c)) wanted.push_back(c);
      if (!wanted.empty() && chance(0.5)) inside = wanted;
      if (!inside.empty()) {
        Control* c = pick(inside);
        // What ended a life before is tried again only now and then.
        for (int tries = 0; tries < 3 && enders_.count("click " + c->path()) && chance(0.9); ++tries)
          c = pick(inside);
        ++figures_.clicks;
        if (savesOrLoads(*c)) {
          const bool save = c->name().rfind("save", 0) == 0;
          last_ = save ? Last::Save : Last::Load;
          lastSlot_ = slotOf(*c);
          signalNextSave_ = kSystemFaults && save && chance(0.1);
          ++(save ? figures_.saves : figures_.loads);
        }
        return "click " + c->path();
      }
    }
  }

  const double roll = std::uniform_real_distribution<double>(0, 1)(rng_);
  if (roll < 0.5) return clickSomething(diskFullSteps_ > 0);
  if (roll < 0.58) return clickSomething(true);
  if (roll < 0.68) return typeSomething(false);
  if (roll < 0.71) return typeSomething(true);
  if (roll < 0.73 && diskFullSteps_ == 0) {
    ++figures_.faults;
    std::vector<std::string> lines = fileFault(true);
    for (std::size_t i = lines.size(); i-- > 1;) queued_.push_front(lines[i]);
    return lines[0];
  }
  if (roll < 0.732) {
    std::vector<Control*> shown;
    for (Window* w : game->windows())
      if (w->visible()) shown.push_back(w);
    if (!shown.empty() && chance(0.3)) return "close " + pick(shown)->path();
  }
  if (roll < 0.77) {
    // The player's keys: the focus round the window, pressing, the menus.
    static const char* const kKeys[] = {"Tab", "Tab", "Shift+Tab", "Down", "Up", "Left", "Right", "Enter", "Space",
                                        "Escape", "F10", "F1", "Alt+K", "Alt+D", "Alt+T", "Alt+R", "Alt+H"};
    ++figures_.keys;
    return "key " + scenarioQuote(kKeys[rng_() % std::size(kKeys)]);
  }
  if (roll < 0.8) {
    // The pointer passing over: the choices that grow under it, the tips.
    std::vector<Control*> under = reachable(hoverable);
    if (!under.empty()) return "hover " + pick(under)->path();
  }
  last_ = Last::Wait;
  return "wait " + std::to_string(kWaits[rng_() % std::size(kWaits)]);
}

Control* Soak::controlAt(const std::string& path) {
  const std::size_t dot = path.find('.');
  Window* w = dot == std::string::npos ? nullptr : runner_.game()->window(path.substr(0, dot));
  return w ? w->find(path.substr(dot + 1)) : nullptr;
}

std::optional<std::string> Soak::followWay() {
  const std::string step = way_.front();
  if (step.rfind("wait ", 0) == 0) {
    way_.pop_front();
    last_ = Last::Wait;
    return step;
  }
  const bool dial = step.rfind("dial ", 0) == 0;
  const std::string path = dial ? "Form2.číslo" : step.substr(step.find(' ') + 1);
  Control* c = controlAt(path);
  if (!c || !c->shownOnScreen() || !c->enabledOnScreen() || (takesPointer(*c) && !reachablePoint(*c))) {
    // Not there (yet): a while to settle, then the way is given up.
    if (++wayTries_ > 10) {
      way_.clear();
      return std::nullopt;
    }
    last_ = Last::Wait;
    return "wait 50";
  }
  way_.pop_front();
  wayTries_ = 0;
  if (dial) {
    // The player types the number over whatever the field holds.
    const GameState& s = runner_.game()->s;
    const std::string number = (step == "dial $dealer" ? s.cislodealera : s.cislobigdaddyho).text();
    ++figures_.typed;
    return "type " + path + " " + scenarioQuote(std::string(20, '\b') + number);
  }
  ++figures_.clicks;
  if (savesOrLoads(*c)) {
    last_ = Last::Load;
    lastSlot_ = slotOf(*c);
    ++figures_.loads;
  }
  return step;
}

// Called before each step is played (the places the last one reached are
// counted) and with the step itself (a click is noted to be judged after it).
void Soak::countPlaces(const std::string& step) {
  const std::vector<SoakPlace>& rows = soakPlaces();
  GameState& s = runner_.game()->s;
  if (!step.empty()) {
    if (step.rfind("box ", 0) == 0) {
      const std::string& text = runner_.platform()->boxes().back()->text;
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].box && text == rows[i].box) ++figures_.places[i];
    }
    clicked_ = nullptr;
    beforeClick_.clear();
    if (step.rfind("click ", 0) == 0 || step.rfind("dblclick ", 0) == 0) {
      clicked_ = controlAt(step.substr(step.find(' ') + 1));
      for (const SoakPlace& row : rows)
        for (Var GameState::*v : row.changes) beforeClick_.push_back((s.*v).text());
    }
    return;
  }
  std::size_t at = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SoakPlace& row = rows[i];
    if (row.shown) {
      Control* c = controlAt(row.shown);
      const bool shown = c && c->shownOnScreen();
      if (shown && !shown_[i]) ++figures_.places[i];
      shown_[i] = shown;
    }
    if (row.panel && clicked_ && clicked_->name().rfind(row.clicked, 0) == 0) {
      Control* panel = controlAt(row.panel);
      bool inside = false;
      for (Control* c = clicked_; c && !inside; c = c->parent()) inside = c == panel;
      bool changed = false;
      for (std::size_t k = 0; k < row.changes.size(); ++k) changed = changed || (s.*row.changes[k]).text() != beforeClick_[at + k];
      if (inside && changed) ++figures_.places[i];
    }
    at += row.changes.size();
  }
  clicked_ = nullptr;
}

std::vector<Control*> Soak::reachable(bool (*wanted)(const Control&)) {
  std::vector<Control*> out;
  for (Window* w : runner_.game()->windows()) {
    for (Control* c : w->all()) {
      if (!wanted(*c) || !c->shownOnScreen() || !c->enabledOnScreen()) continue;
      if (takesPointer(*c) && !reachablePoint(*c)) continue;
      out.push_back(c);
    }
  }
  return out;
}

std::string Soak::clickSomething(bool savesAndLoads) {
  std::vector<Control*> all = reachable(clickable);
  std::vector<Control*> tops;
  for (Control* c : all)
    if (c->kind() == Kind::Menu && !c->parent()) tops.push_back(c);
  if (savesAndLoads) {
    // Head for a slot's Save or Load through its menu.
    std::vector<Control*> menus;
    for (Control* top : tops)
      for (Control* c : top->window().all())
        if (savesOrLoads(*c) && topMenu(c) == top) {
          menus.push_back(top);
          break;
        }
    if (!menus.empty()) {
      openMenu_ = pick(menus);
      return "open " + openMenu_->path();
    }
  }
  std::vector<Control*> direct;
  for (Control* c : all)
    if (c->kind() != Kind::Menu) direct.push_back(c);
  // Menus are opened first, so what opening shows or hides is seen.
  if (!tops.empty() && (direct.empty() || chance(0.5))) {
    openMenu_ = pick(tops);
    return "open " + openMenu_->path();
  }
  if (direct.empty()) {
    last_ = Last::Wait;
    return "wait 100";
  }
  Control* c = pick(direct);
  if (enders_.count("click " + c->path()) && chance(0.9)) c = pick(direct);
  ++figures_.clicks;
  if (!c->onClick) return "dblclick " + c->path();
  if (c->onDblClick && chance(0.3)) return "dblclick " + c->path();
  return "click " + c->path();
}

std::string Soak::randomText(bool wild) {
  static const char* const tame[] = {"a", "e", "P", "ř", "Ž", "ů", "1", "5", "0", " ", "\b", "9"};
  static const char* const odd[] = {"\n", "\r\n", "\t", "😀", "€", "\"", "\\", "ß", "Ω"};
  std::string s;
  int n = static_cast<int>(rng_() % (wild ? 40 : 8));
  for (int i = 0; i < n; ++i) s += wild && chance(0.3) ? odd[rng_() % std::size(odd)] : tame[rng_() % std::size(tame)];
  if (!wild && chance(0.1)) s += "\n";  // Enter
  return s;
}

std::string Soak::typeSomething(bool paste) {
  std::vector<Control*> fields = reachable(typeable);
  if (fields.empty()) return clickSomething(false);
  ++figures_.typed;
  return std::string(paste ? "paste " : "type ") + pick(fields)->path() + " " + scenarioQuote(randomText(paste));
}

std::vector<std::string> Soak::fileFault(bool running) {
  const int slot = 1 + static_cast<int>(rng_() % 3);
  const std::string path = slotFile(slot);
  const std::string remove = "delete " + scenarioQuote(path);
  switch (rng_() % (!kSystemFaults ? 5 : running ? 9 : 8)) {
    case 0: {  // a save with a flaw or two, or none
      std::string line = "file " + scenarioQuote(path);
      static const char* const numbers[] = {"0", "1", "2", "100", "300", "7,5", "-20", "400"};
      static const char* const flaws[] = {"", "x", "1e5", "99999999999999999999", "1,2,3", " 5 ", "-0"};
      // The name as another tool may write it: UTF-8 bytes (the file step
      // writes the code page, so they are handed to it as its characters).
      static const char* const utf8Names[] = {"Žluťoučký kůň", "Jiří", "Petr 😀", "Ωmega"};
      const std::size_t layout = saveFileLayout().size();
      const int lines = static_cast<int>(layout) - 2 + static_cast<int>(rng_() % 4);
      for (int i = 0; i < lines; ++i) {
        const bool name = static_cast<std::size_t>(i) < layout && std::string(saveFileLayout()[i].name) == "jmeno";
        if (name && chance(0.3))
          line += " " + scenarioQuote(cp1250::toUtf8(utf8Names[rng_() % std::size(utf8Names)]));
        else
          line += " " + scenarioQuote(chance(0.03) ? flaws[rng_() % std::size(flaws)] : numbers[rng_() % std::size(numbers)]);
      }
      return {remove, line};
    }
    case 1: {  // anything at all
      std::string line = "file " + scenarioQuote(path);
      for (int i = static_cast<int>(rng_() % 40); i > 0; --i) line += " " + scenarioQuote(randomText(true));
      return {remove, line};
    }
    case 2:  // a folder where the file should be
      return {remove, "file " + scenarioQuote(path + "/x") + " \"a\""};
    case 3:
      return {"delete \"Data\""};
    case 4: {  // slot names of any length
      std::string line = "file \"Data/loa.dat\"";
      for (int i = 0; i < 3; ++i) line += " " + scenarioQuote(std::string(rng_() % 200, 'N'));
      return {line};
    }
    case 5:  // a named pipe
      return {remove, "fifo " + scenarioQuote(path)};
    case 6: {  // a link: round in a circle, to another slot, to the names, nowhere
      static const char* const targets[] = {"", "sav2.dat", "loa.dat", "nikam.dat"};
      const std::string target = rng_() % 4 == 0 ? path.substr(5) : targets[rng_() % std::size(targets)];
      return {remove, "link " + scenarioQuote(path) + " " + scenarioQuote(target.empty() ? "sav3.dat" : target)};
    }
    case 8:  // the disk fills up for a few steps, saves are tried meanwhile
      diskFullSteps_ = 3 + static_cast<int>(rng_() % 20);
      return {"disk-full \"on\""};
    default:  // the slot is cleared again
      return {remove};
  }
}

std::optional<std::string> Soak::checkInvariants() {
  Game* game = runner_.game();
  HeadlessPlatform* pf = runner_.platform();
  if (!game || runner_.ended()) return std::nullopt;
  GameState& s = game->s;

  // A save that went through loads back as the very game; a load that said
  // it succeeded holds the file's game.
  const bool saved = last_ == Last::Save && !pf->boxOpen();
  const bool loaded = last_ == Last::Load && pf->boxOpen() && pf->boxes().back()->text == "Hra byla úspěšně načtena";
  last_ = Last::Other;
  if (saved || loaded) {
    ReadResult r = pf->files().readLines(Place::Program, slotFile(lastSlot_));
    if (!r.ok || !checkSaveFile(r.lines).empty()) {
      failure_ = "the slot " + std::to_string(lastSlot_) + " does not load after a save that went through";
      return "expect-lines " + scenarioQuote(slotFile(lastSlot_)) + " " + std::to_string(saveFileLayout().size());
    }
    GameState back;
    back.setDecimalSeparator(s.decimalSeparator());
    loadSaveFile(back, r.lines);
    for (const SavedLine& l : saveFileLayout()) {
      const std::string& mine = (s.*l.var).text();
      const std::string& file = (back.*l.var).text();
      // Numbers are the same number (an age typed "07" loads as 7).
      if (file == mine || (!l.text && parseNumber(file) && parseNumber(file) == parseNumber(mine))) continue;
      failure_ = std::string(saved ? "saved " : "loaded ") + l.name + " is \"" + (s.*l.var).text() +
                 "\" in the game but \"" + (back.*l.var).text() + "\" in the file";
      return "expect " + std::string(l.name) + " " + scenarioQuote((back.*l.var).text());
    }
  }
  return std::nullopt;
}

}  // namespace fumac
