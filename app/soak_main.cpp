// fumac-soak [--seconds N] [--seed S] [--replay FILE]: random play against
// the headless game for N seconds of real time (default 60), and at least
// until every prepared game has been played once. The life being played is
// written to FILE as it goes (default soak-replay.scn); a life that fails is
// kept there as a scenario file that replays it, and the exit status is 1.
// It is 1 too when a place of the game the soak must reach was never reached.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "app/default_data.h"
#include "app/scenario_runner.h"
#include "app/soak.h"
#include "platform/process_setup.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  fumac::ignoreFileSizeSignal();
  double seconds = 60;
  std::uint64_t seed = std::random_device{}();
  std::string replay = "soak-replay.scn";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--seconds") seconds = std::atof(argv[i + 1]);
    else if (opt == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (opt == "--replay") replay = argv[i + 1];
    else {
      std::cerr << "usage: fumac-soak [--seconds N] [--seed S] [--replay FILE]\n";
      return 2;
    }
  }
  const fs::path dataDir = fumac::defaultDataFolder(argv[0]);
  if (!fs::is_directory(dataDir)) {
    std::cerr << "fumac-soak: no default Data folder at " << dataDir << "\n";
    return 2;
  }

  fumac::ScenarioRunner runner(dataDir);
  fumac::Soak soak(runner, seed, replay);
  std::cout << "soak: seed " << seed << ", " << seconds << " s" << std::endl;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  bool ok = true;
  while (ok && (std::chrono::steady_clock::now() < end || !soak.playedEveryPreparedLife())) ok = soak.playLife();

  const fumac::SoakFigures& f = soak.figures();
  std::cout << "soak: " << f.lives << " lives, " << f.steps << " steps (" << f.clicks << " clicks, " << f.keys << " keys, " << f.typed
            << " typings, " << f.boxes << " boxes, " << f.saves << " saves, " << f.loads << " loads, " << f.faults
            << " file faults), " << f.virtualMs / 3600000.0 << " virtual hours, " << f.preparedLives
            << " lives from prepared games, " << f.signals << " signals while saving" << std::endl;
  std::string missed;
  std::cout << "soak: reached:";
  for (std::size_t i = 0; i < fumac::soakPlaces().size(); ++i) {
    std::cout << (i ? ", " : " ") << fumac::soakPlaces()[i].label << " " << f.places[i];
    if (f.places[i] == 0) missed += std::string(missed.empty() ? "" : ", ") + fumac::soakPlaces()[i].label;
  }
  std::cout << std::endl;
  if (!ok) {
    std::cout << "soak: FAILED: " << soak.failure() << "\nsoak: replay with: fumac-scenario " << replay
              << std::endl;
    return 1;
  }
  if (!missed.empty()) {
    std::cout << "soak: FAILED: never reached: " << missed << std::endl;
    return 1;
  }
  return 0;
}
