/*
 * Wires the home window's three save and load menu items and a hidden naming panel to the slot
 * files below the program folder. A save writes the state's lines, verifies them by reading them
 * back, and only then opens the panel. From there, confirmName writes the slot's name, while
 * cancelName puts the file back from the snapshot taken before the write. Between save and confirm
 * or cancel, the slot being named is held in the state's vybranapozice, and closePanel clears it
 * together with the snapshot. A load checks a file fully before it touches the state, and takeFile
 * puts an outside file through the same check and the same verified write.
 */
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
#include "platform/utf8.h"

namespace fumac {

namespace {

// Index i of each of these arrays belongs to slot i + 1: slot 2 is Data/sav2.dat, with the menu
// items save2 and load2 and the caption pozice2.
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
      return tr(N_("zapsaná hra by se nedala znovu načíst (řádek {1})"), static_cast<int>(i + 1)).shown();
  }
  // Matching lines are not enough; they must also pass the same check a load makes.
  if (!checkSaveFile(back).empty()) return Text(N_("zapsaná hra by se nedala znovu načíst")).shown();
  return {};
}

}  // namespace

SaveSlots::SaveSlots(Context& g) : g_(g) {
  Window& w = g.home;
  Control& panel = w.add(Kind::Panel, "Savus");
  // The panel starts hidden; save shows it only after a write succeeds.
  panel.geometry(3240, 2280, 4095, 2415).setVisible(false).setBorder(true);
  w.add(Kind::Label, "Label1", &panel).geometry(1320, 360, 1455, 495).setCaption(N_("SAVE")).font(24, true);
  w.add(Kind::Label, "Label2", &panel)
      .geometry(720, 1080, 2535, 255)
      .setCaption(N_("Napiš jméno nové pozice a potvrď"));
  w.add(Kind::TextField, "pozík", &panel)
      .geometry(600, 1440, 2775, 375)
      .setCaption(N_("pozice"))
      .setAlign(Align::Center)
      .font(12, true)
      .setMaxLength(15)
      .setBorder(true);
  Control& ok = w.add(Kind::Button, "saveok", &panel).geometry(1680, 1920, 735, 375).setCaption(N_("OK")).font(9.75, true);
  ok.onClick = [this] { confirmName(); };
  Control& cancel =
      w.add(Kind::Button, "savezrušit", &panel).geometry(2535, 1920, 1095, 375).setCaption(N_("Zrušit")).font(9.75, true);
  cancel.onClick = [this] { cancelName(); };
  panel.setCancelAction(&cancel);
  panel_ = std::make_unique<Panel>(g, panel, std::vector<const char*>{"ty", "hra", "kampůjdeš", "doma"});
  // Enter in the name field presses OK.
  w["pozík"].setDefaultAction(&ok).setAccessibleName(N_("Jméno pozice"));
  for (int i = 0; i < 3; ++i) {
    // The captured i is 0-based; the slots are numbered from 1 everywhere else.
    w[kSaveItems[i]].onClick = [this, i] { save(i + 1); };
    w[kLoadItems[i]].onClick = [this, i] { load(i + 1); };
  }
  // Pointing at a slot shows what it holds, as the files are when the menu opens.
  w["saveaload"].onOpen = [this] {
    for (int i = 0; i < 3; ++i) g_.home[kSlotItems[i]].setTooltip(slotPreview(g_, kSlotFiles[i]));
  };
}

void SaveSlots::save(int slot) {
  const std::vector<std::string> lines = saveFileLines(g_.s);
  // Taken before writing, so that cancelName can put back what the slot held before.
  before_ = g_.pf.files().snapshot(Place::Program, kSlotFiles[slot - 1]);
  std::string error = g_.pf.files().writeLines(
      Place::Program, kSlotFiles[slot - 1], lines,
      [&lines](const std::vector<std::string>& back) { return readBackFlaw(lines, back); });
  // On failure the panel is not opened and vybranapozice is left as it was.
  if (!error.empty()) {
    g_.box(tr(N_("Hru se nepodařilo uložit: {1}. Předchozí uložená hra zůstala beze změny."), error));
    return;
  }
  panel_->show();
  // Kept so that cancelName can restore the field's text after the player has typed over it.
  nameBefore_ = g_.home["pozík"].caption();
  g_.home["pozík"].takeFocus(true);  // the player types the name over the old one
  // Marks which slot the open panel names; confirmName and cancelName read it back.
  g_.s.vybranapozice = slot;
}

void SaveSlots::confirmName() {
  // The slot stays 0 when vybranapozice holds none of 1..kSlots; nameSlot then changes no name but
  // still writes and shows the names.
  int slot = 0;
  for (int i = 1; i <= GameState::kSlots; ++i)
    if (g_.s.vybranapozice == i) slot = i;
  std::string error = nameSlot(g_, slot, g_.home["pozík"].caption());
  // Closed before the message box, so the panel is hidden and vybranapozice is 0 whichever way the
  // naming went.
  closePanel();
  if (!error.empty()) {
    // The game itself is on disk already; only the slot's name could not be kept.
    g_.box(tr(N_("Hra byla úspěšně uložena, ale jméno pozice se nepodařilo zapsat: {1}."), error));
  } else {
    g_.box(N_("Hra byla úspěšně uložena"));
  }
  g_.home.setMessage(N_("Proběhl Save"));
}

void SaveSlots::closePanel() {
  panel_->hide();
  g_.s.vybranapozice = 0;
  // Dropping the snapshot ends the time in which cancelName can restore the slot.
  before_ = {};
}

void SaveSlots::cancelName() {
  const int slot = static_cast<int>(g_.s.vybranapozice);
  // Outside a naming session there is no snapshot to restore, so nothing happens.
  if (slot < 1 || slot > 3) return;
  // Puts the slot file back as it was before save wrote it; the names file was not touched, so
  // only the field's text needs undoing.
  const std::string error = g_.pf.files().restore(Place::Program, kSlotFiles[slot - 1], before_);
  g_.home["pozík"].setCaption(nameBefore_);
  closePanel();
  if (!error.empty()) g_.box(tr(N_("Hra zůstala uložena, předchozí obsah pozice se nepodařilo vrátit: {1}."), error));
}

void SaveSlots::load(int slot) {
  ReadResult r = g_.pf.files().readLines(Place::Program, kSlotFiles[slot - 1]);
  constexpr Msg failed = N_("Hru z této pozice nelze načíst: {1}. Rozehraná hra zůstala beze změny.");
  if (!r.ok) {
    // A missing file means an empty slot; any other read error is reported with its reason.
    g_.box(r.errorNumber == ENOENT ? tr(failed, N_("na této pozici není uložená žádná hra")) : tr(failed, czechReason(r)));
    return;
  }
  // The check comes before loadSaveFile, so a bad file leaves the running game untouched.
  if (Text flaw = checkSaveFile(r.lines); !flaw.empty()) {
    g_.box(tr(failed, flaw));
    return;
  }
  loadSaveFile(g_.s, r.lines);
  // The prices are not among the saved variables, so they are rolled anew after a load.
  g_.resetYearCount();
  baseRoll(g_.s, g_.pf.random());
  g_.box(N_("Hra byla úspěšně načtena"));
  g_.home.setMessage(N_("Proběhl Load"));
}

std::string SaveSlots::checkFile(const std::string& path) {
  // Reads any path, not one below the program folder, and writes nothing.
  ReadResult r = TextFiles::readPath(path);
  if (!r.ok) return czechReason(r);
  return checkSaveFile(r.lines).shown();
}

SaveSlots::Taken SaveSlots::takeFile(int slot, const std::string& path, const std::string& name) {
  Taken out;
  // Checked before anything is read, since kSlotFiles has only three entries.
  if (slot < 1 || slot > GameState::kSlots) {
    out.error = Text(N_("taková pozice není")).shown();
    return out;
  }
  ReadResult r = TextFiles::readPath(path);
  // Either kind of reason stops the write below, so the slot file stays as it was.
  out.error = r.ok ? checkSaveFile(r.lines).shown() : czechReason(r);
  if (out.error.empty())
    out.error = g_.pf.files().writeLines(Place::Program, kSlotFiles[slot - 1], r.lines,
                                         [&r](const std::vector<std::string>& back) { return readBackFlaw(r.lines, back); });
  // A failed write skips the naming, and an empty name keeps the slot's current one.
  if (out.error.empty() && !name.empty()) {
    // Only what the naming field would take: letters the save format holds,
    // as many as it has room for.
    std::u32string kept;
    for (char32_t ch : utf8::decode(name))
      if (ch >= 0x20 && cp1250::canHold(ch) && kept.size() < static_cast<std::size_t>(g_.home["pozík"].maxLength()))
        kept += ch;
    // When nothing is left after filtering, the slot's name stays unchanged.
    if (!kept.empty()) {
      g_.s.slotName(slot).setText(utf8::encode(kept));
      showSlotNames(g_);
      // Writes all three names from the state; if this fails, the game is already in the slot.
      out.nameError = writeSlotNames(g_);
    }
  }
  // Reported whether or not the name changed, so the caller sees what the slot is now called.
  out.name = g_.s.slotName(slot).text();
  return out;
}

}  // namespace fumac
