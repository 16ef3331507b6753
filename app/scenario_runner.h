// Runs scenario files: plain-text scripts of a player's actions and the
// expected boxes, sounds, state and files, against the headless backend.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text_files.h"

namespace fumac {

class Game;
class HeadlessPlatform;
class Control;
class Window;

struct ScenarioResult {
  bool ok = true;
  int line = 0;
  std::string reason;
};

class ScenarioRunner {
 public:
  // The longest virtual time one `wait` may cover. The game's fastest timers
  // tick every millisecond, so a wait costs real time in proportion to what
  // it covers; a longer span is set through the game's own clock instead.
  static constexpr std::int64_t kLongestWaitMs = 10 * 60 * 1000;

  // dataDir: the default Data folder each run's program folder starts with.
  explicit ScenarioRunner(std::filesystem::path dataDir);
  ~ScenarioRunner();

  ScenarioResult runFile(const std::filesystem::path& file, std::ostream& log);
  // `folder`: where the script's `call` steps find the files they name.
  ScenarioResult runText(const std::string& text, std::ostream& log, const std::filesystem::path& folder = {});

  // Runs lines handed out one at a time by `next` until it hands out none
  // (the random-play soak). `next` may look at the running game in between;
  // it is also asked while a message box is open. Line numbers count the
  // handed-out lines from 1, so the lines written out replay as a file.
  using LineSource = std::function<std::optional<std::string>()>;
  ScenarioResult runSource(const LineSource& next, std::ostream& log);
  Game* game() const { return game_.get(); }
  HeadlessPlatform* platform() const { return platform_.get(); }
  bool ended() const { return ended_; }

 private:
  struct Line {
    int number;  // the line of the file run (a called file's lines: the `call` line)
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::string origin;  // inside a called file: "parts/x.inc:7"; else empty
    int depth = 0;       // how many calls deep
  };
  // One row of the command table (scenario_commands.cpp): the command's name,
  // how many words it takes, when in a run it may come, and its handler.
  struct Command;
  struct Handlers;
  static const Command* command(const std::string& name);

  static std::vector<Line> parseLines(const std::string& text);
  void parse(const std::string& text);
  void execNext();
  bool pullLine();
  void exec(const Line& l);
  void startGame(const Line& l);
  void ensureGame(const Line& l);
  void checkBuiltNames(const Line& l);
  Control& control(const std::string& path, const Line& l);
  void openMenusAbove(Control& item);
  void requireReachable(Control& c, const Line& l);
  Window& keyboardWindow(const Line& l);
  void pressKey(const std::string& text, const Line& l);
  std::string property(const std::string& path, const Line& l);
  void setProperty(const std::string& path, const std::string& value, const Line& l);
  Place runPlace(const std::string& relative, const Line& l) const;
  std::filesystem::path runPath(const Line& l) const;
  std::vector<std::string> readRunFile(const Line& l) const;
  void call(const Line& l);
  void dump(std::ostream& out);
  [[noreturn]] void fail(const Line& l, const std::string& reason) const;

  std::filesystem::path dataDir_;
  std::filesystem::path programDir_, workDir_;
  std::filesystem::path scriptDir_;  // where `call` finds the files it names
  std::vector<Line> lines_;
  std::vector<Line> pending_;  // steps a compound command still has to take
  std::size_t cursor_ = 0;
  std::unique_ptr<HeadlessPlatform> platform_;
  int languageLine_ = 0;  // the last "language" step
  std::unique_ptr<Game> game_;
  bool ended_ = false;
  int lastRandomLine_ = 0;  // the last line that queued random draws
  std::ostream* log_ = nullptr;
  LineSource source_;
  int pulled_ = 0;
};

// A word as a scenario line quotes it, so that the line reads it back as it
// is: quotes, backslashes and line breaks escaped.
std::string scenarioQuote(const std::string& s);

}  // namespace fumac
