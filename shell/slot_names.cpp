#include "shell/slot_names.h"

#include <cerrno>

#include "platform/cp1250.h"
#include "context/context.h"
#include "state/slot_names_file.h"

namespace fumac {

const char* const kSlotNamesFile = "Data/loa.dat";

namespace {

std::size_t namingLength(Context& g) { return static_cast<std::size_t>(g.home["pozík"].maxLength()); }

}  // namespace

void showSlotNames(Context& g) {
  g.home["pozice1"].setCaption(g.s.nazevpozice1.text());
  g.home["pozice2"].setCaption(g.s.nazevpozice2.text());
  g.home["pozice3"].setCaption(g.s.nazevpozice3.text());
}

void readSlotNames(Context& g) {
  ReadResult r = g.pf.files().readLines(Place::Program, kSlotNamesFile);
  const auto names = slotNamesFrom(r, namingLength(g));
  Var* vars[] = {&g.s.nazevpozice1, &g.s.nazevpozice2, &g.s.nazevpozice3};
  for (std::size_t i = 0; i < names.size(); ++i) vars[i]->setText(names[i]);
  showSlotNames(g);
  // A names file never written yet is no news; one that is there but unusable is.
  if (!r.ok && r.error != czechReason(ENOENT))
    g.box("Jména pozic nelze načíst: " + r.error + ". Pozice mají výchozí jména.");
}

std::string writeSlotNames(Context& g) {
  const std::vector<std::string> lines{g.s.nazevpozice1.text(), g.s.nazevpozice2.text(),
                                       g.s.nazevpozice3.text()};
  return g.pf.files().writeLines(
      Place::Program, kSlotNamesFile, lines, [&lines](const std::vector<std::string>& back) -> std::string {
        if (back.size() != lines.size()) return "jména pozic by se nedala znovu přečíst";
        for (std::size_t i = 0; i < lines.size(); ++i)
          if (back[i] != cp1250::toUtf8(cp1250::fromUtf8(lines[i]))) return "jména pozic by se nedala znovu přečíst";
        return {};
      });
}

}  // namespace fumac
