#include "state/saved_text.h"

#include <cstddef>

#include "platform/cp1250.h"
#include "platform/utf8.h"

namespace fumac {

namespace {

// The characters of well-formed UTF-8 (no overlong forms, no surrogates,
// nothing past U+10FFFF), and the longest sequence in it; false when the
// bytes are not UTF-8.
bool readUtf8(const std::string& bytes, std::u32string& chars, int& longest) {
  longest = 1;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    int n = 0;
    char32_t c = 0;
    if (b < 0x80) n = 1, c = b;
    else if (b >= 0xC2 && b <= 0xDF) n = 2, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, c = b & 0x07;
    else return false;
    if (i + n > bytes.size()) return false;
    for (int k = 1; k < n; ++k) {
      const auto cont = static_cast<unsigned char>(bytes[i + k]);
      if ((cont & 0xC0) != 0x80) return false;
      c = (c << 6) | (cont & 0x3F);
    }
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
      return false;
    chars.push_back(c);
    if (n > longest) longest = n;
    i += n;
  }
  return true;
}

// Bytes the code page leaves unused: no text of the game's holds them.
bool unusedInCodePage(unsigned char b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

}  // namespace

SavedText savedText(const std::string& readThroughCodePage) {
  const std::string bytes = cp1250::fromUtf8(readThroughCodePage);  // the file's own bytes
  std::u32string chars;
  int longest = 1;
  if (!readUtf8(bytes, chars, longest) || longest == 1) return {true, readThroughCodePage};
  bool held = true;
  for (char32_t c : chars) held = held && cp1250::canHold(c);
  if (held) return {true, utf8::encode(chars)};
  // UTF-8 with letters the code page lacks. Some words of the code page
  // happen to be such UTF-8 ("MÍŠA": an upper-case letter and "Š" make a
  // two-byte character), so only a line the code page cannot mean (a longer
  // sequence, or a byte it leaves unused) is taken as UTF-8, and refused.
  bool codePageCannotMeanIt = longest > 2;
  for (unsigned char b : bytes) codePageCannotMeanIt = codePageCannotMeanIt || unusedInCodePage(b);
  if (codePageCannotMeanIt) return {false, readThroughCodePage};
  return {true, readThroughCodePage};
}

}  // namespace fumac
