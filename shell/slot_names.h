// The names of the three save slots, kept in Data/loa.dat below the program.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace fumac {

class Game;
struct ReadResult;

extern const char* const kSlotNamesFile;

// The three names a read of the names file gives: a missing, unreadable or
// short file gives the missing names as "Pozice1".."Pozice3"; every name is
// cut to maxChars characters, as long as the naming field lets one type.
std::array<std::string, 3> slotNamesFrom(const ReadResult& r, std::size_t maxChars);

// Reads the three names into the state and the slots' menu captions. A file
// that is there but cannot be read is reported in a message box.
void readSlotNames(Game& g);
// Writes the three names back, safely. Returns "" or the Czech reason.
std::string writeSlotNames(Game& g);
// Makes the slots' menu captions show the names in the state.
void showSlotNames(Game& g);

}  // namespace fumac
