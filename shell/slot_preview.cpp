/*
 * Builds the tooltip text for one slot file. It reads the file, runs the load check on it, and
 * picks the player's name, the day and the money out of it by their places in the save layout. The
 * file's time is added when the platform can give one.
 */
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
  // A name's line is its index in the layout; a name not in the layout yields the static empty
  // string, which outlives the call as the returned reference requires.
  const auto& layout = saveFileLayout();
  for (std::size_t i = 0; i < layout.size(); ++i)
    if (std::string(layout[i].name) == name) return lines[i];
  static const std::string none;
  return none;
}

// A number as this system writes it; the file may come from another system.
std::string numberText(Context& g, const std::string& line) {
  auto n = parseNumber(line);
  // Example: a file written with a decimal point shows 12.5 as 12,5 on a system that uses a comma;
  // a line that does not parse, such as an empty one, is shown as it stands.
  return n ? formatNumber(*n, g.pf.decimalSeparator()) : line;
}

}  // namespace

Text slotPreview(Context& g, const std::string& file) {
  ReadResult r = g.pf.files().readLines(Place::Program, file);
  // Only a missing file counts as an empty slot; other read errors show their reason.
  if (!r.ok && r.errorNumber == ENOENT) return N_("Prázdná pozice: zatím tu není uložená žádná hra.");
  if (!r.ok) return tr(N_("Uloženou hru nelze přečíst: {1}."), czechReason(r));
  if (Text flaw = checkSaveFile(r.lines); !flaw.empty()) return tr(N_("Uloženou hru nelze načíst: {1}."), flaw);
  const std::string name = savedText(lineOf(r.lines, "jmeno")).text;
  const std::string day = numberText(g, lineOf(r.lines, "den"));
  const std::string money = numberText(g, lineOf(r.lines, "penize"));
  const Text player = name.empty() ? Text(N_("(beze jména)")) : Text::verbatim(name);
  const std::string when = g.pf.fileTimeText(g.pf.files().resolve(Place::Program, file));
  if (when.empty()) return tr(N_("Hráč: {1}\nDen: {2}\nPeníze: {3} Kč"), player, day, money);
  return tr(N_("Hráč: {1}\nDen: {2}\nPeníze: {3} Kč\nUloženo: {4}"), player, day, money, when);
}

}  // namespace fumac
