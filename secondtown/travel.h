// The train between the two towns, the second window's first opening, and the
// second town's station command.
#pragma once

namespace fumac {

class Context;
class Control;

class Travel {
 public:
  explicit Travel(Context& g);
  void toSecondTown();  // "Odjet do Šluknova (20Kč)" at the home station
  void home();          // "Jet do Rumburku (20Kč)" at the second town's station
  void fromIntro();     // the intro's hidden shortcut: the second window with no game started
  // Shows the second window; the first time in a run after its opening steps.
  void showSecondWindow();
  bool opened() const { return opened_; }

 private:
  void stationCommand();  // "Kam půjdeš?" → "Nádraží"
  Context& g_;
  Control &ruleTimer_, &mirrorTimer_, &stationMenu_;
  bool opened_ = false;
};

}  // namespace fumac
