// The Czech 8-bit code page of the game's text files.
#pragma once

#include <string>
#include <string_view>

namespace fumac::cp1250 {

// UTF-8 to Windows-1250; a character the code page cannot hold becomes '?'.
std::string fromUtf8(std::string_view utf8);
// Can the code page hold this character (so a text file keeps it as typed)?
bool canHold(char32_t c);
// Windows-1250 to UTF-8.
std::string toUtf8(std::string_view bytes);

}  // namespace fumac::cp1250
