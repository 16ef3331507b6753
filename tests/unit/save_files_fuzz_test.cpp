// Whatever lies in a slot file, loading either takes the whole game or
// changes nothing, and never brings the program down.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/headless/headless_platform.h"
#include "shell/game.h"
#include "platform/number_text.h"
#include "shell/save_slots.h"
#include "state/save_file.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> stateTexts(Game& g) {
  std::vector<std::string> out;
  for (const auto& n : g.s.allNames()) {
    if (n.ends_with("cena")) continue;  // prices are rolled afresh by a load
    std::string v;
    g.s.getText(n, v);
    out.push_back(n + "=" + v);
  }
  return out;
}

TEST(SaveFiles, AnyFileLoadsWholeOrNotAtAll) {
  std::mt19937 rng(20261213);
  // A folder of this run's own: the draws below are the same in every run,
  // and two runs at once (two checkouts' tests) must not share one.
  fs::path dir = fs::temp_directory_path() / ("fumac-fuzz-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir / "Data");
  HeadlessPlatform pf(dir, dir);
  std::vector<std::string> boxes;
  pf.whileBoxOpen = [&] {
    boxes.push_back(pf.boxes().back()->text);
    pf.closeTopBox();
  };
  Game game(pf);
  game.start();
  game.intro["Text1"].setCaption("Petr");
  game.intro["Text2"].setCaption("15");
  game.intro["Image6"].onClick();

  const char* pieces[] = {"0", "1", "-5", "7,5", "7.5", "", " ", "abc", "1,2,3", "99999999999999999999",
                          "\xff\xfe", "\r", "Jiří", "1e5", "--1", "300", "1000000000000", "-1"};
  const char* numbers[] = {"0", "1", "-5", "7,5", "7.5", "300", "2"};
  int loaded = 0, refused = 0;
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    // Half the files are whole saves, perhaps with a flaw or two; half are anything.
    const bool whole = round % 2 == 0;
    int lines = whole ? 36 + static_cast<int>(rng() % 3) : std::uniform_int_distribution<int>(0, 40)(rng);
    for (int i = 0; i < lines; ++i) {
      if (whole && rng() % 60 != 0) {
        bytes += numbers[rng() % std::size(numbers)];
      } else if (rng() % 20 == 0) {
        for (int k = rng() % 50; k > 0; --k) bytes.push_back(static_cast<char>(rng()));
      } else {
        bytes += pieces[rng() % std::size(pieces)];
      }
      bytes += rng() % 4 ? "\r\n" : "\n";
    }
    std::ofstream(dir / "Data" / "sav2.dat", std::ios::binary) << bytes;

    const auto before = stateTexts(game);
    boxes.clear();
    game.saveSlots->load(2);
    ASSERT_EQ(boxes.size(), 1u);
    if (boxes[0] == "Hra byla úspěšně načtena") {
      ++loaded;
      // Every one of the 36 values is the file's: text lines as they stand,
      // numbers the same number (written in this system's format).
      const std::vector<std::string> lines = decodeLines(bytes);
      for (std::size_t i = 0; i < saveFileLayout().size(); ++i) {
        const SavedLine& l = saveFileLayout()[i];
        const std::string& now = (game.s.*l.var).text();
        if (l.text || lines[i].empty()) {
          EXPECT_EQ(now, lines[i]) << l.name;
        } else {
          EXPECT_EQ(parseNumber(now), parseNumber(lines[i])) << l.name;
          EXPECT_EQ(now, formatNumber(*parseNumber(lines[i]), game.s.decimalSeparator())) << l.name;
        }
      }
    } else {
      ++refused;
      EXPECT_EQ(boxes[0].rfind("Hru z této pozice nelze načíst: ", 0), 0u) << boxes[0];
      EXPECT_EQ(stateTexts(game), before) << "a refused load changed the game";
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace fumac
