// A trader's panel refresh runs every 1 ms (the homeless man) or 10 ms while
// the panel is open: it must cost no more than the mirror's.
#include <benchmark/benchmark.h>

#include "characters/homeless.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace fumac {
namespace {

struct AtTheStation {
  AtTheStation()
      : pf(std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path()), game(pf) {
    pf.whileBoxOpen = [this] { pf.closeTopBox(); };
    game.start();
    game.intro["Text1"].setCaption("Petr");
    game.intro["Text2"].setCaption("15");
    game.intro["Image6"].onClick();
    game.s.penize = 5000;
    game.s.kokain = 3;
    game.homeless->open();
  }
  HeadlessPlatform pf;
  Game game;
};

void BM_HomelessRefresh(benchmark::State& state) {
  AtTheStation r;
  Control& tick = r.game.home["HoumlesTimer"];
  int i = 0;
  for (auto _ : state) {
    r.game.s.kokain = ++i % 3;  // something changes, as in play
    tick.fire();
  }
}
BENCHMARK(BM_HomelessRefresh);

// A whole idle game minute with his panel open: 60000 panel refreshes besides
// the rule ticks and the clock.
void BM_IdleMinuteWithHomeless(benchmark::State& state) {
  AtTheStation r;
  for (auto _ : state) {
    r.game.s.sekundy = 0;
    r.pf.advance(60000);
  }
}
BENCHMARK(BM_IdleMinuteWithHomeless)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fumac
