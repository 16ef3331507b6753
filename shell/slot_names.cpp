#include "shell/slot_names.h"

#include "shell/game.h"

namespace fumac {

const char* const kSlotNamesFile = "Data/loa.dat";

void showSlotNames(Game& g) {
  g.form2["pozice1"].setCaption(g.s.nazevpozice1.text());
  g.form2["pozice2"].setCaption(g.s.nazevpozice2.text());
  g.form2["pozice3"].setCaption(g.s.nazevpozice3.text());
}

void readSlotNames(Game& g) {
  ReadResult r = g.pf.files().readLines(Place::Program, kSlotNamesFile);
  Var* names[3] = {&g.s.nazevpozice1, &g.s.nazevpozice2, &g.s.nazevpozice3};
  for (int i = 0; i < 3; ++i) {
    if (r.ok && static_cast<int>(r.lines.size()) > i)
      names[i]->setText(r.lines[i]);
    else
      names[i]->setText("Pozice" + std::to_string(i + 1));
  }
  showSlotNames(g);
}

std::string writeSlotNames(Game& g) {
  return g.pf.files().writeLines(
      Place::Program, kSlotNamesFile,
      {g.s.nazevpozice1.text(), g.s.nazevpozice2.text(), g.s.nazevpozice3.text()});
}

}  // namespace fumac
