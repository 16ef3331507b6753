/*
 * Gives each of the three slots its line from the names file, or a numbered default when the read
 * failed or ran short.
 */
#include "state/slot_names_file.h"

#include "platform/text.h"
#include "platform/utf8.h"

namespace fumac {

std::array<std::string, GameState::kSlots> slotNamesFrom(const ReadResult& r, std::size_t maxChars) {
  std::array<std::string, GameState::kSlots> names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (r.ok && r.lines.size() > i) {
      std::u32string chars = utf8::decode(r.lines[i]);
      // The cut counts decoded characters rather than bytes, so a multi-byte letter is never
      // split.
      if (maxChars > 0 && chars.size() > maxChars) chars.resize(maxChars);
      names[i] = utf8::encode(chars);
    } else {
      names[i] = tr(N_("Pozice{1}"), static_cast<int>(i + 1)).shown();
    }
  }
  return names;
}

}  // namespace fumac
