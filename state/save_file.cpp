#include "state/save_file.h"

#include <stdexcept>

#include "platform/number_text.h"
#include "platform/text.h"
#include "state/saved_text.h"

namespace fumac {

namespace {

std::array<SavedLine, kSavedLineCount> layout() {
  std::array<SavedLine, kSavedLineCount> lines{};
  std::size_t n = 0;
  for (const VariableRow& row : variableTable()) {
    if (!row.saved) continue;
    if (n == kSavedLineCount) throw std::logic_error("more saved variables than save-file lines");
    lines[n++] = row;
  }
  if (n != kSavedLineCount) throw std::logic_error("fewer saved variables than save-file lines");
  return lines;
}

}  // namespace

const std::array<SavedLine, kSavedLineCount>& saveFileLayout() {
  static const std::array<SavedLine, kSavedLineCount> lines = layout();
  return lines;
}

std::vector<std::string> saveFileLines(const GameState& s) {
  std::vector<std::string> lines;
  lines.reserve(kSavedLineCount);
  for (const SavedLine& l : saveFileLayout()) lines.push_back((s.*l.var).text());
  return lines;
}

std::string checkSaveFile(const std::vector<std::string>& lines) {
  if (lines.size() < kSavedLineCount) return "soubor s uloženou hrou je neúplný";
  for (std::size_t i = 0; i < kSavedLineCount; ++i) {
    const SavedLine& l = saveFileLayout()[i];
    if (l.text && !savedText(lines[i]).ok)
      return tr(N_("text na řádku {1} má písmena, která hra neumí zapsat"), static_cast<int>(i + 1)).source();
    if (l.text || (l.mayBeEmpty && lines[i].empty())) continue;
    std::optional<double> v = parseNumber(lines[i]);
    if (!v || *v < l.lowest || *v > l.highest)
      return "soubor s uloženou hrou je poškozený (řádek " + std::to_string(i + 1) + ")";
  }
  return {};
}

void loadSaveFile(GameState& s, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < kSavedLineCount; ++i) {
    const SavedLine& l = saveFileLayout()[i];
    Var& v = s.*l.var;
    if (l.text)
      v.setText(savedText(lines[i]).text);
    else if (lines[i].empty())
      v.setText(lines[i]);
    else
      v = parseNumber(lines[i]).value_or(0.0);
  }
}

}  // namespace fumac
