/*
 * Picks one ASCII letter or digit per caption, each lowercase letter at most once, on decoded
 * characters so that indexes count characters, not bytes. mnemonicIndexes walks the captions in
 * two passes, shown ones first, and pick() tries three tiers for each caption.
 */
#include "platform/mnemonics.h"

#include <set>

#include "platform/utf8.h"

namespace fumac {

namespace {

bool asciiMarkable(char32_t ch) {
  return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
}

// A letter of any script ends a word no more than an ASCII one does.
bool wordChar(char32_t ch) { return asciiMarkable(ch) || ch >= 0xc0; }

bool isDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

char32_t lower(char32_t ch) { return ch >= U'A' && ch <= U'Z' ? ch + 32 : ch; }

int pick(const std::u32string& caption, const std::set<char32_t>& used) {
  auto free = [&](std::size_t i) { return asciiMarkable(caption[i]) && !used.count(lower(caption[i])); };
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "Nová hra" offers N and h as word starts. In "Účet" the 'č' is a word character, so nothing
    // after it starts a word.
    const bool wordStart = i == 0 || !wordChar(caption[i - 1]);
    if (wordStart && free(i)) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < caption.size(); ++i)
    if (isDigit(caption[i]) && free(i)) return static_cast<int>(i);
  for (std::size_t i = 0; i < caption.size(); ++i)
    if (free(i)) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::vector<int> mnemonicIndexes(const std::vector<std::string>& captions, const std::vector<bool>& shown) {
  std::set<char32_t> used;
  std::vector<int> out(captions.size(), -1);
  for (const bool shownPass : {true, false}) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
      // A caption past the end of shown counts as shown, so an empty shown puts every caption in
      // the first pass.
      if ((i >= shown.size() || shown[i]) != shownPass) continue;
      const std::u32string text = utf8::decode(captions[i]);
      const int at = pick(text, used);
      // Storing the lowercase form makes 'K' and 'k' clash.
      if (at >= 0) used.insert(lower(text[static_cast<std::size_t>(at)]));
      out[i] = at;
    }
  }
  return out;
}

std::vector<char32_t> mnemonicLetters(const std::vector<std::string>& captions, const std::vector<bool>& shown) {
  const std::vector<int> at = mnemonicIndexes(captions, shown);
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < captions.size(); ++i)
    out.push_back(at[i] < 0 ? 0 : lower(utf8::decode(captions[i])[static_cast<std::size_t>(at[i])]));
  return out;
}

}  // namespace fumac
