// Menu mnemonics: one letter of each caption (Alt+letter), unique among its
// siblings, picked by the same rule for every backend, so a scenario's
// "Alt+K" opens the menu the player sees underlined.
#pragma once

#include <string>
#include <vector>

namespace fumac {

// For each caption, the index (in characters) of its marked letter, or -1
// when it has no free one. Only plain ASCII letters and digits are marked
// (a keyboard of any layout types them with Alt); word starts come first,
// then digits ("Pozice2" after "Pozice1"), then any letter. The items shown
// (shown[i]; none given: all) pick first, in order, then the hidden ones from
// the letters left. The menu bar gives its menus' visibility, so a place's
// menu, shown only there, never takes the letter of one the player sees; a
// menu's items give none, so an item's letter stays put as items before it
// come and go.
std::vector<int> mnemonicIndexes(const std::vector<std::string>& captions, const std::vector<bool>& shown = {});

// The lowercase letter marked in each caption; 0 for none.
std::vector<char32_t> mnemonicLetters(const std::vector<std::string>& captions, const std::vector<bool>& shown = {});

}  // namespace fumac
