// The fast ticks: the rule tick runs every 10 ms and the mirror refresh every
// millisecond, so both must cost next to nothing.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_platform.h"
#include "rules/mirror.h"
#include "rules/rule_tick.h"
#include "shell/game.h"

namespace fumac {
namespace {

struct Running {
  Running() : pf(std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path()), game(pf) {
    pf.whileBoxOpen = [this] { pf.closeTopBox(); };
    game.start();
    game.intro["Text1"].setCaption("Petr");
    game.intro["Text2"].setCaption("15");
    game.intro["Image6"].onClick();
    game.s.zasadil = 1;
    game.s.rust = 3;
    game.s.cigarety = 5;
  }
  HeadlessPlatform pf;
  Game game;
};

void BM_RuleTick(benchmark::State& state) {
  Running r;
  for (auto _ : state) r.game.ruleTick->tick();
}
BENCHMARK(BM_RuleTick);

void BM_MirrorRefresh(benchmark::State& state) {
  Running r;
  r.game.mirror->open();
  int i = 0;
  for (auto _ : state) {
    r.game.s.sekundy = ++i % 100;  // something changes, as in play
    r.game.s.jointy = i % 7;
    r.game.mirror->refresh();
  }
}
BENCHMARK(BM_MirrorRefresh);

// A whole idle game minute: 60 clock ticks, 6000 rule ticks, 60000 mirror refreshes.
void BM_IdleMinuteWithMirror(benchmark::State& state) {
  Running r;
  r.game.mirror->open();
  for (auto _ : state) {
    r.game.s.sekundy = 0;
    r.pf.advance(60000);
  }
}
BENCHMARK(BM_IdleMinuteWithMirror)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fumac
