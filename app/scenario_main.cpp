// fumac-scenario FILE|DIR...: runs scenario files against the headless game.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "app/default_data.h"
#include "app/scenario_runner.h"
#include "platform/process_setup.h"

namespace fs = std::filesystem;

// Each argument is a scenario file or a folder of them. The exit code is 2 for a usage error or a
// missing default Data folder, 1 if any file failed, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fumac-scenario FILE|DIR...\n";
    return 2;
  }
  fumac::ignoreFileSizeSignal();
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    fs::path p = argv[i];
    if (fs::is_directory(p)) {
      std::vector<fs::path> found;
      // Only the folder's direct children with the .scn extension are taken. They are sorted
      // because directory_iterator's order is unspecified.
      for (const auto& e : fs::directory_iterator(p))
        if (e.path().extension() == ".scn") found.push_back(e.path());
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else {
      files.push_back(p);
    }
  }
  const fs::path dataDir = fumac::defaultDataFolder(argv[0]);
  if (!fs::is_directory(dataDir)) {
    std::cerr << "fumac-scenario: no default Data folder at " << dataDir << "\n";
    return 2;
  }

  // One runner serves every file; each run builds and removes its own folders.
  fumac::ScenarioRunner runner(dataDir);
  int passed = 0, failed = 0;
  for (const auto& f : files) {
    auto r = runner.runFile(f, std::cout);
    std::string name = f.filename().string();
    if (r.ok) {
      ++passed;
      std::cout << "ok " << name << "\n";
    } else {
      ++failed;
      std::cout << "FAIL " << name << ":" << r.line << ": " << r.reason << "\n";
    }
  }
  std::cout << passed << " passed, " << failed << " failed" << std::endl;
  return failed == 0 ? 0 : 1;
}
