// Stacking tables, the hit test and resolving names when a part is built.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/headless_platform.h"
#include "platform/hit_test.h"
#include "shell/game.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh visible window spanning 0 to 10000 across and 0 to 8000 down. panel()
// adds a Panel child at the given geometry, and names() lists a parent's children in stored order,
// which these tests read bottom first.
class StackingTest : public ::testing::Test {
 protected:
  // pf is declared before w and so is constructed first, because fields initialise in declaration
  // order and w is handed pf.observerSlot(); swapping the two fields would pass a slot from a
  // platform not yet built.
  StackingTest() : pf(fs::temp_directory_path(), fs::temp_directory_path()), w("W", pf.observerSlot()) {
    w.geometry(0, 0, 10000, 8000);
    w.setVisible(true);
  }
  Control& panel(const std::string& name, int x, int y, int wd, int h) {
    return w.add(Kind::Panel, name).geometry(x, y, wd, h);
  }
  std::vector<std::string> names(const Control& parent) {
    std::vector<std::string> out;
    for (const Control* c : parent.children()) out.push_back(c->name());
    return out;
  }
  HeadlessPlatform pf;
  Window w;
};

// "not-built-yet" names nothing built, and setStacking passes over it. The unlisted picture and
// status keep their build order below the listed panels.
TEST_F(StackingTest, TheTableOrdersNamedSiblingsAboveTheRestWhateverTheBuildOrder) {
  w.add(Kind::Picture, "picture").geometry(0, 0, 9000, 6000);
  panel("top", 100, 100, 4000, 4000);
  panel("bottom", 200, 200, 4000, 4000);
  w.add(Kind::Label, "status").geometry(0, 7000, 3000, 500);
  panel("middle", 300, 300, 4000, 4000);
  w.setStacking({"bottom", "not-built-yet", "middle", "top"});
  EXPECT_EQ(names(w), (std::vector<std::string>{"picture", "status", "bottom", "middle", "top"}));
  // (1000,1000) lies inside all three panels (top 100..4100, bottom 200..4200, middle 300..4300),
  // so the last child, top, wins.
  EXPECT_EQ(hitTest(w, Point{1000, 1000})->name(), "top");

  // A panel built later still finds its place when the table is applied again.
  panel("late", 0, 0, 150, 150);
  w.setStacking({"bottom", "late", "middle", "top"});
  EXPECT_EQ(names(w), (std::vector<std::string>{"picture", "status", "bottom", "late", "middle", "top"}));

  w["top"].setVisible(false);
  // A hidden control takes no hits, so the next panel down, middle, answers.
  EXPECT_EQ(hitTest(w, Point{1000, 1000})->name(), "middle");
  // (250,250) falls outside middle, which starts at 300, and outside late, which ends at 150,
  // leaving bottom.
  EXPECT_EQ(hitTest(w, Point{250, 250})->name(), "bottom");
  EXPECT_EQ(hitTest(w, Point{100, 100})->name(), "late");
  // (9500,500) is inside the window but past picture's right edge at 9000 and above status at
  // 7000.
  EXPECT_EQ(hitTest(w, Point{9500, 500}), nullptr) << "the bare window";
}

// Child geometry counts from the parent, so choice covers 1100..3100 across and 1100..1400 down.
TEST_F(StackingTest, ACoverOverAChoiceTakesItsClicksAndTheChildrenStayInsideTheirPanel) {
  Control& p = panel("dealer", 1000, 1000, 5000, 4000);
  Control& choice = w.add(Kind::Label, "choice", &p).geometry(100, 100, 2000, 300);
  Control& other = w.add(Kind::Label, "other", &p).geometry(100, 300, 2000, 300);  // over choice's lower part
  Control& cover = w.add(Kind::Label, "cover", &p).geometry(0, 0, 3000, 2000);
  Control& outside = w.add(Kind::Label, "outside", &p).geometry(4900, 100, 2000, 300);
  cover.setVisible(false);
  w.setStacking({"dealer"});

  EXPECT_EQ(hitTest(w, Point{1200, 1150}), &choice);
  // (1200,1350) is inside both choice and other (1300..1600 down); other was added later and lies
  // above.
  EXPECT_EQ(hitTest(w, Point{1200, 1350}), &other) << "a choice over a choice takes the clicks there";
  auto at = reachablePoint(choice);
  ASSERT_TRUE(at);
  EXPECT_EQ(hitTest(w, *at), &choice);
  // outside starts at 5900 across, but dealer ends at 6000, so 6500 finds nothing.
  EXPECT_EQ(hitTest(w, Point{6500, 1200}), nullptr) << "a child shows only inside its parent";
  // 100 is dealer's right edge, 6000, minus outside's left edge, 5900.
  EXPECT_EQ(visibleRect(outside).w, 100);

  cover.setVisible(true);
  EXPECT_EQ(hitTest(w, Point{1200, 1150}), &cover);
  // The cover spans 1000..4000 across and 1000..3000 down, which holds choice and other whole but
  // not outside.
  EXPECT_FALSE(reachablePoint(choice)) << "wholly under the cover";
  EXPECT_FALSE(reachablePoint(other));
  EXPECT_TRUE(reachablePoint(outside));
  // Hiding the parent takes its children with it, even a visible cover.
  p.setVisible(false);
  EXPECT_FALSE(reachablePoint(cover));
  EXPECT_EQ(hitTest(w, Point{1200, 1150}), nullptr);
}

TEST_F(StackingTest, AMissingNameStopsADebugBuildAndIsRecordedInARelease) {
  w.add(Kind::Label, "there");
  EXPECT_EQ(&w.resolve("there"), w.find("there"));
#ifdef NDEBUG
  // A release build hands back a control that is not shown and not findable, and records the name
  // for missingNames.
  Control& standIn = w.resolve("nowhere");
  EXPECT_FALSE(standIn.shownOnScreen());
  standIn.setCaption("goes nowhere");
  EXPECT_EQ(w.find("nowhere"), nullptr);
  EXPECT_EQ(w.missingNames(), std::vector<std::string>{"nowhere"});
#else
  EXPECT_DEATH(w.resolve("nowhere"), "no control W.nowhere");
#endif
}

// A real Game must leave every window with no missing names. Its home panels must lie in the same
// order as its stacking table, skipping names it never built, with "Savus" as the very last child.
TEST(GameNames, EveryPartResolvesItsControlsAndThePanelsStackInTheirOrder) {
  HeadlessPlatform pf(fs::temp_directory_path(), fs::temp_directory_path());
  Game g(pf);
  for (Window* w : g.windows()) EXPECT_EQ(w->missingNames(), std::vector<std::string>{}) << w->name();
  const std::vector<std::string> table = g.home.stacking();
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table.back(), "Savus");
  std::vector<std::string> built;  // the panels of the table that exist, bottom first
  for (const Control* c : g.home.children())
    if (std::find(table.begin(), table.end(), c->name()) != table.end()) built.push_back(c->name());
  std::vector<std::string> expected;
  for (const std::string& n : table)
    if (g.home.find(n)) expected.push_back(n);
  EXPECT_EQ(built, expected);
  const auto& kids = g.home.children();
  EXPECT_EQ(kids.back()->name(), "Savus") << "the top of the window";
}

}  // namespace
}  // namespace fumac
