// The names of the three save slots, kept in Data/loa.dat below the program.
#pragma once

#include <string>

namespace fumac {

class Context;

extern const char* const kSlotNamesFile;

// Reads the three names into the state and the slots' menu captions. A file
// that is there but cannot be read is reported in a message box.
void readSlotNames(Context& g);
// Names one slot: the names file as it is now (another copy of the game may
// have written it) with only this slot's name changed, written back safely
// and shown. Returns "" or the Czech reason.
std::string nameSlot(Context& g, int slot, const std::string& name);
// Writes the three names back, safely. Returns "" or the Czech reason.
std::string writeSlotNames(Context& g);
// Makes the slots' menu captions show the names in the state.
void showSlotNames(Context& g);

}  // namespace fumac
