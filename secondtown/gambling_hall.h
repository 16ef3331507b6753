// The gambling hall's snack. Going in and back is the hall's row in
// second_places.cpp; Karel, who runs the hall, has a file of his own.
#pragma once

namespace fumac {

class Context;

class GamblingHall {
 public:
  explicit GamblingHall(Context& g);
  void snack();  // "Koupit tatranku (9Kč)"

 private:
  Context& g_;
};

}  // namespace fumac
