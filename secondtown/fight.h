// The timed knife fight with the guard at the house of horror: the body
// labels over his picture, the blows they deal, and the countdown.
#pragma once

#include <vector>

namespace fumac {

class Context;
class Control;
struct Blow;

class Fight {
 public:
  // Builds the body labels over the guard's picture, the heading and the
  // countdown field. The door's buttons give way to the fight; a won fight
  // shows the way in.
  Fight(Context& g, Control& panel, Control& guardPicture, std::vector<Control*> doorButtons, Control& enterButton);
  void start();  // "Začít se s ním rvát"

 private:
  struct Label {
    const char* name;
    Control* control;
  };
  void hover(const Label& l);
  void resetLabels();
  void strike(const Label& l);
  void countdown();
  void stopCountdown();
  void restartCountdown();
  int phase() const;
  Context& g_;
  std::vector<Label> labels_;
  std::vector<Control*> doorButtons_;
  Control& enterButton_;
  Control &heading_, &field_, &timer_, &hand_, &words_;
};

}  // namespace fumac
