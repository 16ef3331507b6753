// The mirror: the player's own view of his condition and of what he carries.
// Each town's window has one.
#pragma once

#include <vector>

namespace fumac {

class Context;
class Window;
class Control;
class Var;

class Mirror {
 public:
  Mirror(Context& g, Window& w, bool homeTown);
  void open();
  void close();
  void refresh();

 private:
  struct Field {
    Control* box;
    const Var* var;
  };
  Context& g_;
  Window& w_;
  bool homeTown_;
  Control* panel_;
  Control* timer_;
  Control* plantButton_ = nullptr;
  std::vector<Field> fields_;
};

}  // namespace fumac
