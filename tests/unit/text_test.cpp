// Marked texts: arguments by number, Czech's three forms, and a catalogue
// that translates only what is shown.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/catalogue.h"
#include "platform/control.h"
#include "platform/text.h"

namespace fumac {
namespace {

// Arguments count from 1 and may repeat or come in any order. "{{" gives one literal brace and
// "}}" stays as it is. {3}, past the single argument, leaves nothing, so "{{1}} {3}" becomes "{1}}
// ". A brace left open at the end is kept.
TEST(Text, FillsArgumentsByNumberInAnyOrder) {
  struct Case {
    const char* pattern;
    std::vector<std::string> args;
    const char* filled;
  } cases[] = {
      {"Dal sis {1} za {2}Kč", {"pivo", "20"}, "Dal sis pivo za 20Kč"},
      {"{2} then {1}", {"a", "b"}, "b then a"},
      {"{1}{1}", {"x"}, "xx"},
      {"{{1}} {3}", {"a"}, "{1}} "},
      {"ends with {", {}, "ends with {"},
  };
  for (const Case& c : cases) EXPECT_EQ(fillPlaceholders(c.pattern, c.args), c.filled) << c.pattern;
}

// A count of one takes the first form, two to four the second, and zero or five the third.
TEST(Text, CzechFormsFollowTheCount) {
  const Msg days = NP_("{1} den", "{1} dny", "{1} dní");
  const std::pair<int, const char*> cases[] = {{1, "1 den"}, {2, "2 dny"}, {4, "4 dny"}, {5, "5 dní"}, {0, "0 dní"}};
  for (auto [n, want] : cases) EXPECT_EQ(tr(days, n).source(), want);
}

struct Pirate : Catalogue {
  // Only these two ids have a translation and any other id gets nullptr. The shown text then stays
  // the Czech source, as the "Jinak" check expects.
  const char* find(const char*, const char* id) const override {
    return std::strcmp(id, "Dal sis {1} za {2}Kč") == 0 ? "{2}Kč for {1}" : std::strcmp(id, "pivo") == 0 ? "beer" : nullptr;
  }
  // Picks by the count alone and ignores the ids: 1 gives the singular, any other count the
  // plural.
  const char* findPlural(const char*, const char*, long long n) const override { return n == 1 ? "{1} day" : "{1} days"; }
};

TEST(Text, ACatalogueChangesWhatIsShownNotWhatIsKept) {
  Pirate en;
  Window w("w", nullptr);
  Control& label = w.add(Kind::Label, "l");
  // The argument "pivo" is itself a marked text, so the catalogue translates it too, while 20 goes
  // in as it is: "{2}Kč for {1}" becomes "20Kč for beer".
  label.setCaption(tr(N_("Dal sis {1} za {2}Kč"), Text(N_("pivo")), 20));
  showCatalogue(&en);
  EXPECT_EQ(label.caption(), "Dal sis pivo za 20Kč");
  EXPECT_EQ(label.shownCaption(), "20Kč for beer");
  EXPECT_EQ(tr(NP_("{1} den", "{1} dny", "{1} dní"), 3).shown(), "3 days");
  EXPECT_EQ(Text(N_("Jinak")).shown(), "Jinak");  // none in the catalogue: Czech
  showCatalogue(nullptr);
  EXPECT_EQ(label.shownCaption(), "Dal sis pivo za 20Kč");
  label.setCaption(std::string("Petr"));
  EXPECT_EQ(label.shownCaption(), "Petr");
}

}  // namespace
}  // namespace fumac
