// The slot-names file read: three names, one a line, each cut to the length
// the naming field lets one type.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/text_files.h"
#include "state/game_state.h"

namespace fumac {

// The three names a read of the names file gives: a missing, unreadable or
// short file gives the missing names as "Pozice1".."Pozice3"; every name is
// cut to maxChars characters (0: no cut).
std::array<std::string, GameState::kSlots> slotNamesFrom(const ReadResult& r, std::size_t maxChars);

}  // namespace fumac
