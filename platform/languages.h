// The languages the game is shown in: Czech, its own, and one more for each
// catalogue the build found in po/ (a language is one file there). Which one
// a player gets: the first of their languages the game has, Slovak reading
// Czech; none of them, English; no language at all or the plain C locale,
// Czech.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fumac {

class MoCatalogue;

// The catalogue a build links in: a language file compiled by msgfmt.
struct CompiledCatalogue {
  const char* code;  // the file's name: "en", "pt_BR"
  const unsigned char* bytes;
  unsigned long size;
};

inline constexpr const char* kSourceLanguage = "cs";

struct Language {
  std::string code;
  std::string name;  // as the language calls itself ("Čeština", "English")
};
// Czech first, then the catalogues in their files' order.
std::vector<Language> languages();

// The language shown to a player whose languages are these, in order of
// preference (tags as "en-GB", "en_GB.UTF-8", "cs").
std::string pickLanguage(const std::vector<std::string>& wanted);
// The player's languages as the system gives them: LANGUAGE (a list, which
// counts only beside a locale that is not C), else the first of LC_ALL,
// LC_MESSAGES and LANG that is set.
std::vector<std::string> environmentLanguages(const std::function<const char*(const char*)>& getenv);

// Shows a language from now on (platform/catalogue.h); false, and the shown
// one stays, for a language the game does not have.
bool showLanguage(std::string_view code);
const std::string& shownLanguage();
// The catalogue of a language, or nullptr (Czech, or one the game lacks).
const MoCatalogue* catalogueOf(std::string_view code);

// The sound in the language shown, "en/dealer1.wav", where the language has
// a voice of its own for it (assets/sounds/<code>/); empty where it has none.
std::string voiceOf(std::string_view sound);

// The marked texts shown in the language of the moment with no translation
// (they showed in Czech), in order, "context\x04text" where there is a
// context; and forgetting them.
std::vector<std::string> untranslatedTexts();
void forgetUntranslatedTexts();

}  // namespace fumac
