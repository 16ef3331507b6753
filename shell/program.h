// The program's life: the start-up that begins a game, the launch log, the
// help text, and the ways the program ends from either town's window.
#pragma once

namespace fumac {

class Context;

class Program {
 public:
  // Binds "O hře", "Konec" and the close boxes of both towns' windows.
  explicit Program(Context& g);

  void startUp();     // runs once, before the home window is first shown
  void orderlyEnd();  // writes the end record and ends the program
  bool startedUp() const { return startedUp_; }  // the start record is written
  void showHelp();    // "O hře"

 private:
  void logRecord(const char* what);
  Context& g_;
  bool startedUp_ = false;
};

}  // namespace fumac
