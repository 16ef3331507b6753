/*
 * Keeps the languages the build compiled in, the one shown now, and how a player's locale picks
 * among them. The catalogues are parsed once, on the first call of loaded(), and kept under
 * normalised codes. has(), languages() and catalogueOf() all look there, while Czech, the source
 * language, has no catalogue and always counts as present. showLanguage() changes the code in
 * shown(), and voiceOf() and untranslatedTexts() follow that code.
 */
#include "platform/languages.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/catalogue.h"
#include "platform/mo_catalogue.h"
#include "platform/text.h"

namespace fumac {

// Made by the build from po/*.po (cmake/catalogues.cmake).
extern const CompiledCatalogue* const kCompiledCatalogues[];
extern const unsigned kCompiledCatalogueCount;
extern const char* const kVoices[];

namespace {

struct Loaded {
  std::string code;  // normalised: lowercase, '-' between the parts
  std::unique_ptr<MoCatalogue> catalogue;
};

// Tags compare by their lowercase form with '-' for '_', the encoding and
// modifier cut off: "en_GB.UTF-8@euro" is "en-gb".
std::string normalised(std::string_view tag) {
  // When neither '.' nor '@' is present, both finds give npos and substr keeps the whole tag.
  tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
  std::string out;
  for (char c : tag) out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

const std::vector<Loaded>& loaded() {
  static const std::vector<Loaded> all = [] {
    std::vector<Loaded> v;
    for (unsigned i = 0; i < kCompiledCatalogueCount; ++i) {
      const CompiledCatalogue* c = kCompiledCatalogues[i];
      auto mo = MoCatalogue::read(c->bytes, c->size);
      // A catalogue that MoCatalogue::read rejects is left out, so it is neither offered nor
      // picked.
      if (mo) v.push_back({normalised(c->code), std::move(mo)});
    }
    return v;
  }();
  return all;
}

// Each catalogue names its language by translating Czech's own name.
constexpr Msg kOwnName = NC_("jazyk", "Čeština");

std::string& shown() {
  static std::string code = kSourceLanguage;
  return code;
}

bool has(std::string_view code) {
  if (code == kSourceLanguage) return true;
  return std::any_of(loaded().begin(), loaded().end(), [&](const Loaded& l) { return l.code == code; });
}

}  // namespace

std::vector<Language> languages() {
  std::vector<Language> out{{kSourceLanguage, kOwnName.id}};
  for (const Loaded& l : loaded()) {
    // find() records the name as missed in a catalogue that lacks it, and the language is then
    // listed under its code.
    const char* name = l.catalogue->find(kOwnName.context, kOwnName.id);
    out.push_back({l.code, name ? name : l.code});
  }
  return out;
}

std::string pickLanguage(const std::vector<std::string>& wanted) {
  if (wanted.empty()) return kSourceLanguage;
  for (const std::string& tag : wanted) {
    const std::string full = normalised(tag);
    const std::string primary = full.substr(0, full.find('-'));
    // Slovak and the C locale give Czech at once, before any later tag is tried. "sk_SK.UTF-8"
    // gives "sk-sk", primary "sk", so Czech. "pt_BR" gives "pt-br", then "pt" if only that is
    // loaded.
    if (primary == "c" || primary == "posix" || primary == "sk") return kSourceLanguage;
    if (has(full)) return full;
    if (has(primary)) return primary;
  }
  return "en";
}

std::vector<std::string> environmentLanguages(const std::function<const char*(const char*)>& getenv) {
  auto value = [&](const char* name) {
    const char* v = getenv(name);
    return std::string(v ? v : "");
  };
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = value(name);
    if (!locale.empty()) break;
  }
  const std::string primary = normalised(locale).substr(0, normalised(locale).find('-'));
  // A C or POSIX locale comes back alone, so LANGUAGE is ignored. An unset locale gives an empty
  // primary, and LANGUAGE is still read.
  if (primary == "c" || primary == "posix") return {locale};
  std::vector<std::string> out;
  const std::string list = value("LANGUAGE");
  // Empty parts are skipped, so "de:en::fr" gives de, en, fr; the locale follows them last.
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  if (!locale.empty()) out.push_back(locale);
  return out;
}

bool showLanguage(std::string_view code) {
  const std::string n = normalised(code);
  if (!has(n)) return false;
  shown() = n;
  showCatalogue(catalogueOf(n));
  return true;
}

const std::string& shownLanguage() { return shown(); }

const MoCatalogue* catalogueOf(std::string_view code) {
  const std::string n = normalised(code);
  for (const Loaded& l : loaded())
    if (l.code == n) return l.catalogue.get();
  return nullptr;
}

std::string voiceOf(std::string_view sound) {
  if (shown() == kSourceLanguage) return {};
  const std::string voice = shown() + "/" + std::string(sound);
  // kVoices ends in nullptr, and a voice counts only when "<code>/<sound>" is listed there
  // exactly.
  for (const char* const* v = kVoices; *v != nullptr; ++v)
    if (voice == *v) return voice;
  return {};
}

std::vector<std::string> untranslatedTexts() {
  const MoCatalogue* c = catalogueOf(shown());
  if (c == nullptr) return {};
  return {c->untranslated().begin(), c->untranslated().end()};
}

void forgetUntranslatedTexts() {
  for (const Loaded& l : loaded()) l.catalogue->forgetUntranslated();
}

}  // namespace fumac
