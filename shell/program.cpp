/*
 * Binds the help and end items and the close boxes of both towns' windows at construction, and
 * holds the start-up and the orderly end. startUp logs the start, shows the welcome text, seeds
 * the random source and copies the name and age into the home labels. It then sets the saved
 * numbers to the start values, starts the home timers and draws the two phone numbers. orderlyEnd
 * logs the end record, then ends the program.
 */
#include "shell/program.h"

#include <cmath>
#include <cstdint>

#include "context/context.h"
#include "shell/slot_names.h"

namespace fumac {

namespace {

constexpr Msg kWelcome =
    N_("Vítej v této hře! Chci tě předem upozornit, že tahle hra nemá navádět k distribuci a braní "
    "drog. Tato hra není rasisticky motivovaná. Nenesu případné následky. Pokud by jste měli "
    "nějaké problémy s hrou, či nějakou otázku, napište mi prosím na stránku hlášení chyb "
    "projektu Fumač. Přejeme příjemnou hru!\n\n— autoři Fumače");
constexpr Msg kHelp =
    N_("Fumač se jedoduše ovládá myší, pohybujete se pomoci výsuvných menu nahoře na okně. Princi "
    "hry spočívá v tom, že byste měli vydělat co nejvíce peněz a dostat se co nejdál to je půjde "
    "(samozřejmě že demo je omezené). Ze začátku by jste měli zajít do rokáče a koupit si od "
    "Dealera nějaká semínka, ale nenaštvěte ho. Doma se podívej do zrcadla a zasaď semínka, "
    "párkrát se prospi, slkiď úrodu a dál už musíš sám! Pamatuj, že lepší je nikoho nenaštvat a "
    "nemíchat se do věcí, který by tě mohli stát život. Ale někdy se riskovat vyplatí. To je "
    "všechno, hra má sice mouchy, ale myslím že to není zas tak strašné. Bavte se!\n\n"
    "— autoři Fumače");

}  // namespace

Program::Program(Context& g) : g_(g) {
  g.home.resolve("ohře").setShortcut("F1").onClick = [this] { showHelp(); };
  g.home.resolve("konec").setShortcut("Ctrl+Q").onClick = [this] { orderlyEnd(); };
  // Closing the home window takes the same orderly end as "Konec".
  g.home.onCloseBox = [this] { orderlyEnd(); };
  g.second.resolve("ohře").setShortcut("F1").onClick = [this] { showHelp(); };
  g.second.resolve("kone").setShortcut("Ctrl+Q").onClick = [this] { g_.pf.endProgram(); };
  // The second town's close box also goes through orderlyEnd and writes the end record.
  g.second.onCloseBox = [this] { orderlyEnd(); };
}

void Program::showHelp() { g_.box(kHelp); }

// Reads the intro fields directly, so the line holds what was typed there; the fields are empty if
// the game was entered by the shortcut with nothing typed.
void Program::logRecord(const char* what) {
  // The launch log is a courtesy record: a disk that refuses it must not stop the game.
  g_.pf.files().appendLine(Place::Working, "Spusteni.txt",
                           g_.intro["Text1"].caption() + g_.intro["Text2"].caption() +
                               g_.pf.shortDate() + g_.pf.timeText() + what);
}

void Program::startUp() {
  GameState& s = g_.s;
  TownWindow& w = g_.home;
  logRecord("Zapnutí Fumače");
  startedUp_ = true;
  readSlotNames(g_);
  g_.box(kWelcome);
  g_.pf.random().seed(static_cast<std::uint32_t>(g_.pf.secondsSinceMidnight()));
  // The labels take the intro fields' text; IntroWindow::enter set s.jmeno and s.vek from the same
  // fields.
  w["named"].setCaption(g_.intro["Text1"].caption());
  w["age"].setCaption(g_.intro["Text2"].caption());
  // The start values: every saved number 0 but these; the name, age and the
  // phone numbers are the intro's and the draws below.
  for (Var* v : s.saved()) {
    // Zeroes every saved number except these four; the start values are set next.
    if (v != &s.jmeno && v != &s.vek && v != &s.cislodealera && v != &s.cislobigdaddyho) *v = 0;
  }
  s.penize = 300;
  s.strizlivost = 100;
  s.nalada = 100;
  s.zivotnost = 100;
  s.den = 1;
  w["Timer1"].setInterval(10);  // they tick once the start-up has finished
  w["časovač"].setInterval(1000);
  // A draw of 0.25 gives floor(10000 + 22499.75) = 32499.
  s.cislodealera = std::floor(10000 + 89999 * g_.rnd());
  s.cislobigdaddyho = std::floor(10000 + 89999 * g_.rnd());
  g_.resetYearCount();
}

void Program::orderlyEnd() {
  logRecord("Vypnurí Fumače");
  g_.pf.endProgram();
}

}  // namespace fumac
