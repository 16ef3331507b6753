// A dialogue's answers: which ones the opening offers, from their rows'
// conditions, and the one rule that sizes them under the pointer.
#include "characters/dialogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "context/context.h"
#include "platform/headless/headless_platform.h"

namespace fumac {
namespace {

using S = GameState;

struct DialogueTest : ::testing::Test {
  DialogueTest() {
    w.add(Kind::Label, "slova");
    w.add(Kind::Label, "plocha");
    w.add(Kind::Label, "znacka").setVisible(false);
  }
  Control& answer(const char* name, int y) {
    return w.add(Kind::Label, name).geometry(0, y, 1000, 300).font(10, true).setVisible(false);
  }
  std::vector<double> sizes(const std::vector<const char*>& names) {
    std::vector<double> out;
    for (const char* n : names) out.push_back(w[n].fontSize());
    return out;
  }
  HeadlessPlatform pf{std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path()};
  Context g{pf};
  Window& w = g.home;
};

TEST_F(DialogueTest, TheOpeningHidesThenShowsAsTheRowsSayAndLeavesTheRest) {
  for (const char* n : {"a", "b", "c", "d"}) answer(n, 100);
  w["c"].setVisible(true);
  w["d"].setVisible(true);
  const std::vector<Conditions> always = {{}};
  const std::vector<ChoiceRow> rows = {
      // shown when the marker is shown or the money is above 100
      {"a", {}, nullptr, nullptr, {}, {}, {{shown("znacka")}, {above(&S::penize, 100)}}},
      // hidden always, shown again when both hold
      {"b", {}, nullptr, nullptr, {}, {}, {{is(&S::nalada, 50), hidden("znacka")}}, always},
      {"c", {}, nullptr, nullptr, {}, {}},                                       // left as it is
      {"d", {}, nullptr, nullptr, {}, {}, {}, {{atMost(&S::penize, 100)}}},  // hidden at 100 or less
  };
  Dialogue d(g, w, "slova", rows, Hover{"plocha", 10, 14});
  struct Case {
    double money, mood;
    bool marker;
    std::vector<bool> shown;  // a, b, c, d
  };
  const Case cases[] = {
      {100, 50, false, {false, true, true, false}},
      {101, 50, false, {true, true, true, true}},
      {101, 49, true, {true, false, true, true}},
      {0, 0, true, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    for (const char* n : {"a", "b"}) w[n].setVisible(false);
    w["d"].setVisible(true);
    g.s.penize = c.money;
    g.s.nalada = c.mood;
    w["znacka"].setVisible(c.marker);
    d.open();
    EXPECT_EQ((std::vector<bool>{w["a"].visible(), w["b"].visible(), w["c"].visible(), w["d"].visible()}), c.shown)
        << c.money << " " << c.mood << " " << c.marker;
  }
}

TEST_F(DialogueTest, TheAnswerUnderThePointerTakesItsSizeAndThoseAtOtherHeightsTheIdleOne) {
  // "a" and "c" share a height (never shown together); "a" leaves "d" alone.
  answer("a", 100);
  answer("b", 500);
  answer("c", 100);
  answer("d", 900);
  const std::vector<ChoiceRow> rows = {
      {"a", {}, nullptr, nullptr, {}, {}, {}, {}, {"d"}},
      {"b", {}, nullptr, nullptr, {}, {}},
      {"c", {}, nullptr, nullptr, {}, {}},
      {"d", {}, nullptr, nullptr, {}, {}},
  };
  // The phone's rule is the same with the sizes the other way round.
  for (const Hover hover : {Hover{"plocha", 10, 14}, Hover{"plocha", 14, 10}}) {
    Dialogue d(g, w, "slova", rows, hover);
    const double I = hover.idle, H = hover.hovered, X = 7;  // X: left as it was
    struct Case {
      const char* over;
      std::vector<double> sizes;  // a, b, c, d
    };
    const Case cases[] = {
        {"a", {H, I, X, X}},
        {"b", {I, H, I, I}},
        {"c", {X, I, H, I}},
        {"d", {I, I, I, H}},
        {"plocha", {I, I, I, I}},
    };
    for (const Case& c : cases) {
      for (const char* n : {"a", "b", "c", "d"}) w[n].font(X, true);
      w[c.over].onMouseMove();
      EXPECT_EQ(sizes({"a", "b", "c", "d"}), c.sizes) << c.over << " idle " << I;
      EXPECT_TRUE(w["b"].bold());
    }
  }
}

}  // namespace
}  // namespace fumac
