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
// then digits ("Pozice2" after "Pozice1"), then any letter. Letters of
// earlier captions are taken whether or not their items are shown, so a
// letter stays put as items come and go.
std::vector<int> mnemonicIndexes(const std::vector<std::string>& captions);

// The lowercase letter marked in each caption; 0 for none.
std::vector<char32_t> mnemonicLetters(const std::vector<std::string>& captions);

}  // namespace fumac
