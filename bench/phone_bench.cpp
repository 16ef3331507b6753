// The phone's fields take any text: copying a pasted megabyte from the memory
// into the dial field and dialling it must stay far below a frame's time.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_platform.h"
#include "platform/input.h"
#include "shell/game.h"

namespace fumac {
namespace {

void BM_DialPastedText(benchmark::State& state) {
  HeadlessPlatform pf(std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path());
  Game game(pf);
  pf.whileBoxOpen = [&pf] { pf.closeTopBox(); };
  game.start();
  game.intro["Text1"].setCaption("Petr");
  game.intro["Text2"].setCaption("15");
  game.intro["Image6"].onClick();
  game.s.telefon = 1;
  pf.advance(10);
  Window& w = game.home;
  w["použijtelefon"].onClick();
  input::replaceText(w["číslo1"], std::string(static_cast<std::size_t>(state.range(0)), '7'));
  for (auto _ : state) {
    input::doubleClick(w["číslo1"]);
    input::click(w["zavolej"]);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DialPastedText)->Arg(16)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fumac
