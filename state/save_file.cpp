/*
 * Turns the variable table's saved rows into the save file's line layout, which is checked once on
 * first use, and converts between that layout and the state. check accepts any file at least as
 * long as the first saves and validates the text and the number range of each line that both the
 * file and the layout have. load fills values missing from an older file with empty text or with
 * their start value.
 */
#include "state/save_file.h"

#include <algorithm>
#include <stdexcept>

#include "platform/number_text.h"
#include "platform/text.h"
#include "state/saved_text.h"

namespace fumac {

SaveLayout::SaveLayout(const std::vector<VariableRow>& rows) {
  for (const VariableRow& row : rows) {
    if (!row.saved) continue;
    const std::size_t line = lines_.size() + 1;
    // Example: with 36 first-save rows, a row added since must say addedAt 37, and a first-save
    // row coming after it throws.
    if (row.addedAt == 0 && first_ != lines_.size())
      throw std::logic_error(std::string("a value of the first saves after one added since: ") + row.name);
    if (row.addedAt != 0 && static_cast<std::size_t>(row.addedAt) != line)
      throw std::logic_error(std::string("a value added since is not on the line it says: ") + row.name);
    if (row.addedAt == 0) ++first_;
    lines_.push_back(row);
  }
}

const SaveLayout& saveLayout() {
  // Built once, on the first call; a table that breaks the layout rules throws here.
  static const SaveLayout layout(variableTable());
  return layout;
}

std::vector<std::string> SaveLayout::write(const GameState& s) const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (const SavedLine& l : lines_) out.push_back((s.*l.var).text());
  return out;
}

Text SaveLayout::check(const std::vector<std::string>& lines) const {
  if (lines.size() < first_) return N_("soubor s uloženou hrou je neúplný");
  for (std::size_t i = 0; i < std::min(lines.size(), lines_.size()); ++i) {
    const SavedLine& l = lines_[i];
    if (l.text && !savedText(lines[i]).ok)
      return tr(N_("text na řádku {1} má písmena, která hra neumí zapsat"), static_cast<int>(i + 1));
    // An empty line is accepted only for rows that allow it; any other number must parse and lie
    // within lowest..highest.
    if (l.text || (l.mayBeEmpty && lines[i].empty())) continue;
    std::optional<double> v = parseNumber(lines[i]);
    if (!v || *v < l.lowest || *v > l.highest)
      return tr(N_("soubor s uloženou hrou je poškozený (řádek {1})"), static_cast<int>(i + 1));
  }
  return {};
}

void SaveLayout::load(GameState& s, const std::vector<std::string>& lines) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const SavedLine& l = lines_[i];
    Var& v = s.*l.var;
    if (i >= lines.size() && l.text)
      v.setText("");  // added since this save was written
    else if (i >= lines.size())
      v = l.startValue;
    else if (l.text)
      v.setText(savedText(lines[i]).text);
    else if (lines[i].empty())
      v.setText(lines[i]);
    else
      v = parseNumber(lines[i]).value_or(0.0);
  }
}

}  // namespace fumac
