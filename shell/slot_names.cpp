#include "shell/slot_names.h"

#include <cerrno>
#include <string>

#include "context/context.h"
#include "platform/cp1250.h"
#include "state/slot_names_file.h"

namespace fumac {

const char* const kSlotNamesFile = "Data/loa.dat";

namespace {

std::size_t namingLength(Context& g) { return static_cast<std::size_t>(g.home["pozík"].maxLength()); }

}  // namespace

void showSlotNames(Context& g) {
  for (int slot = 1; slot <= GameState::kSlots; ++slot)
    g.home["pozice" + std::to_string(slot)].setCaption(g.s.slotName(slot).text());
}

void readSlotNames(Context& g) {
  ReadResult r = g.pf.files().readLines(Place::Program, kSlotNamesFile);
  const auto names = slotNamesFrom(r, namingLength(g));
  for (std::size_t i = 0; i < names.size(); ++i) g.s.nazevpozice[i].setText(names[i]);
  showSlotNames(g);
  // A names file never written yet is no news; one that is there but unusable is.
  if (!r.ok && r.errorNumber != ENOENT)
    g.box(tr(N_("Jména pozic nelze načíst: {1}. Pozice mají výchozí jména."), czechReason(r)));
}

std::string nameSlot(Context& g, int slot, const std::string& name) {
  // Another copy of the game on this folder may have named a slot since this
  // one read the names: the names on disk are kept, only this slot's changes.
  ReadResult r = g.pf.files().readLines(Place::Program, kSlotNamesFile);
  if (r.ok) {
    const auto names = slotNamesFrom(r, namingLength(g));
    for (std::size_t i = 0; i < names.size(); ++i) g.s.nazevpozice[i].setText(names[i]);
  }
  if (slot >= 1 && slot <= GameState::kSlots) g.s.slotName(slot).setText(name);
  showSlotNames(g);
  return writeSlotNames(g);
}

std::string writeSlotNames(Context& g) {
  std::vector<std::string> lines;
  for (const Var& name : g.s.nazevpozice) lines.push_back(name.text());
  return g.pf.files().writeLines(
      Place::Program, kSlotNamesFile, lines, [&lines](const std::vector<std::string>& back) -> std::string {
        if (back.size() != lines.size()) return Text(N_("jména pozic by se nedala znovu přečíst")).shown();
        for (std::size_t i = 0; i < lines.size(); ++i)
          if (back[i] != cp1250::toUtf8(cp1250::fromUtf8(lines[i]))) return Text(N_("jména pozic by se nedala znovu přečíst")).shown();
        return {};
      });
}

}  // namespace fumac
