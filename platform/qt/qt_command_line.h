// The desktop program's command line and its start without a screen.
//
// The game's own options answer at once. Qt takes options of its own
// (-platform NAME, -style=NAME, ...), which pass; anything else is refused
// before a window is tried, with or without a display.
#pragma once

#include <string>

namespace fumac::qt {

struct CommandLine {
  enum Action { Play, Help, Version, Refuse } action = Play;
  std::string refused;  // the first argument neither the game's nor Qt's
  std::string language;  // --language CODE: the language shown, over the remembered one
};

CommandLine readCommandLine(int argc, char** argv);

// Exit statuses of the program beside 0.
constexpr int kExitNoDisplay = 1;
constexpr int kExitBadOption = 2;

// Says in Czech and in English that the option is unknown.
void reportUnknownOption(const std::string& option);

// Held while the application object is made: when Qt finds no screen to
// open its windows on (it would abort), the program says so in Czech and
// English and ends with kExitNoDisplay. Qt's messages meanwhile are kept and
// passed on once the application stands.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

}  // namespace fumac::qt
