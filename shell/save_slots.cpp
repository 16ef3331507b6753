#include "shell/save_slots.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "state/goods.h"
#include "platform/cp1250.h"
#include "context/context.h"
#include "shell/slot_names.h"
#include "shell/slot_preview.h"
#include "state/save_file.h"

namespace fumac {

namespace {

const char* const kSlotFiles[] = {"Data/sav.dat", "Data/sav2.dat", "Data/sav3.dat"};
const char* const kSaveItems[] = {"save", "save2", "save3"};
const char* const kLoadItems[] = {"load", "load2", "load3"};
const char* const kSlotItems[] = {"pozice1", "pozice2", "pozice3"};

// A save counts only once the file reads back as the very lines written
// (as the code page keeps them) and would load.
std::string readBackFlaw(const std::vector<std::string>& written, const std::vector<std::string>& back) {
  for (std::size_t i = 0; i < std::max(written.size(), back.size()); ++i) {
    if (i >= written.size() || i >= back.size() ||
        back[i] != cp1250::toUtf8(cp1250::fromUtf8(written[i])))
      return "zapsaná hra by se nedala znovu načíst (řádek " + std::to_string(i + 1) + ")";
  }
  if (!checkSaveFile(back).empty()) return "zapsaná hra by se nedala znovu načíst";
  return {};
}

}  // namespace

SaveSlots::SaveSlots(Context& g) : g_(g) {
  Window& w = g.home;
  Control& panel = w.add(Kind::Panel, "Savus");
  panel.geometry(3240, 2280, 4095, 2415).setVisible(false).setBorder(true);
  w.add(Kind::Label, "Label1", &panel).geometry(1320, 360, 1455, 495).setCaption("SAVE").font(24, true);
  w.add(Kind::Label, "Label2", &panel)
      .geometry(720, 1080, 2535, 255)
      .setCaption("Napiš jméno nové pozice a potvrď");
  w.add(Kind::TextField, "pozík", &panel)
      .geometry(600, 1440, 2775, 375)
      .setCaption("pozice")
      .setAlign(Align::Center)
      .font(12, true)
      .setMaxLength(15)
      .setBorder(true);
  Control& ok = w.add(Kind::Button, "saveok", &panel).geometry(1680, 1920, 735, 375).setCaption("OK").font(9.75, true);
  ok.onClick = [this] { confirmName(); };
  Control& cancel =
      w.add(Kind::Button, "savezrušit", &panel).geometry(2535, 1920, 1095, 375).setCaption("Zrušit").font(9.75, true);
  cancel.onClick = [this] { cancelName(); };
  panel.setCancelAction(&cancel);
  w["pozík"].setDefaultAction(&ok).setAccessibleName("Jméno pozice");
  for (int i = 0; i < 3; ++i) {
    w[kSaveItems[i]].onClick = [this, i] { save(i + 1); };
    w[kLoadItems[i]].onClick = [this, i] { load(i + 1); };
  }
  // Pointing at a slot shows what it holds, as the files are when the menu opens.
  w["saveaload"].onOpen = [this] {
    for (int i = 0; i < 3; ++i) g_.home[kSlotItems[i]].setTooltip(slotPreview(g_, kSlotFiles[i]));
  };
}

void SaveSlots::lockMenus(bool locked) {
  for (const char* m : {"ty", "hra", "kampůjdeš", "doma"}) g_.home[m].setEnabled(!locked);
}

void SaveSlots::save(int slot) {
  const std::vector<std::string> lines = saveFileLines(g_.s);
  before_ = g_.pf.files().snapshot(Place::Program, kSlotFiles[slot - 1]);
  std::string error = g_.pf.files().writeLines(
      Place::Program, kSlotFiles[slot - 1], lines,
      [&lines](const std::vector<std::string>& back) { return readBackFlaw(lines, back); });
  if (!error.empty()) {
    g_.box("Hru se nepodařilo uložit: " + error + ". Předchozí uložená hra zůstala beze změny.");
    return;
  }
  g_.home["Savus"].setVisible(true);
  nameBefore_ = g_.home["pozík"].caption();
  g_.home["pozík"].takeFocus(true);  // the player types the name over the old one
  lockMenus(true);
  g_.s.vybranapozice = slot;
}

void SaveSlots::confirmName() {
  int slot = 0;
  for (int i = 1; i <= GameState::kSlots; ++i)
    if (g_.s.vybranapozice == i) slot = i;
  std::string error = nameSlot(g_, slot, g_.home["pozík"].caption());
  closePanel();
  if (!error.empty()) {
    // The game itself is on disk already; only the slot's name could not be kept.
    g_.box("Hra byla úspěšně uložena, ale jméno pozice se nepodařilo zapsat: " + error + ".");
  } else {
    g_.box("Hra byla úspěšně uložena");
  }
  g_.home.setMessage("Proběhl Save");
}

void SaveSlots::closePanel() {
  g_.home["Savus"].setVisible(false);
  lockMenus(false);
  g_.s.vybranapozice = 0;
  before_ = {};
}

void SaveSlots::cancelName() {
  const int slot = static_cast<int>(g_.s.vybranapozice);
  if (slot < 1 || slot > 3) return;
  const std::string error = g_.pf.files().restore(Place::Program, kSlotFiles[slot - 1], before_);
  g_.home["pozík"].setCaption(nameBefore_);
  closePanel();
  if (!error.empty()) g_.box("Hra zůstala uložena, předchozí obsah pozice se nepodařilo vrátit: " + error + ".");
}

void SaveSlots::load(int slot) {
  ReadResult r = g_.pf.files().readLines(Place::Program, kSlotFiles[slot - 1]);
  const std::string failed = "Hru z této pozice nelze načíst: ";
  const std::string unchanged = ". Rozehraná hra zůstala beze změny.";
  if (!r.ok) {
    g_.box(failed + (r.errorNumber == ENOENT ? "na této pozici není uložená žádná hra" : czechReason(r)) +
           unchanged);
    return;
  }
  if (std::string flaw = checkSaveFile(r.lines); !flaw.empty()) {
    g_.box(failed + flaw + unchanged);
    return;
  }
  loadSaveFile(g_.s, r.lines);
  g_.resetYearCount();
  baseRoll(g_.s, g_.pf.random());
  g_.box("Hra byla úspěšně načtena");
  g_.home.setMessage("Proběhl Load");
}

}  // namespace fumac
