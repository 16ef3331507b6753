// The catalogues: gettext's plural rules, a compiled language file read in
// place (and refused when it is not whole), the choice of language from the
// player's list, and the English file the build links in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/languages.h"
#include "platform/mo_catalogue.h"
#include "platform/plural_rule.h"
#include "platform/text.h"

namespace fumac {
namespace {

// Each case pairs a Plural-Forms header with numbers and the form index each must pick. In the
// third rule, 104 gives 1 because 104%10 is 4 and 104%100 is 4 (below 10). 12 gives 2 because
// 12%100 falls in 10..19.
TEST(PluralRule, PicksTheFormByTheLanguagesRule) {
  struct Case {
    const char* header;
    std::vector<std::pair<long long, int>> forms;
  } cases[] = {
      {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {-1, 0}}},
      {"nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {0, 2}, {22, 2}}},
      {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {22, 1}, {12, 2}, {25, 2}, {104, 1}}},
      {"nplurals=1; plural=0;", {{0, 0}, {7, 0}}},
  };
  for (const Case& c : cases) {
    const PluralRule rule = PluralRule::parse(c.header);
    EXPECT_TRUE(rule.valid()) << c.header;
    for (auto [n, form] : c.forms) EXPECT_EQ(rule.form(n), form) << c.header << " n=" << n;
  }
}

// An unbalanced parenthesis, a modulo by zero, an unknown name and a dangling '?' are among the
// refused headers. After a refusal the rule still answers, picking form 0 for one and form 1 for
// three, as the English rule would.
TEST(PluralRule, AnUnreadableRuleLeavesEnglishs) {
  for (const char* header : {"", "nplurals=2; plural=n;", "nplurals=2; plural=(n != 1;", "nplurals=2; plural=n % 0;",
                             "nplurals=9; plural=0;", "nplurals=2; plural=n ? ;", "nplurals=2; plural=x;"}) {
    const PluralRule rule = PluralRule::parse(header);
    EXPECT_FALSE(rule.valid()) << header;
    EXPECT_EQ(rule.form(1), 0) << header;
    EXPECT_EQ(rule.form(3), 1) << header;
  }
}

// A compiled catalogue as msgfmt writes it: the originals sorted, each string
// ending in a NUL.
std::vector<unsigned char> compiled(std::map<std::string, std::string> entries) {
  // The layout is a 28-byte head plus two tables of 8 bytes per entry (length, offset): originals
  // at 28 and translations at 28 + 8N. With kPirate's 5 entries, the strings begin at byte 108 and
  // the translations table at 68.
  std::vector<unsigned char> out(28 + 16 * entries.size());
  // Values are written in host byte order, the magic too, so a reader checking the magic sees its
  // own order. Bytes 4..7 (revision) and 20..27 (hash table size and offset) stay zero, so there
  // is no hash table.
  auto put = [&out](std::size_t at, std::uint32_t v) { std::memcpy(out.data() + at, &v, 4); };
  put(0, 0x950412de);
  put(8, static_cast<std::uint32_t>(entries.size()));
  put(12, 28);
  put(16, static_cast<std::uint32_t>(28 + 8 * entries.size()));
  std::size_t i = 0;
  std::vector<std::pair<std::size_t, std::string>> strings;
  // std::map iterates in byte order, giving the sorted originals the format needs; the empty key
  // sorts first, so the header entry is entry 0.
  for (const auto& [id, text] : entries) {
    strings.push_back({28 + 8 * i, id});
    strings.push_back({28 + 8 * (entries.size() + i), text});
    ++i;
  }
  for (const auto& [slot, s] : strings) {
    put(slot, static_cast<std::uint32_t>(s.size()));
    // A string's offset is the buffer size before it is appended; the length excludes the NUL
    // pushed after it.
    put(slot + 4, static_cast<std::uint32_t>(out.size()));
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
  }
  return out;
}

using namespace std::string_literals;
// The empty key holds the header with the plural rule, and \x04 joins a context to its text as
// gettext does. The s suffix keeps the NUL joining a plural entry's singular and plural forms,
// which a plain literal would end at.
const std::map<std::string, std::string> kPirate = {
    {"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
    {"Jsi doma", "Ye be home"},
    {"menu\x04" "Konec", "Abandon ship"},
    {"{1} den\0{1} dny"s, "{1} day\0{1} days"s},
    {"Prázdný", ""},
};

TEST(MoCatalogue, FindsTextsByContextAndFormsByNumber) {
  const auto bytes = compiled(kPirate);
  const auto c = MoCatalogue::read(bytes.data(), bytes.size());
  ASSERT_TRUE(c);
  EXPECT_STREQ(c->find(nullptr, "Jsi doma"), "Ye be home");
  EXPECT_STREQ(c->find("menu", "Konec"), "Abandon ship");
  // "Konec" is recorded as untranslated without its context, as the set below shows.
  EXPECT_EQ(c->find(nullptr, "Konec"), nullptr);  // the context is part of the key
  EXPECT_STREQ(c->findPlural(nullptr, "{1} den", 1), "{1} day");
  EXPECT_STREQ(c->findPlural(nullptr, "{1} den", 5), "{1} days");
  EXPECT_EQ(c->find(nullptr, "Prázdný"), nullptr);  // an empty translation is none
  EXPECT_EQ(c->find(nullptr, "Zcela nový"), nullptr);
  EXPECT_EQ(c->untranslated(), (std::set<std::string>{"Konec", "Prázdný", "Zcela nový"}));
  c->forgetUntranslated();
  EXPECT_TRUE(c->untranslated().empty());
}

TEST(MoCatalogue, RefusesBytesThatAreNoWholeCatalogue) {
  const auto good = compiled(kPirate);
  std::vector<std::vector<unsigned char>> bad;
  // Each case breaks the good bytes in one way, and read must refuse every one.
  bad.push_back({good.begin(), good.begin() + 20});  // cut inside the head
  bad.push_back({good.begin(), good.end() - 3});      // the last string cut
  auto badMagic = good;
  badMagic[0] ^= 0xff;
  bad.push_back(badMagic);
  auto farOffset = good;
  // On a little-endian host this sets the top byte of entry 0's original offset, about 2 GB on.
  farOffset[28 + 4 + 3] = 0x7f;  // the first original's offset far outside
  bad.push_back(farOffset);
  auto noEnd = good;
  noEnd.back() = 'x';  // the last string has no NUL
  bad.push_back(noEnd);
  auto hugeCount = good;
  // This raises the top byte of the entry count to 0x40, over a billion entries, far more than the
  // bytes hold.
  hugeCount[8 + 3] = 0x40;
  bad.push_back(hugeCount);
  std::map<std::string, std::string> unsortedRows = kPirate;
  auto unsorted = compiled(unsortedRows);
  // This swaps the low bytes of the offsets of entries 1 and 2, so the originals table lists them
  // out of order.
  std::swap(unsorted[28 + 8 + 4], unsorted[28 + 16 + 4]);  // two originals change places
  bad.push_back(unsorted);
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_FALSE(MoCatalogue::read(bad[i].data(), bad[i].size())) << "case " << i;
  EXPECT_TRUE(MoCatalogue::read(good.data(), good.size()));
}

// An empty list or a C or POSIX locale keeps Czech, while a list naming only languages the game
// lacks gives English. Region, encoding and @ suffixes are ignored when matching.
TEST(Languages, ThePlayersListPicksTheFirstTheGameHas) {
  struct Case {
    std::vector<std::string> wanted;
    const char* shown;
  } cases[] = {
      {{}, "cs"},
      {{"C"}, "cs"},
      {{"POSIX"}, "cs"},
      {{"C.UTF-8"}, "cs"},
      {{"cs_CZ.UTF-8"}, "cs"},
      {{"sk-SK", "en"}, "cs"},  // Slovak reads Czech
      {{"de", "en_GB.UTF-8@euro"}, "en"},
      {{"en-US", "cs"}, "en"},
      {{"de", "fr"}, "en"},  // none the game has: English
  };
  for (const Case& c : cases) EXPECT_EQ(pickLanguage(c.wanted), c.shown) << ::testing::PrintToString(c.wanted);
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG, and only the first set one counts. The
// LANGUAGE list goes in front of it unless that locale is C, and its empty items (as in "sk::en")
// are skipped.
TEST(Languages, TheEnvironmentListsLanguagesAsGettextReadsThem) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    std::vector<std::string> languages;
  } cases[] = {
      {{}, {}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, {"C.UTF-8"}},  // beside C, LANGUAGE counts not
      {{{"LANG", "cs_CZ.UTF-8"}, {"LANGUAGE", "de:en"}}, {"de", "en", "cs_CZ.UTF-8"}},
      {{{"LANG", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, {"en_US.UTF-8"}},
      {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "POSIX"}}, {"POSIX"}},
      {{{"LANGUAGE", "sk::en"}}, {"sk", "en"}},
  };
  for (const Case& c : cases) {
    const auto got = environmentLanguages([&](const char* name) {
      const auto it = c.env.find(name);
      // Names missing from the case's map read as unset (nullptr).
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(got, c.languages) << ::testing::PrintToString(c.env);
  }
}

// Collects {1} to {9} as a set, so order and repeats do not count; {0} and {10} are not matched.
std::set<std::string> placeholders(std::string_view s) {
  static const std::regex number("\\{[1-9]\\}");
  std::set<std::string> out;
  const std::string text(s);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// Each language the build links: whole, its rule readable, every translation
// with the numbered places of its Czech (a form for one may leave the number out).
TEST(Languages, EveryLinkedLanguageKeepsItsTextsPlaces) {
  const auto all = languages();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0].code, "cs");
  for (const Language& l : all) {
    // Czech is skipped because it has no catalogue: its texts are the originals themselves.
    if (l.code == "cs") continue;
    const MoCatalogue* c = catalogueOf(l.code);
    ASSERT_NE(c, nullptr) << l.code;
    EXPECT_TRUE(c->pluralRule().valid()) << l.code;
    EXPECT_NE(l.name, l.code) << "the catalogue names its language";
    for (const MoCatalogue::Entry& e : c->entries()) {
      const std::string id(e.id);
      // A plain entry has one form; a plural entry has as many forms as the language's rule has.
      EXPECT_EQ(e.forms.size(), e.idPlural.empty() ? 1u : static_cast<std::size_t>(c->pluralRule().forms())) << id;
      for (std::size_t f = 0; f < e.forms.size(); ++f) {
        const auto want = placeholders(e.id), got = placeholders(e.forms[f]);
        // Only the first form of a plural entry may drop a number: for "{1} den", a form 0 without
        // {1} gives an empty set, and that is included in {"{1}"}.
        if (e.idPlural.empty() || f != 0) EXPECT_EQ(got, want) << l.code << ": " << id << " -> " << e.forms[f];
        else EXPECT_TRUE(std::includes(want.begin(), want.end(), got.begin(), got.end())) << l.code << ": " << id;
      }
    }
  }
}

TEST(Languages, ShowingALanguageTranslatesWhatIsShownAndRecordsWhatIsNot) {
  const Text own(NC_("jazyk", "Čeština"));
  const Text stranger(N_("Text, který hra nemá"));
  ASSERT_TRUE(showLanguage("en"));
  EXPECT_EQ(shownLanguage(), "en");
  EXPECT_EQ(own.shown(), "English");
  EXPECT_EQ(own.source(), "Čeština");
  // The list is cleared first so it holds only what the next lookups miss; the verbatim name below
  // is not recorded.
  forgetUntranslatedTexts();
  EXPECT_EQ(stranger.shown(), "Text, který hra nemá");
  EXPECT_EQ(Text::verbatim("Petr").shown(), "Petr");  // a name as typed is no text to translate
  EXPECT_EQ(untranslatedTexts(), std::vector<std::string>{"Text, který hra nemá"});
  // An unknown code is refused and leaves English shown.
  EXPECT_FALSE(showLanguage("xx"));
  EXPECT_EQ(shownLanguage(), "en");
  ASSERT_TRUE(showLanguage("cs"));
  EXPECT_EQ(own.shown(), "Čeština");
  // After switching to Czech the untranslated list comes back empty.
  EXPECT_TRUE(untranslatedTexts().empty());
  forgetUntranslatedTexts();
}

}  // namespace
}  // namespace fumac
