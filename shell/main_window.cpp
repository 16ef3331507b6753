/*
 * Builds the home town's window on the game's form2 when constructed: frame first, then the menu
 * bar whose items the hooks resolve by name. startUp begins a new game: it writes the start
 * record, shows the welcome text and seeds the random source. It then copies the name and age into
 * labels, resets the saved numbers to the start values and starts two timers. orderlyEnd writes
 * the end record and ends the program, and both the close box and "Konec" go through it.
 * stackPanels orders the named panels and belongs after every part has added its own.
 */
#include "shell/main_window.h"

#include <cmath>

#include "shell/game.h"
#include "shell/slot_names.h"
#include "shell/town_window.h"

namespace fumac {

namespace {


// Shown once, by startUp, before any timer is started.
const char* const kWelcome =
    "Vítej v této hře! Chci tě předem upozornit, že tahle hra nemá navádět k distribuci a braní "
    "drog. Tato hra není rasisticky motivovaná. Nenesu případné následky. Pokud by jste měli "
    "nějaké problémy s hrou, či nějakou otázku, napište mi prosím na stránku hlášení chyb "
    "projektu Fumač. Přejeme příjemnou hru!\n\n— autoři Fumače";

// Shown by showHelp, which "O hře" and F1 call.
const char* const kHelp =
    "Fumač se jedoduše ovládá myší, pohybujete se pomoci výsuvných menu nahoře na okně. Princi "
    "hry spočívá v tom, že byste měli vydělat co nejvíce peněz a dostat se co nejdál to je půjde "
    "(samozřejmě že demo je omezené). Ze začátku by jste měli zajít do rokáče a koupit si od "
    "Dealera nějaká semínka, ale nenaštvěte ho. Doma se podívej do zrcadla a zasaď semínka, "
    "párkrát se prospi, slkiď úrodu a dál už musíš sám! Pamatuj, že lepší je nikoho nenaštvat a "
    "nemíchat se do věcí, který by tě mohli stát život. Ale někdy se riskovat vyplatí. To je "
    "všechno, hra má sice mouchy, ale myslím že to není zas tak strašné. Bavte se!\n\n"
    "— autoři Fumače";

// The menu bar: level, name, caption, shown at start, check mark.
struct MenuRow {
  // 0 is a menu on the bar itself; a higher level goes under the nearest earlier row one level up.
  int level;
  const char* name;
  const char* caption;
  // Starting state only; the hooks in buildMenus change visibility and check marks later.
  bool visible;
  bool checked;
};

// Row order builds the tree. "pivo" at level 2 lands under "alkohol", the last level-1 row before
// it, and "save3" lands under "pozice3".
const MenuRow kMenus[] = {
    {0, "kampůjdeš", "Kam půjdeš?", true, false},
    {1, "Rockclub", "Rock Club", true, false},
    {1, "pennymarket", "Penny Market", true, true},
    {1, "márnice", "Márnice", false, true},
    {1, "bigdaddyhopodnik", "Big Daddyho podnik", false, false},
    {1, "nádraží", "Nádraží", false, true},
    {0, "doma", "Doma", true, false},
    {1, "jítspát", "jít spát", true, false},
    {1, "skliditúrodu", "Sklidit Úrodu", false, false},
    {0, "Rockclub2", "Rock Club", false, false},
    {1, "sehnatdealera", "Sehnat Dealera", true, false},
    {1, "koupitsicigára", "Koupit si cigára (40Kč)", true, false},
    {1, "alkohol", "Alkohol", true, false},
    {2, "pivo", "Pivo (20Kč)", true, false},
    {2, "vodka", "Vodka (30Kč)", true, false},
    {2, "fernet", "Fernet (30Kč)", true, false},
    {2, "rum", "Rum (30Kč)", true, false},
    {2, "myslivec", "Myslivec (25Kč)", true, false},
    {2, "jimbeam", "Jim Beam (45Kč)", true, false},
    {1, "odejítdomů", "Odejít domů", true, false},
    {0, "nádraží2", "Nádraží", false, false},
    {1, "odjetdošluknova", "Odjet do Šluknova (20Kč)", true, false},
    {1, "promluvitshoumlesem", "Promluvit s houmlesem", true, false},
    {1, "odejít", "Odejít domů", true, false},
    {0, "bigdaddyhopodnik2", "Big daddyho podnik", false, false},
    {1, "sehnatbigdaddyho", "Sehnat Big daddyho", true, false},
    {1, "koupitjoint", "Koupit Joint (85Kč)", true, false},
    {1, "odejítdomů4", "Odejít domů", true, false},
    {0, "márnice2", "Márnice", false, false},
    {1, "promluvitsklukama", "Promluvit s klukama", true, false},
    {1, "odejítdomů3", "Odejít domů", true, false},
    {0, "ty", "Ty", true, false},
    {1, "použijtelefon", "Použij telefon", false, false},
    {1, "použijlékárničku", "Použij Lékárničku (+75)", false, false},
    {1, "dejsicigáro", "Dej si cigáro", false, false},
    {1, "pohleddozrcadla", "Pohled do zrcadla", true, false},
    {0, "pennymarket2", "Penny Market", false, false},
    {1, "koupitlékárničku", "Koupit Lékárničku (550Kč)", true, false},
    {1, "koupitcigára", "Koupit cigára (35Kč)", true, false},
    {1, "kupmobil", "Koupit mobilní telefon (6500Kč)", true, false},
    {1, "odejítdomů2", "Odejít domů", true, false},
    {0, "hra", "Hra", true, false},
    {1, "hudba", "Hudba", true, false},
    {2, "Skladba1", "skladba1", true, false},
    {2, "Skladba2", "skladba2", true, false},
    {2, "Skladba3", "skladba3", true, false},
    {1, "saveaload", "Save / Load", true, false},
    {2, "pozice1", "Pozice1", true, false},
    {3, "save", "Save", true, false},
    {3, "load", "Load", true, false},
    {2, "pozice2", "Pozice2", true, false},
    {3, "save2", "Save", true, false},
    {3, "load2", "Load", true, false},
    {2, "pozice3", "Pozice3", true, false},
    {3, "save3", "Save", true, false},
    {3, "load3", "Load", true, false},
    {1, "ohře", "O hře", true, false},
    {1, "konec", "Konec", true, false},
};

// The place pictures, all stacked over the scene area.
struct PictureRow {
  const char* name;
  const char* asset;
  // Left edge; all pictures share top 120 and size 9400×6430, and only the rock club's is at 240.
  int x;
};

// Only "domaobrázek" starts visible, so the home scene shows first.
const PictureRow kPlacePictures[] = {
    {"domaobrázek", "home", 120},        {"rokáč", "rockclub", 240},
    {"pennyobrázek", "pennymarket", 120}, {"márniceobrázek", "morgue", 120},
    {"klubobrázek", "club", 120},        {"nádražíobrázek", "station", 120},
};

// Markers: labels whose visibility keeps a piece of the game's state.
struct MarkerRow {
  const char* name;
  int x, y;
  // Starting visibility; "poprve" alone begins shown.
  bool visible;
};

const MarkerRow kMarkers[] = {
    {"poprve", 9840, 2040, true},   {"vlak", 10080, 120, false},  {"zakázka1", 9840, 480, false},
    {"zakázka2", 9840, 1200, false}, {"ubaleno", 9960, 1320, false},
};

// The panels above the place pictures and the status bar, bottom first;
// whichever part builds them, and whenever, they stack in this order.
const char* const kPanelStacking[] = {
    "mobil", "telefonování", "kluk1", "poprava", "houmles", "dealer1", "zrcadlo", "bigdaddy", "Savus",
};

}  // namespace

// Frame before menus: buildMenus adds to and resolves in the window that buildFrame has set up.
MainWindow::MainWindow(Game& g) : g_(g) {
  buildFrame();
  buildMenus();
}

void MainWindow::buildFrame() {
  Window& w = g_.form2;
  w.setCaption("Fumač");
  w.geometry(855, 945, 10245, 7680);
  w.setBackColor(kBlack);
  w.setPicture("icon");

  // row.name is a const char*; the std::string wrap compares its text, not its address.
  for (const auto& row : kPlacePictures) {
    w.add(Kind::Picture, row.name)
        .geometry(row.x, 120, 9400, 6430)
        .setPicture(row.asset)
        .setVisible(std::string(row.name) == "domaobrázek");
  }
  // The home picture is passed as the third argument, so the label belongs to that picture.
  Control& plant = w.add(Kind::Label, "zasazeno", &w["domaobrázek"]);
  plant.geometry(3720, 3120, 1335, 375)
      .setCaption("Zasazeno")
      .font(12, true)
      .setAlign(Align::Center)
      .setBackColor(kBlack)
      .setForeColor(kWhite)
      .setTooltip("Až bude barva pozadí úplně červená, můžeš sklidit úrodu.")
      .setVisible(false);

  // Starts at top 6600, below the pictures, which end at 120 + 6430 = 6550.
  TownWindow::buildStatusBar(w, {120, 6600, 4575, 1335, "Právě jsi doma. Dostal jsi kapesné 300 Kč.", "Doma"});

  // Both colours are black, so only a marker's visibility holds its state.
  for (const auto& m : kMarkers) {
    w.add(Kind::Label, m.name)
        .geometry(m.x, m.y, 75, 75)
        .setBackColor(kBlack)
        .setForeColor(kBlack)
        .setVisible(m.visible);
  }

  // Seven timers are created with no interval set here; startUp later sets those of "Timer1" and
  // "časovač".
  for (const char* t : {"Timer1", "časovač", "zrcadlotimer", "Timerdealer1", "timerkluk",
                        "timerdaddy", "HoumlesTimer"}) {
    w.timer(t);
  }
  // Adds one second per tick at the 1000 ms interval set in startUp.
  w.resolve("časovač").onTick = [this] { g_.s.sekundy += 1; };
  // Goes through orderlyEnd, so closing the window writes the end record.
  w.onCloseBox = [this] { orderlyEnd(); };
}

void MainWindow::buildMenus() {
  Window& w = g_.form2;
  // parents[n] holds the last item made at level n; the four slots cover levels 0 to 3.
  Control* parents[4] = {nullptr, nullptr, nullptr, nullptr};
  for (const auto& row : kMenus) {
    // A level-0 row gets no parent and goes on the bar itself.
    Control& item = w.menu(row.name, row.caption, row.level ? parents[row.level - 1] : nullptr);
    item.setVisible(row.visible).setChecked(row.checked);
    // Recorded once the item exists, so the deeper rows that follow attach to it.
    parents[row.level] = &item;
  }

  Control& rock = w.resolve("Rockclub");
  Control& club = w.resolve("bigdaddyhopodnik");
  // The thresholds are 20 for Rock Club and 100 for Big Daddy, and at exactly a threshold neither
  // test holds, so the mark stays. With 50, rock is checked and club is cleared; with 100, rock is
  // checked and club is unchanged.
  w.resolve("kampůjdeš").onOpen = [this, &rock, &club] {
    double money = g_.s.penize;
    if (money > 20) rock.setChecked(true);
    if (money < 20) rock.setChecked(false);
    if (money > 100) club.setChecked(true);
    if (money < 100) club.setChecked(false);
  };
  Control& useKit = w.resolve("použijlékárničku");
  w.resolve("ty").onOpen = [this, &useKit] {
    // This only hides the item; nothing here shows it again.
    if (g_.s.lekarnicka.num() == 0) useKit.setVisible(false);
  };
  // F1 and Ctrl+Q take the same paths as the two menu items.
  w.resolve("ohře").setShortcut("F1").onClick = [this] { showHelp(); };
  w.resolve("konec").setShortcut("Ctrl+Q").onClick = [this] { orderlyEnd(); };
}

void MainWindow::stackPanels() {
  g_.form2.setStacking({std::begin(kPanelStacking), std::end(kPanelStacking)});
}

void MainWindow::showHelp() { g_.box(kHelp); }

// One line per call: the uvod window's Text1 and Text2 captions, the short date, the time and the
// event text, joined with no separator.
void MainWindow::logRecord(const char* what) {
  // The launch log is a courtesy record: a disk that refuses it must not stop the game.
  g_.pf.files().appendLine(Place::Working, "Spusteni.txt",
                           g_.uvod["Text1"].caption() + g_.uvod["Text2"].caption() +
                               g_.pf.shortDate() + g_.pf.timeText() + what);
}

void MainWindow::startUp() {
  GameState& s = g_.s;
  Window& w = g_.form2;
  // Logged first, before any game state changes.
  logRecord("Zapnutí Fumače");
  startedUp_ = true;
  readSlotNames(g_);
  g_.box(kWelcome);
  // Seeded from the seconds since midnight, before the two phone-number draws below, so games
  // started at the same second of the day draw the same numbers.
  g_.pf.random().seed(static_cast<std::uint32_t>(g_.pf.secondsSinceMidnight()));
  // The labels take the uvod window's Text1 and Text2 captions, not s.jmeno and s.vek.
  w["named"].setCaption(g_.uvod["Text1"].caption());
  w["age"].setCaption(g_.uvod["Text2"].caption());
  // The start values: every saved number 0 but these; the name, age and the
  // phone numbers are the intro's and the draws below.
  for (Var* v : s.saved()) {
    // The two phone numbers are kept by this loop, but both are drawn anew below.
    if (v != &s.jmeno && v != &s.vek && v != &s.cislodealera && v != &s.cislobigdaddyho) *v = 0;
  }
  // 300 matches the status bar's opening text about pocket money.
  s.penize = 300;
  s.strizlivost = 100;
  s.nalada = 100;
  s.zivotnost = 100;
  s.den = 1;
  w["Timer1"].setInterval(10);  // they tick once the start-up has finished
  w["časovač"].setInterval(1000);
  // Worked: a draw of 0.5 gives floor(10000 + 44999.5) = 54999; with draws in [0, 1) the numbers
  // run from 10000 to 99998.
  s.cislodealera = std::floor(10000 + 89999 * g_.rnd());
  s.cislobigdaddyho = std::floor(10000 + 89999 * g_.rnd());
  g_.resetYearCount();
}

void MainWindow::orderlyEnd() {
  // The end record goes first, since endProgram ends the program.
  logRecord("Vypnurí Fumače");
  g_.pf.endProgram();
}

}  // namespace fumac
