// A text line of a save (the player's name, a phone number) as the file
// holds it. The game writes its code page; a file written as UTF-8 (by hand
// in an editor, or by another tool) is read as such, so that the name is
// the one the player typed, and saved back in the code page.
#pragma once

#include <string>

namespace fumac {

struct SavedText {
  bool ok = true;    // false: a name the game could not keep (its letters are beyond the code page)
  std::string text;  // the line as the game holds it (UTF-8)
};

// The line as read through the code page (what the text files give): taken
// as it stands, or, when its bytes are UTF-8 with letters beyond ASCII, read
// as UTF-8 instead. UTF-8 with letters the code page lacks is refused, as
// typing refuses them.
SavedText savedText(const std::string& readThroughCodePage);

}  // namespace fumac
