// The catalogue of the language shown: the game's Czech texts in another
// language. With none chosen, the Czech is shown as it stands.
#pragma once

namespace fumac {

class Catalogue {
 public:
  virtual ~Catalogue() = default;
  // The translation of a marked text, or nullptr where the catalogue has none
  // (the Czech is shown then). For a text with a number in it, the form
  // for n by the language's own rule.
  virtual const char* find(const char* context, const char* id) const = 0;
  virtual const char* findPlural(const char* context, const char* id, long long n) const = 0;
};

// The catalogue texts are shown from now on; nullptr: Czech.
void showCatalogue(const Catalogue* c);
const Catalogue* shownCatalogue();

}  // namespace fumac
