// The keyboard rules of the control model: which controls Tab reaches and in
// what order, what Enter, Space and Escape press, and how keys are named.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/headless_platform.h"
#include "platform/mnemonics.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() : pf(fs::temp_directory_path(), fs::temp_directory_path()), w("W", pf.observerSlot()) {
    w.geometry(0, 0, 10000, 8000);
    w.setVisible(true);
  }
  Control& button(const std::string& name, int x, int y, Control* parent = nullptr) {
    Control& b = w.add(Kind::Button, name, parent).geometry(x, y, 600, 300);
    b.onClick = [this, name] { pressed += name + " "; };
    return b;
  }
  std::vector<std::string> tabbed(int n, bool forward = true) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      keys::moveFocus(w, forward);
      out.push_back(w.focus() ? w.focus()->name() : "");
    }
    return out;
  }
  HeadlessPlatform pf;
  Window w;
  std::string pressed;
};

TEST_F(KeyboardTest, TabGoesByPlaceOnScreenAndOnlyWhereThePointerCouldClick) {
  // Made in another order than they stand; a table's row shares its middle.
  button("druhy", 3000, 2000);
  button("prvni", 5000, 500);
  w.add(Kind::TextField, "pole").geometry(500, 2000, 2000, 300);
  Control& label = w.add(Kind::Label, "odpoved").geometry(500, 4000, 3000, 300).setCaption("Odpověď");
  w.add(Kind::Label, "napis").geometry(500, 5000, 3000, 300).setCaption("Jen nápis");  // answers nothing
  label.onDblClick = [this] { pressed += "dvojklik "; };
  button("skryty", 500, 6000).setVisible(false);
  button("vypnuty", 1500, 6000).setEnabled(false);
  w.add(Kind::Panel, "panel").geometry(4000, 6500, 3000, 1000);
  button("pod", 4500, 6600);
  w.setStacking({"panel"});  // the panel lies over the button under it
  EXPECT_EQ(tabbed(5), (std::vector<std::string>{"prvni", "pole", "druhy", "odpoved", "prvni"}));
  EXPECT_EQ(tabbed(2, false), (std::vector<std::string>{"odpoved", "druhy"}));
  keys::moveFocus(w, false);
  EXPECT_TRUE(w["pole"].focused() && w["pole"].selected());  // Tab into a field selects its text

  // Enter is a double click where the control answers one; Space a click.
  keys::focus(label);
  EXPECT_TRUE(keys::press(w, *keys::parse("Enter")));
  keys::focus(w["druhy"]);
  EXPECT_TRUE(keys::press(w, *keys::parse("Space")));
  EXPECT_EQ(pressed, "dvojklik druhy ");
  // A focused control that gets covered, hidden or disabled is pressed no more.
  keys::focus(w["druhy"]);
  w["druhy"].setEnabled(false);
  EXPECT_FALSE(keys::press(w, *keys::parse("Enter")));
  EXPECT_EQ(pressed, "dvojklik druhy ");
}

TEST_F(KeyboardTest, TabGoesDownAColumnBeforeTheControlBesideIt) {
  // A form: two fields in a column, a button beside both that stands taller
  // than one, made between them; below, two that lie across one another go
  // by their middles.
  w.add(Kind::TextField, "jmeno").geometry(800, 4200, 2600, 285);
  button("vstup", 3700, 4200).geometry(3700, 4200, 3000, 525);
  w.add(Kind::TextField, "vek").geometry(800, 4560, 2600, 285);
  button("siroky", 500, 6000).geometry(500, 6000, 6000, 600);
  button("pres", 3000, 5800).geometry(3000, 5800, 600, 1500);
  EXPECT_EQ(tabbed(6), (std::vector<std::string>{"jmeno", "vek", "vstup", "siroky", "pres", "jmeno"}));
  EXPECT_EQ(tabbed(2, false), (std::vector<std::string>{"pres", "siroky"}));
}

TEST_F(KeyboardTest, EscapePressesTheCloseControlOfTheTopmostPanelItReaches) {
  Control& lower = w.add(Kind::Panel, "dole").geometry(0, 0, 5000, 5000);
  lower.setCancelAction(&button("xdole", 4000, 100, &lower));
  Control& upper = w.add(Kind::Panel, "nahore").geometry(1000, 1000, 2000, 2000);
  upper.setCancelAction(&button("xnahore", 1000, 100, &upper));
  EXPECT_TRUE(keys::press(w, *keys::parse("Escape")));
  upper.setVisible(false);
  EXPECT_TRUE(keys::press(w, *keys::parse("Escape")));
  // Covered by a panel above it, the X is out of reach: Escape does nothing.
  w.add(Kind::Panel, "kryt").geometry(3500, 0, 2000, 1000);
  EXPECT_FALSE(keys::press(w, *keys::parse("Escape")));
  EXPECT_EQ(pressed, "xnahore xdole ");
}

TEST_F(KeyboardTest, ThePointerWalksTheSameMenusAsTheKeys) {
  Control& game = w.menu("hra", "Hra");
  Control& slots = w.menu("pozice", "Pozice", &game);
  Control& save = w.menu("ulozit", "Uložit", &slots);
  Control& music = w.menu("hudba", "Hudba", &game);
  Control& go = w.menu("kam", "Kam");
  Control& home = w.menu("domu", "Domů", &go);
  std::string opened;
  game.onOpen = [&] { opened += "hra "; };
  save.onClick = [&] { pressed += "ulozit "; };
  home.onClick = [&] { pressed += "domu "; };
  music.onClick = [&] { pressed += "hudba "; };
  using V = std::vector<Control*>;

  EXPECT_FALSE(keys::pointAtMenu(w, go));  // nothing down: passing over the bar opens nothing
  EXPECT_TRUE(keys::clickMenu(w, game));
  EXPECT_EQ(w.openMenus, V{&game});
  EXPECT_EQ(w.menuHighlight, &slots);
  EXPECT_TRUE(keys::pointAtMenu(w, music));
  EXPECT_EQ(w.menuHighlight, &music);
  // The keys go on from where the pointer left the highlight.
  EXPECT_TRUE(keys::press(w, *keys::parse("Up")));
  EXPECT_EQ(w.menuHighlight, &slots);
  EXPECT_TRUE(keys::clickMenu(w, slots));
  EXPECT_EQ(w.openMenus, (V{&game, &slots}));
  // Over another item of the outer menu, the submenu goes back up.
  EXPECT_TRUE(keys::pointAtMenu(w, music));
  EXPECT_EQ(w.openMenus, V{&game});
  EXPECT_TRUE(keys::pointAtMenu(w, slots));  // a submenu drops down under the pointer
  EXPECT_EQ(w.openMenus, (V{&game, &slots}));
  EXPECT_EQ(w.menuHighlight, &save);
  EXPECT_TRUE(keys::pointAtMenu(w, go));
  EXPECT_EQ(w.openMenus, V{&go});
  EXPECT_TRUE(keys::clickMenu(w, go));  // the one down goes back up
  EXPECT_TRUE(w.openMenus.empty());
  // An item deep down, clicked with nothing down: the menus above it drop
  // down as the game hears them, then every menu closes and it is chosen.
  EXPECT_TRUE(keys::clickMenu(w, save));
  EXPECT_TRUE(w.openMenus.empty());
  EXPECT_EQ(pressed, "ulozit ");
  home.setEnabled(false);
  keys::clickMenu(w, go);
  EXPECT_FALSE(keys::clickMenu(w, home));
  EXPECT_EQ(w.openMenus, V{&go});
  keys::closeMenus(w);
  EXPECT_TRUE(w.openMenus.empty() && !w.menuHighlight);
  EXPECT_EQ(pressed, "ulozit ");
  EXPECT_EQ(opened, "hra hra ");
}

TEST(Keys, NamesOfKeys) {
  using keys::Key;
  struct Row {
    const char* text;
    std::optional<keys::KeyPress> want;
  };
  const Row rows[] = {
      {"Tab", keys::KeyPress{Key::Tab}},
      {"Shift+Tab", keys::KeyPress{Key::Tab, 0, true}},
      {"Alt+K", keys::KeyPress{Key::Letter, U'k', false, false, true}},
      {"Ctrl+q", keys::KeyPress{Key::Letter, U'q', false, true}},
      {"F10", keys::KeyPress{Key::F10}},
      {"K", std::nullopt},  // a bare letter is typed, not pressed
      {"Alt+Ž", std::nullopt},
      {"F2", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(keys::parse(r.text), r.want) << r.text;
}

TEST(Keys, MenuLettersAreUniqueAmongSiblingsWordStartsFirst) {
  EXPECT_EQ(mnemonicLetters({"Kam půjdeš?", "Doma", "Rock Club", "Ty", "Pozice1", "Pozice2", "Žádná", "Řeka"}),
            (std::vector<char32_t>{U'k', U'd', U'r', U't', U'p', U'2', U'n', U'e'}));
  // A hidden menu before a shown one takes no letter from it: the shown ones
  // pick first, the hidden ones from what is left.
  const std::vector<std::string> bar = {"Kam půjdeš?", "Park", "Penny Market", "Pivo", "Ty"};
  struct Case {
    std::vector<bool> shown;
    std::vector<char32_t> letters;
  };
  const Case cases[] = {
      {{true, false, true, false, true}, {U'k', U'a', U'p', U'i', U't'}},
      {{true, true, true, false, true}, {U'k', U'p', U'm', U'i', U't'}},
      {{true, true, true, true, true}, {U'k', U'p', U'm', U'i', U't'}},
      {{false, false, false, false, false}, {U'k', U'p', U'm', U'i', U't'}},
  };
  for (const Case& c : cases) EXPECT_EQ(mnemonicLetters(bar, c.shown), c.letters);
}

TEST_F(KeyboardTest, AltGoesToTheShownMenuWhenAHiddenOneBeforeItHasTheSameLetter) {
  w.menu("park", "Park").setVisible(false);
  Control& penny = w.menu("penny", "Penny Market");
  w.menu("pivo", "Pivo", &penny).setVisible(false);
  Control& pohled = w.menu("pohled", "Pohled do zrcadla", &penny);
  pohled.onClick = [this] { pressed += "pohled "; };
  EXPECT_TRUE(keys::press(w, *keys::parse("Alt+P")));
  EXPECT_EQ(w.openMenus, std::vector<Control*>{&penny});
  // Within a menu a letter stays put as items come and go: the hidden "Pivo"
  // keeps its P, the mirror has D.
  EXPECT_TRUE(keys::press(w, *keys::parse("Alt+D")));
  EXPECT_EQ(pressed, "pohled ");
}

}  // namespace
}  // namespace fumac

#include "platform/after_event.h"

namespace fumac {
namespace {

TEST(AfterEvent, StepsWaitForTheOutermostEventAndAreDroppedWhenItUnwinds) {
  std::string order;
  runEvent([&] {
    runEvent([&] {
      afterEvent([&] { order += "po "; });
      order += "vnitrni ";
    });
    order += "vnejsi ";
  });
  EXPECT_EQ(order, "vnitrni vnejsi po ");
  order.clear();
  EXPECT_THROW(runEvent([&] {
                 afterEvent([&] { order += "nikdy "; });
                 throw 1;
               }),
               int);
  runEvent([&] { order += "dalsi "; });
  EXPECT_EQ(order, "dalsi ");
}

}  // namespace
}  // namespace fumac
