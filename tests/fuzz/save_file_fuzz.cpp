// libFuzzer: any bytes as a slot file either are refused or load whole, and a
// game that loaded saves as a file that loads back to the very same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/number_text.h"
#include "platform/text_files.h"
#include "state/save_file.h"
#include "state/saved_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines =
      fumac::decodeLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fumac::checkSaveFile(lines).empty()) return 0;
  fumac::GameState game;
  game.setDecimalSeparator(size % 2 ? ',' : '.');
  fumac::loadSaveFile(game, lines);
  const auto& layout = fumac::saveFileLayout();
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const std::string& now = (game.*layout[i].var).text();
    if (layout[i].text) {
      // A text line is read as it stands, or as UTF-8 where its bytes are
      // UTF-8 of letters the code page has.
      if (now != fumac::savedText(lines[i]).text) std::abort();
    } else if (lines[i].empty()) {
      if (!now.empty()) std::abort();
    } else if (fumac::parseNumber(now) != fumac::parseNumber(lines[i])) {
      std::abort();
    }
  }
  // Saved and loaded again: the same game, text for text.
  const std::vector<std::string> saved = fumac::saveFileLines(game);
  const std::vector<std::string> again =
      fumac::decodeLines(fumac::encodeLines(saved));
  if (!fumac::checkSaveFile(again).empty()) std::abort();
  fumac::GameState second;
  second.setDecimalSeparator(game.decimalSeparator());
  fumac::loadSaveFile(second, again);
  if (fumac::saveFileLines(second) != saved) std::abort();
  return 0;
}
