// The phone's fields are free text: whatever the player pastes, however
// long, is kept whole, copied and dialled without harm.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/headless_platform.h"
#include "platform/input.h"
#include "shell/game.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

struct PhoneAtHome {
  PhoneAtHome() : pf(fs::temp_directory_path(), fs::temp_directory_path()), game(pf) {
    pf.whileBoxOpen = [this] { pf.closeTopBox(); };
    game.start();
    game.intro["Text1"].setCaption("Petr");
    game.intro["Text2"].setCaption("15");
    game.intro["Image6"].onClick();
    game.s.telefon = 1;
    game.s.cislodealera.setText("12345");
    game.s.cislobigdaddyho.setText("54321");
    pf.advance(10);
    game.home["použijtelefon"].onClick();
  }
  HeadlessPlatform pf;
  Game game;
};

TEST(PhoneFields, APastedTextOfAnyLengthIsKeptCopiedAndReachesNobody) {
  PhoneAtHome h;
  Window& w = h.game.home;
  ASSERT_TRUE(w["mobil"].visible());
  for (std::size_t size : {std::size_t{40'000}, std::size_t{1'000'000}}) {
    // A megabyte of digits ending in the dealer's number, and its like
    // with letters and line breaks: nobody answers, nothing else changes.
    for (std::string text : {std::string(size, '1') + "12345", std::string(size, 'x') + "\n12345\n"}) {
      input::replaceText(w["číslo3"], text);
      input::doubleClick(w["číslo3"]);
      EXPECT_EQ(w["číslo"].caption().size(), text.size());
      w["p"].setCaption("");
      input::click(w["zavolej"]);
      EXPECT_EQ(w["p"].caption(), "Takové číslo neexistuje");
      EXPECT_FALSE(w["telefonování"].visible());
    }
  }
  // The same field, emptied and filled with the number, reaches him.
  input::replaceText(w["číslo3"], "12345");
  input::doubleClick(w["číslo3"]);
  input::click(w["zavolej"]);
  EXPECT_TRUE(w["telefonování"].visible());
  EXPECT_EQ(w["popistel"].caption(), "Dealer");
  h.pf.advance(1000);  // the game goes on ticking
  EXPECT_EQ(h.game.s.sekundy.value(), 1);
}

}  // namespace
}  // namespace fumac
