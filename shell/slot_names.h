// The names of the three save slots, kept in Data/loa.dat below the program.
#pragma once

#include <string>

namespace fumac {

class Game;

extern const char* const kSlotNamesFile;

// Reads the three names into the state and the slots' menu captions. A file
// that is there but cannot be read is reported in a message box.
void readSlotNames(Game& g);
// Writes the three names back, safely. Returns "" or the Czech reason.
std::string writeSlotNames(Game& g);
// Makes the slots' menu captions show the names in the state.
void showSlotNames(Game& g);

}  // namespace fumac
