// What a save slot holds, shown when the player points at the slot in
// "Save / Load": whose game, which day, how much money, when it was saved.
#pragma once

#include <string>

#include "platform/text.h"

namespace fumac {

class Context;

// The preview of one slot file (a path below the program folder, such as
// "Data/sav.dat"): a few lines for a saved game, a short note for an empty
// slot or a file that would not load. Reads the file; changes nothing.
Text slotPreview(Context& g, const std::string& file);

}  // namespace fumac
