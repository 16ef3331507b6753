// Small UTF-8 helpers: the game keeps every text as UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fumac::utf8 {

std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);
std::string encode(char32_t c);
std::size_t length(std::string_view s);  // in characters

}  // namespace fumac::utf8
