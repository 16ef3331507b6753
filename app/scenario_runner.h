// Runs scenario files: plain-text scripts of a player's actions and the
// expected boxes, sounds, state and files, against the headless backend.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace fumac {

class Game;
class HeadlessPlatform;
class Control;

struct ScenarioResult {
  bool ok = true;
  int line = 0;
  std::string reason;
};

class ScenarioRunner {
 public:
  // dataDir: the default Data folder each run's program folder starts with.
  explicit ScenarioRunner(std::filesystem::path dataDir);
  ~ScenarioRunner();

  ScenarioResult runFile(const std::filesystem::path& file, std::ostream& log);
  ScenarioResult runText(const std::string& text, std::ostream& log);

 private:
  struct Line {
    int number;
    std::vector<std::string> words;
    std::vector<bool> quoted;
  };
  void parse(const std::string& text);
  void execNext();
  void exec(const Line& l);
  void startGame(const Line& l);
  void ensureGame(const Line& l);
  Control& control(const std::string& path, const Line& l);
  void requireReachable(Control& c, const Line& l);
  std::string property(const std::string& path, const Line& l);
  void setProperty(const std::string& path, const std::string& value, const Line& l);
  void dump(std::ostream& out);
  [[noreturn]] void fail(const Line& l, const std::string& reason);

  std::filesystem::path dataDir_;
  std::filesystem::path programDir_, workDir_;
  std::vector<Line> lines_;
  std::vector<Line> pending_;  // steps a compound command still has to take
  std::size_t cursor_ = 0;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Game> game_;
  bool ended_ = false;
  std::ostream* log_ = nullptr;
};

}  // namespace fumac
