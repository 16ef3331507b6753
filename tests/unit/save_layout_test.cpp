// A saved value added to the game after saves went out: older saves keep
// loading, the new value taking its start value, and the next save carries it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "state/save_file.h"

namespace fumac {
namespace {

// The game's rows and, after them, one value added since (kept here in a
// variable of the state the real table does not save).
std::vector<VariableRow> withAddedValue(int line) {
  std::vector<VariableRow> rows;
  for (const VariableRow& r : variableTable())
    if (r.saved) rows.push_back(r);
  VariableRow added{"casnaakci", &GameState::casnaakci};
  added.saved = true;
  added.lowest = 0;
  added.highest = 100;
  added.addedAt = line;
  added.startValue = 30;
  rows.push_back(added);
  return rows;
}

TEST(SaveLayout, TheGamesSaveIsTheFirst36Lines) {
  EXPECT_EQ(saveLayout().firstLines(), 36u);
  EXPECT_EQ(saveFileLayout().size(), 36u);
  EXPECT_EQ(std::string(saveFileLayout().front().name), "dohodabigdaddy");
  EXPECT_EQ(std::string(saveFileLayout().back().name), "telefon");
}

TEST(SaveLayout, AValueAddedSinceLoadsFromOlderSavesAndIsWrittenAfterwards) {
  const SaveLayout layout(withAddedValue(37));
  EXPECT_EQ(layout.firstLines(), 36u);
  GameState s;
  for (Var* v : s.saved()) *v = 0;
  s.penize = 300;
  s.casnaakci = 12;
  std::vector<std::string> lines = layout.write(s);
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(lines.back(), "12");

  struct Case {
    std::size_t lines;
    bool loads;
    const char* added;  // the added value once loaded
  };
  const Case cases[] = {
      {37, true, "12"},  // written with it
      {36, true, "30"},  // an older save: the start value
      {35, false, ""},   // short of the first saves' lines
  };
  for (const Case& c : cases) {
    const std::vector<std::string> file(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(c.lines));
    EXPECT_EQ(layout.check(file).empty(), c.loads) << c.lines;
    if (!c.loads) {
      EXPECT_EQ(layout.check(file).source(), "soubor s uloženou hrou je neúplný");
      continue;
    }
    GameState back;
    for (Var* v : back.saved()) *v = 5;
    back.casnaakci = 99;
    layout.load(back, file);
    EXPECT_EQ(back.casnaakci.text(), c.added) << c.lines;
    EXPECT_EQ(back.penize.text(), "300") << c.lines;
    EXPECT_EQ(layout.write(back).size(), 37u);
  }
  // A line past the last value is ignored; a wrong added value is a damaged file.
  lines.push_back("whatever");
  EXPECT_TRUE(layout.check(lines).empty());
  lines[36] = "abc";
  EXPECT_EQ(layout.check(lines).source(), "soubor s uloženou hrou je poškozený (řádek 37)");
}

TEST(SaveLayout, AValueAddedSinceSaysTheLineItIsOn) {
  EXPECT_THROW(SaveLayout(withAddedValue(38)), std::logic_error);
  std::vector<VariableRow> rows = withAddedValue(37);
  std::swap(rows[35], rows[36]);  // a value of the first saves after an added one
  EXPECT_THROW(SaveLayout{rows}, std::logic_error);
}

}  // namespace
}  // namespace fumac
