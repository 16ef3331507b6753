// The home town's window: its frame, menu bar, status bar and markers, the
// start-up that begins a game, the launch log and the ways the program ends.
#pragma once

#include <functional>
#include <string>

namespace fumac {

class Game;

class MainWindow {
 public:
  explicit MainWindow(Game& g);

  // Puts the panels in their stacking order; once every part is built.
  void stackPanels();
  void startUp();      // runs once, before the window is first shown
  void orderlyEnd();   // writes the end record and ends the program
  bool startedUp() const { return startedUp_; }  // the start record is written
  void showHelp();     // "O hře"

  // Set once the second town exists: opens its window from the intro shortcut.
  std::function<void()> openSecondTown;

 private:
  void buildFrame();
  void buildMenus();
  void logRecord(const char* what);
  Game& g_;
  bool startedUp_ = false;
};

}  // namespace fumac
