// The "Hudba" menu: three pieces of music, one playing at a time. The piece
// playing carries a check mark in every window's menu; choosing it again
// stops the music.
#pragma once

#include <vector>

namespace fumac {

class Context;
class Window;

class Music {
 public:
  explicit Music(Context& g);

  // Hooks a window's items `Skladba1`..`Skladba3` to the pieces.
  void bindMenu(Window& w);

  // The player chose piece n (1 to 3).
  void choose(int piece);
  int playing() const { return playing_; }  // 0: none

 private:
  void showChecks();
  Context& g_;
  int playing_ = 0;
  std::vector<Window*> windows_;
};

}  // namespace fumac
