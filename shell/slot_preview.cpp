#include "shell/slot_preview.h"

#include <cerrno>

#include "context/context.h"
#include "platform/number_text.h"
#include "state/save_file.h"
#include "state/saved_text.h"

namespace fumac {

namespace {

// The line of a saved variable, by its name in the file's layout.
const std::string& lineOf(const std::vector<std::string>& lines, const char* name) {
  const auto& layout = saveFileLayout();
  for (std::size_t i = 0; i < layout.size(); ++i)
    if (std::string(layout[i].name) == name) return lines[i];
  static const std::string none;
  return none;
}

// A number as this system writes it; the file may come from another system.
std::string numberText(Context& g, const std::string& line) {
  auto n = parseNumber(line);
  return n ? formatNumber(*n, g.pf.decimalSeparator()) : line;
}

}  // namespace

std::string slotPreview(Context& g, const std::string& file) {
  ReadResult r = g.pf.files().readLines(Place::Program, file);
  if (!r.ok && r.errorNumber == ENOENT) return "Prázdná pozice: zatím tu není uložená žádná hra.";
  if (!r.ok) return "Uloženou hru nelze přečíst: " + czechReason(r) + ".";
  if (std::string flaw = checkSaveFile(r.lines); !flaw.empty())
    return "Uloženou hru nelze načíst: " + flaw + ".";
  const std::string name = savedText(lineOf(r.lines, "jmeno")).text;
  std::string text = "Hráč: " + (name.empty() ? std::string("(beze jména)") : name) + "\n";
  text += "Den: " + numberText(g, lineOf(r.lines, "den")) + "\n";
  text += "Peníze: " + numberText(g, lineOf(r.lines, "penize")) + " Kč";
  const std::string when = g.pf.fileTimeText(g.pf.files().resolve(Place::Program, file));
  if (!when.empty()) text += "\nUloženo: " + when;
  return text;
}

}  // namespace fumac
